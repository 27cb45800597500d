// Eight-node isoparametric quadrilateral (code 1416): nodes with (x, y) and
// the translations u, v each; parameters t (thickness), E, nu, and optionally
// the state and alpha, dT (plane_law.h). The stiffness is the 3 x 3 Gauss
// sum of w*t*det*Bt*D*B, written as the full 16 x 16 matrix (all 256
// entries); plane strain and axisymmetry by plane_elastic_matrices on the
// same points. A thermal strain adds its load to the element vector; without
// one there is no element vector.
//
// Local nodes and their natural coordinates (a, b):
//
//      3 ---- 7 ---- 1        3 (-1, 1)   7 (0, 1)   1 (1, 1)
//      |             |        6 (-1, 0)              5 (1, 0)
//      6             5        4 (-1,-1)   8 (0,-1)   2 (1,-1)
//      |             |
//      4 ---- 8 ---- 2        b up, a to the right
//
// The determinant is positive when corners 1, 2, 4, 3 run clockwise in the
// x-y plane. An element numbered in the other sense has a negative
// determinant at all nine points; the sum then is the negated stiffness, and
// the routine writes its exact negation, the same positive stiffness as the
// element numbered clockwise. Returns 0, writing nothing, when the Jacobian
// determinant is zero or not a number at a Gauss point, when it has both
// signs (a folded element, which maps part of itself inside out), or when
// 1 - nu*nu is 0: the matrix would hold infinities or NaNs, or no stiffness
// at all.
#include <cmath>

#include "elements/element.h"
#include "elements/gauss_3x3.h"
#include "elements/mat_product.h"
#include "elements/plane_element.h"
#include "elements/quad8_shape_deriv.h"

namespace {

// The plane-stress stiffness; 0 for an element that cannot be integrated.
int32_t quad8_plane_stress(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                           int32_t n_coord, int32_t n_epar, double* elem_ke)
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
    const double t = par[0];
    const double E = par[1];
    const double nu = par[2];

    // Derivatives and Jacobians of all nine points first, so that an element
    // that cannot be integrated is refused before anything is written.
    double dNa[9][8], dNb[9][8], J[9][4], det[9];
    bool positive = false, negative = false;
    for (int g = 0; g < 9; ++g) {
        quad8_shape_deriv(ga[g], gb[g], dNa[g], dNb[g]);
        double J11 = 0.0, J12 = 0.0, J21 = 0.0, J22 = 0.0;
        for (int k = 0; k < 8; ++k) {
            J11 += dNa[g][k] * x[k];
            J12 += dNa[g][k] * y[k];
            J21 += dNb[g][k] * x[k];
            J22 += dNb[g][k] * y[k];
        }
        J[g][0] = J11;
        J[g][1] = J12;
        J[g][2] = J21;
        J[g][3] = J22;
        det[g] = J11 * J22 - J21 * J12;
        if (det[g] == 0.0 || std::isnan(det[g])) return 0;
        if (det[g] > 0.0)
            positive = true;
        else
            negative = true;
    }
    if (positive && negative) return 0;
    if (1.0 - nu * nu == 0.0) return 0;

    const double Ev = E / (1.0 - nu * nu);
    const double D[3][3] = {{Ev, Ev * nu, 0.0}, {Ev * nu, Ev, 0.0}, {0.0, 0.0, (1.0 - nu) * Ev * 0.5}};

    for (int i = 0; i < 256; ++i) elem_ke[i] = 0.0;

    double G[3][4], H[4][16], B[3][16], S[3][3], SB[3][16], Bt[16][3], P[16][16];
    for (int g = 0; g < 9; ++g) {
        const double dt = det[g];
        const double G11 = J[g][3] / dt;
        const double G12 = -J[g][1] / dt;
        const double G21 = -J[g][2] / dt;
        const double G22 = J[g][0] / dt;
        const double Gv[3][4] = {{G11, G12, 0.0, 0.0}, {0.0, 0.0, G21, G22}, {G21, G22, G11, G12}};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c) G[r][c] = Gv[r][c];

        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 16; ++c) H[r][c] = 0.0;
        for (int k = 0; k < 8; ++k) {
            H[0][2 * k] = dNa[g][k];
            H[1][2 * k] = dNb[g][k];
            H[2][2 * k + 1] = dNa[g][k];
            H[3][2 * k + 1] = dNb[g][k];
        }
        mat_product(&G[0][0], &H[0][0], &B[0][0], 3, 4, 16);

        for (int r = 0; r < 3; ++r)
            for (int q = 0; q < 3; ++q) S[r][q] = D[r][q] * gw[g] * dt * t;
        mat_product(&S[0][0], &B[0][0], &SB[0][0], 3, 3, 16);

        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 16; ++c) Bt[c][r] = B[r][c];
        mat_product(&Bt[0][0], &SB[0][0], &P[0][0], 16, 3, 16);

        for (int r = 0; r < 16; ++r)
            for (int c = 0; c < 16; ++c) elem_ke[r * 16 + c] += P[r][c];
    }
    if (negative)
        for (int i = 0; i < 256; ++i) elem_ke[i] = -elem_ke[i];
    return 1;
}

}  // namespace

MEKOLIT_ELEMENT_ROUTINE(elem_quad8_plane)
{
    *elem_nnode = 8;
    *elem_ndof = 2;
    plane_law law;
    const int32_t admissible = plane_element_law(e, ep, n_epar, &law, elem_msg);
    if (law.state < 0) return 0;
    if (plane_law_plain(law)) return quad8_plane_stress(e, xy, km, ep, n_enode, n_coord, n_epar, elem_ke);
    if (!admissible) return 0;
    double x[8], y[8];
    plane_element_coordinates(e, xy, km, n_enode, n_coord, 8, x, y);
    if (law.state != state_plane_stress) return plane_element_general(e, 8, x, y, law, elem_ke, elem_fe, elem_msg);
    double fe[16];
    if (!plane_element_general(e, 8, x, y, law, nullptr, fe, elem_msg)) return 0;
    if (!quad8_plane_stress(e, xy, km, ep, n_enode, n_coord, n_epar, elem_ke)) return 0;
    for (int i = 0; i < 16; ++i) elem_fe[i] = fe[i];
    return 1;
}
