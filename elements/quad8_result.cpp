// Results of the eight-node quadrilateral (codes 1416, 11416, 13416): the
// stresses
// (sx, sy, txy, s4) net of the thermal strain (plane_law.h) at the 3 x 3
// Gauss points, extrapolated to the eight nodes by
// the biquadratic that takes the nine Gauss values (the Lagrange polynomials
// of the points -s, 0, s, s = sqrt(0.6), evaluated at the node's natural
// coordinates). A uniform stress is reproduced at every node. Either
// numbering sense gives the same stress (the inverse Jacobian carries the
// determinant's sign). No results where the element has no stiffness: a
// determinant that is zero, not a number or of both signs, a singular law or
// an unknown state, a node at x < 0 in axisymmetry.
#include <cmath>

#include "elements/element_result.h"
#include "elements/gauss_3x3.h"
#include "elements/plane_law.h"
#include "elements/plane_shape.h"

namespace {

// Natural coordinates of the local nodes (see quad8_shape_deriv.h).
const double node_a[8] = {1, 1, -1, -1, 1, -1, 0, 0};
const double node_b[8] = {1, -1, 1, -1, 0, 0, 1, -1};

// The 1-D Lagrange polynomial of the Gauss point p (-s, 0 or s) at x.
double gauss_lagrange(double p, double x)
{
    const double s2 = 0.6;
    const double s = std::sqrt(s2);
    if (p == 0.0) return 1.0 - x * x / s2;
    return p > 0.0 ? x * (x + s) / (2.0 * s2) : x * (x - s) / (2.0 * s2);
}

int32_t quad8_stress(int32_t read, int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                     int32_t n_coord, int32_t n_epar, const double* elem_u, double* elem_result)
{
    double ga[9], gb[9], gw[9];
    gauss_3x3(ga, gb, gw);
    const int32_t* nodes = km + (e - 1) * n_enode;
    double x[8], y[8];
    for (int k = 0; k < 8; ++k) {
        const double* p = xy + (nodes[k] - 1) * n_coord;
        x[k] = p[0];
        y[k] = p[1];
    }
    const double* par = ep + (e - 1) * n_epar;
    plane_law law;
    if (!plane_law_of(par, read, &law)) return 0;
    const bool axisymmetric = law.state == state_axisymmetric;
    if (axisymmetric)
        for (int k = 0; k < 8; ++k)
            if (!(x[k] >= 0.0)) return 0;

    double sigma[9][4];
    bool positive = false, negative = false;
    for (int g = 0; g < 9; ++g) {
        double N[8], dNa[8], dNb[8];
        plane_shape(8, ga[g], gb[g], N, dNa, dNb);
        double J11 = 0.0, J12 = 0.0, J21 = 0.0, J22 = 0.0;
        for (int k = 0; k < 8; ++k) {
            J11 += dNa[k] * x[k];
            J12 += dNa[k] * y[k];
            J21 += dNb[k] * x[k];
            J22 += dNb[k] * y[k];
        }
        const double dt = J11 * J22 - J21 * J12;
        if (dt == 0.0 || std::isnan(dt)) return 0;
        if (dt > 0.0)
            positive = true;
        else
            negative = true;
        double eps[4] = {0.0, 0.0, 0.0, 0.0};
        double r = 0.0, ur = 0.0;
        for (int k = 0; k < 8; ++k) {
            r += N[k] * x[k];
            ur += N[k] * elem_u[2 * k];
            const double dx = (J22 * dNa[k] - J12 * dNb[k]) / dt;
            const double dy = (J11 * dNb[k] - J21 * dNa[k]) / dt;
            const double u = elem_u[2 * k], v = elem_u[2 * k + 1];
            eps[0] += dx * u;
            eps[1] += dy * v;
            eps[2] += dy * u + dx * v;
        }
        if (axisymmetric) {
            if (!(r > 0.0)) return 0;
            eps[3] = ur / r;
        }
        plane_law_stress(law, eps, sigma[g]);
    }
    if (positive && negative) return 0;

    for (int n = 0; n < 8; ++n) {
        double s[4] = {0.0, 0.0, 0.0, 0.0};
        for (int g = 0; g < 9; ++g) {
            const double w = gauss_lagrange(ga[g], node_a[n]) * gauss_lagrange(gb[g], node_b[n]);
            for (int c = 0; c < 4; ++c) s[c] += w * sigma[g][c];
        }
        for (int c = 0; c < 4; ++c) elem_result[result_stress + 4 * n + c] = s[c];
    }
    elem_result[result_nodes] = 8;
    return 1;
}

}  // namespace

#define MEKOLIT_QUAD8_RESULT(name, read)                                                     \
    MEKOLIT_RESULT_ROUTINE(name)                                                             \
    {                                                                                        \
        (void)elem_force;                                                                    \
        return quad8_stress(read, e, xy, km, ep, n_enode, n_coord, n_epar, elem_u, elem_result); \
    }

MEKOLIT_QUAD8_RESULT(quad8_result, 3)
MEKOLIT_QUAD8_RESULT(quad8_state_result, 4)
MEKOLIT_QUAD8_RESULT(quad8_thermal_result, 6)
