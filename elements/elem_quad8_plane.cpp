// Eight-node isoparametric quadrilateral: nodes with (x, y) and the
// translations u, v each; parameters t (thickness), E, nu (code 1416, plane
// stress), with the state (11416: t E nu st) and with alpha, dT (13416: t E
// nu st alpha dT; plane_law.h). The stiffness is the 3 x 3 Gauss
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
#include "elements/element.h"
#include "elements/gauss_3x3.h"
#include "elements/plane_element.h"
#include "elements/quad8_jacobians.h"

namespace {

// k[c] = the sum over the nine points g, from 0.0 in ascending g, of
// x[g][i]*a[g][c] + y[g][i]*b[g][c], for the 16 columns c of one row.
void sum_rows(double* __restrict k, const double (*x)[8], const double (*a)[16], const double (*y)[8],
              const double (*b)[16], int i)
{
    for (int c0 = 0; c0 < 16; c0 += 4) {
        double acc[4] = {0.0, 0.0, 0.0, 0.0};
        for (int g = 0; g < 9; ++g) {
            const double xg = x[g][i], yg = y[g][i];
            for (int c = 0; c < 4; ++c) acc[c] += xg * a[g][c0 + c] + yg * b[g][c0 + c];
        }
        for (int c = 0; c < 4; ++c) k[c0 + c] = acc[c];
    }
}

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
    const int32_t sense = quad8_jacobians(ga, gb, x, y, dNa, dNb, J, det);
    if (sense == 0) return 0;
    const bool negative = sense < 0;
    if (1.0 - nu * nu == 0.0) return 0;

    const double Ev = E / (1.0 - nu * nu);
    const double D[3][3] = {{Ev, Ev * nu, 0.0}, {Ev * nu, Ev, 0.0}, {0.0, 0.0, (1.0 - nu) * Ev * 0.5}};

    // At each point B has rows (bx_k, 0), (0, by_k), (by_k, bx_k) for node k,
    // and D's zeros leave SB = S*B the rows s0, s1, s2 below, with
    // S = D*w*det*t: each entry of Bt*SB then has two products. These are
    // the nonzero products of the full 3 x 4 x 16, 3 x 3 x 16 and 16 x 3 x 16
    // products G*H, S*B and Bt*SB, and every entry is summed over the points
    // from 0.0 in the same order as before, so the matrix is the same to the
    // last bit (a left-out product is a zero, which changes no sum that
    // starts from 0.0).
    double bx[9][8], by[9][8], s0[9][16], s1[9][16], s2[9][16];
    for (int g = 0; g < 9; ++g) {
        const double dt = det[g];
        const double G11 = J[g][3] / dt;
        const double G12 = -J[g][1] / dt;
        const double G21 = -J[g][2] / dt;
        const double G22 = J[g][0] / dt;
        for (int k = 0; k < 8; ++k) {
            bx[g][k] = G11 * dNa[g][k] + G12 * dNb[g][k];
            by[g][k] = G21 * dNa[g][k] + G22 * dNb[g][k];
        }
        const double S00 = D[0][0] * gw[g] * dt * t;
        const double S01 = D[0][1] * gw[g] * dt * t;
        const double S10 = D[1][0] * gw[g] * dt * t;
        const double S11 = D[1][1] * gw[g] * dt * t;
        const double S22 = D[2][2] * gw[g] * dt * t;
        for (int k = 0; k < 8; ++k) {
            s0[g][2 * k] = S00 * bx[g][k];
            s0[g][2 * k + 1] = S01 * by[g][k];
            s1[g][2 * k] = S10 * bx[g][k];
            s1[g][2 * k + 1] = S11 * by[g][k];
            s2[g][2 * k] = S22 * by[g][k];
            s2[g][2 * k + 1] = S22 * bx[g][k];
        }
    }
    // row 2i: the sum over the points of bx_i*s0 + by_i*s2; row 2i + 1:
    // of by_i*s1 + bx_i*s2; each entry from 0.0 in ascending point order
    for (int i = 0; i < 8; ++i) {
        sum_rows(elem_ke + 32 * i, bx, s0, by, s2, i);
        sum_rows(elem_ke + 32 * i + 16, by, s1, bx, s2, i);
    }
    if (negative)
        for (int i = 0; i < 256; ++i) elem_ke[i] = -elem_ke[i];
    return 1;
}

int32_t quad8_plane(int32_t read, int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                    int32_t n_coord, int32_t* elem_ndof, int32_t* elem_nnode, int32_t n_epar, double* elem_ke,
                    double* elem_fe, char* elem_msg)
{
    *elem_nnode = 8;
    *elem_ndof = 2;
    plane_law law;
    const int32_t admissible = plane_element_law(e, ep, n_epar, read, &law, elem_msg);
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

}  // namespace

MEKOLIT_ELEMENT_ROUTINE(elem_quad8_plane)
{
    return quad8_plane(3, e, xy, km, ep, n_enode, n_coord, elem_ndof, elem_nnode, n_epar, elem_ke, elem_fe, elem_msg);
}

MEKOLIT_ELEMENT_ROUTINE(elem_quad8_plane_state)
{
    return quad8_plane(4, e, xy, km, ep, n_enode, n_coord, elem_ndof, elem_nnode, n_epar, elem_ke, elem_fe, elem_msg);
}

MEKOLIT_ELEMENT_ROUTINE(elem_quad8_plane_thermal)
{
    return quad8_plane(6, e, xy, km, ep, n_enode, n_coord, elem_ndof, elem_nnode, n_epar, elem_ke, elem_fe, elem_msg);
}
