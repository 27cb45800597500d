// Mass of the eight-node quadrilateral (code 1416; with the state 11416, and
// 13416, which weighs the same) from the density per unit
// volume times the thickness t (first parameter): the 3 x 3 Gauss sum of
// w*|det|*density*t*N^T*N with the serendipity shape functions of the
// stiffness, the same for u and v; lumped, diagonal scaling
// (mass_lumping.h), as the row sums of the corners are negative. Returns 0,
// writing nothing, for the elements the stiffness refuses for their
// geometry: a Jacobian determinant zero or not a number at a Gauss point, or
// of both signs. Plane strain is the same (t the slice's thickness);
// axisymmetry and an unknown state (the fourth parameter) go to
// plane_family_mass (plane_mass.h).
#include <cmath>

#include "elements/gauss_3x3.h"
#include "elements/mass_lumping.h"
#include "elements/mass_matrices.h"
#include "elements/plane_law.h"
#include "elements/plane_mass.h"
#include "elements/quad8_jacobians.h"

namespace {

// The eight shape functions at (a, b), nodes in the order of
// quad8_shape_deriv.h.
void quad8_shape(double a, double b, double N[8])
{
    const double na[4] = {1, 1, -1, -1}, nb[4] = {1, -1, 1, -1};
    for (int k = 0; k < 4; ++k) N[k] = 0.25 * (1 + a * na[k]) * (1 + b * nb[k]) * (a * na[k] + b * nb[k] - 1);
    N[4] = 0.5 * (1 + a) * (1 - b * b);
    N[5] = 0.5 * (1 - a) * (1 - b * b);
    N[6] = 0.5 * (1 - a * a) * (1 + b);
    N[7] = 0.5 * (1 - a * a) * (1 - b);
}

int32_t quad8_mass(int32_t read, int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                   int32_t n_coord, int32_t n_epar, double density, int32_t lumped, double* mass, char* elem_msg)
{
    if (density == 0.0) return 0;
    const int32_t state = plane_mass_state(e, ep, n_epar, read);
    if (state != state_plane_stress && state != state_plane_strain)
        return plane_family_mass(e, 8, xy, km, ep, n_enode, n_coord, n_epar, read, density, lumped, mass, elem_msg);
    double ga[9], gb[9], gw[9];
    gauss_3x3(ga, gb, gw);
    const int32_t* nodes = km + (e - 1) * n_enode;
    double x[8], y[8];
    for (int k = 0; k < 8; ++k) {
        const double* p = xy + (nodes[k] - 1) * n_coord;
        x[k] = p[0];
        y[k] = p[1];
    }
    double dNa[9][8], dNb[9][8], J[9][4], det[9];
    if (quad8_jacobians(ga, gb, x, y, dNa, dNb, J, det) == 0) return 0;

    const double rho_t = density * ep[(e - 1) * n_epar];
    double S[8][8] = {};
    for (int g = 0; g < 9; ++g) {
        double N[8];
        quad8_shape(ga[g], gb[g], N);
        const double w = gw[g] * std::fabs(det[g]) * rho_t;
        for (int i = 0; i < 8; ++i)
            for (int j = i; j < 8; ++j) S[i][j] += w * N[i] * N[j];
    }
    for (int i = 1; i < 8; ++i)
        for (int j = 0; j < i; ++j) S[i][j] = S[j][i];
    for (int k = 0; k < 256; ++k) mass[k] = 0.0;
    for (int i = 0; i < 8; ++i)
        for (int j = 0; j < 8; ++j)
            for (int a = 0; a < 2; ++a) mass[(2 * i + a) * 16 + 2 * j + a] = S[i][j];
    if (lumped) lump_diagonal_scaling(mass, 2, 8);
    return 1;
}

}  // namespace

MEKOLIT_MASS_ROUTINE(quad8_mass_matrix)
{
    return quad8_mass(3, e, xy, km, ep, n_enode, n_coord, n_epar, density, lumped, mass, elem_msg);
}

MEKOLIT_MASS_ROUTINE(quad8_state_mass_matrix)
{
    return quad8_mass(4, e, xy, km, ep, n_enode, n_coord, n_epar, density, lumped, mass, elem_msg);
}
