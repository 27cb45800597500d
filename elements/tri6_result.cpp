// Results of the six-node scalar triangle (code 2036): the gradient of the
// field at each of the six nodes, from the quadratic shape functions of the
// straight-sided triangle of its corners (as the element reads it):
// corners N_i = L_i*(2*L_i - 1), mid-sides 4*L_i*L_j, grad L_i from the
// signed area, so either corner sense gives the same gradient. No results
// where twice the area is below 1e-8 in magnitude or not a number.
#include <cmath>

#include "elements/element_result.h"

MEKOLIT_RESULT_ROUTINE(tri6_result)
{
    (void)ep, (void)n_epar, (void)elem_force;
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    const double* p3 = xy + (nodes[2] - 1) * n_coord;
    const double x1 = p1[0], y1 = p1[1];
    const double x2 = p2[0], y2 = p2[1];
    const double x3 = p3[0], y3 = p3[1];
    const double S = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
    if (!(std::fabs(S) >= 1e-8)) return 0;
    const double gx[3] = {(y2 - y3) / S, (y3 - y1) / S, (y1 - y2) / S};  // grad L_i
    const double gy[3] = {(x3 - x2) / S, (x1 - x3) / S, (x2 - x1) / S};
    // area coordinates of the six nodes; mid-side k+3 joins corners k, (k+1)%3
    static const double L[6][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0.5, 0.5, 0}, {0, 0.5, 0.5}, {0.5, 0, 0.5}};
    for (int n = 0; n < 6; ++n) {
        double dx = 0.0, dy = 0.0;
        for (int i = 0; i < 3; ++i) {
            const double c = 4.0 * L[n][i] - 1.0;  // corner i: d(L(2L - 1))/dL
            dx += elem_u[i] * c * gx[i];
            dy += elem_u[i] * c * gy[i];
        }
        for (int k = 0; k < 3; ++k) {
            const int i = k, j = (k + 1) % 3;  // mid-side k+3: 4*L_i*L_j
            const double phi = elem_u[3 + k];
            dx += phi * 4.0 * (L[n][j] * gx[i] + L[n][i] * gx[j]);
            dy += phi * 4.0 * (L[n][j] * gy[i] + L[n][i] * gy[j]);
        }
        elem_result[result_flux + 2 * n] = dx;
        elem_result[result_flux + 2 * n + 1] = dy;
    }
    elem_result[result_nodes] = 6;
    return 1;
}
