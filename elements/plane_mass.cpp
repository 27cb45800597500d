/*
 * Integrates the consistent mass of a plane element and lumps it on request. plane_family_mass
 * takes the state and coordinates, leaves early for input that has no mass, and sums density*Ni*Nj
 * over a rule finer than the stiffness one into a local node matrix. Only after the last point has
 * passed is that matrix spread over the u and v DOFs of the caller's array, so a return of 0
 * leaves the array untouched.
 */
#include "elements/plane_mass.h"

#include <cmath>

#include "elements/mass_lumping.h"
#include "elements/plane_element.h"
#include "elements/plane_isoparametric.h"
#include "elements/plane_law.h"
#include "elements/plane_shape.h"

namespace {

constexpr double two_pi = 6.283185307179586476925;
// Room for the 4 x 4 rule; plane_max_points, at 9, would be too small here.
constexpr int most_points = 16;

// The seven-point triangle rule of degree 5 in (a, b) = (L2, L3), weights
// summing to the reference area 1/2.
int32_t triangle_rule(double* a, double* b, double* w)
{
    // Each group of three points permutes area coordinates (p, p, q) with 2p + q = 1, for example
    // p1 = 0.1013 and q1 = 0.7974. The weights add up to 9/80 + 3*310/2400 = 1/2.
    const double s = std::sqrt(15.0);
    const double p1 = (6.0 - s) / 21.0, q1 = (9.0 + 2.0 * s) / 21.0, w1 = (155.0 - s) / 2400.0;
    const double p2 = (6.0 + s) / 21.0, q2 = (9.0 - 2.0 * s) / 21.0, w2 = (155.0 + s) / 2400.0;
    const double pts[7][3] = {{1.0 / 3.0, 1.0 / 3.0, 9.0 / 80.0}, {p1, p1, w1}, {q1, p1, w1}, {p1, q1, w1},
                              {p2, p2, w2},                       {q2, p2, w2}, {p2, q2, w2}};
    for (int g = 0; g < 7; ++g) {
        a[g] = pts[g][0];
        b[g] = pts[g][1];
        w[g] = pts[g][2];
    }
    return 7;
}

// The n x n Gauss rule on [-1, 1]^2 (n 3 or 4).
int32_t square_rule(int n, double* a, double* b, double* w)
{
    const double x3[3] = {-std::sqrt(0.6), 0.0, std::sqrt(0.6)}, w3[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    const double u = std::sqrt(3.0 / 7.0 - 2.0 / 7.0 * std::sqrt(1.2)), v = std::sqrt(3.0 / 7.0 + 2.0 / 7.0 * std::sqrt(1.2));
    const double wu = (18.0 + std::sqrt(30.0)) / 36.0, wv = (18.0 - std::sqrt(30.0)) / 36.0;
    const double x4[4] = {-v, -u, u, v}, w4[4] = {wv, wu, wu, wv};
    const double* x = n == 3 ? x3 : x4;
    const double* wx = n == 3 ? w3 : w4;
    int32_t g = 0;
    for (int i = 0; i < n; ++i)
        for (int j = 0; j < n; ++j, ++g) {
            a[g] = x[i];
            b[g] = x[j];
            w[g] = wx[i] * wx[j];
        }
    return g;
}

}  // namespace

int32_t plane_mass_state(int32_t e, const double* ep, int32_t n_epar, int32_t read)
{
    // e is 1-based, and the row offset is formed in 64 bits so that a large table does not
    // overflow it.
    const double state = read >= 4 ? ep[static_cast<int64_t>(e - 1) * n_epar + 3] : 0.0;
    return state == 0.0 ? state_plane_stress : state == 1.0 ? state_plane_strain : state == 2.0 ? state_axisymmetric : -1;
}

int32_t plane_family_mass(int32_t e, int32_t nnode, const double* xy, const int32_t* km, const double* ep,
                          int32_t n_enode, int32_t n_coord, int32_t n_epar, int32_t read, double density,
                          int32_t lumped, double* mass, char* elem_msg)
{
    if (density == 0.0) return 0;
    plane_law law;
    plane_element_law(e, ep, n_epar, read, &law, elem_msg);  // the law's other checks do not concern the mass
    if (law.state < 0) return 0;
    double x[plane_max_nodes], y[plane_max_nodes];
    plane_element_coordinates(e, xy, km, n_enode, n_coord, nnode, x, y);
    const bool ring = law.state == state_axisymmetric;
    if (ring && !plane_element_radius_ok(e, nnode, x, elem_msg)) return 0;
    if (plane_sense(nnode, x, y) == 0) return 0;

    double ga[most_points], gb[most_points], gw[most_points];
    const int32_t points = nnode == 3 || nnode == 6 ? triangle_rule(ga, gb, gw) : square_rule(nnode == 4 ? 3 : 4, ga, gb, gw);
    double S[plane_max_nodes][plane_max_nodes] = {};
    for (int32_t g = 0; g < points; ++g) {
        plane_point p;
        if (!plane_point_at(nnode, x, y, ga[g], gb[g], &p) || !std::isfinite(p.det)) return 0;
        // The absolute determinant makes the mass positive for either node order. The shape
        // functions sum to 1, so the entries of S add up to the element's whole mass: a right
        // triangle with unit legs has det = 1 and gives density*t/2.
        const double w = gw[g] * std::fabs(p.det) * density * (ring ? two_pi * p.r : law.t);
        for (int32_t i = 0; i < nnode; ++i)
            for (int32_t j = i; j < nnode; ++j) S[i][j] += w * p.N[i] * p.N[j];
    }
    const int32_t m = 2 * nnode;
    for (int32_t k = 0; k < m * m; ++k) mass[k] = 0.0;
    // Only the upper half of S was summed, hence the swap for i > j. Entries that would couple u
    // with v keep the zero written above.
    for (int32_t i = 0; i < nnode; ++i)
        for (int32_t j = 0; j < nnode; ++j)
            for (int32_t a = 0; a < 2; ++a) mass[(2 * i + a) * m + 2 * j + a] = i <= j ? S[i][j] : S[j][i];
    // Row sums would give the corners of a straight-sided six-node triangle no mass and those of
    // an eight-node rectangle a negative one, so these shapes scale the diagonal instead.
    if (lumped) {
        if (nnode == 3 || nnode == 4)
            lump_row_sums(mass, m);
        else
            lump_diagonal_scaling(mass, 2, nnode);
    }
    return 1;
}
