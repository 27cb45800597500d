// Results of the constant-strain triangle (codes 1036, 11036, 13036): the one
// stress
// (sx, sy, txy, s4) of the element, net of its thermal strain, written at
// each of its three nodes; in axisymmetry the hoop strain is taken at the
// centroid, as the stiffness takes it. The strains come from the signed
// area, so either node order gives the same stress. No results where the
// element has no stiffness: |4*A*(1 - nu*nu)| below 1e-8 or not a number,
// a singular law or an unknown state, a node at x < 0 in axisymmetry.
#include <cmath>

#include "elements/element_result.h"
#include "elements/plane_law.h"

namespace {

int32_t tri3_stress(int32_t read, int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                    int32_t n_coord, int32_t n_epar, const double* elem_u, double* elem_result)
{
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    const double* p3 = xy + (nodes[2] - 1) * n_coord;
    const double* par = ep + (e - 1) * n_epar;
    plane_law law;
    if (!plane_law_of(par, read, &law)) return 0;
    const double nu = law.nu;
    const double x1 = p1[0], y1 = p1[1];
    const double x2 = p2[0], y2 = p2[1];
    const double x3 = p3[0], y3 = p3[1];
    const double S = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);  // twice the signed area
    if (!(std::fabs(S * 0.5 * (1.0 - nu * nu) * 4.0) >= 1e-8)) return 0;
    const double a[3] = {x3 - x2, x1 - x3, x2 - x1};  // S * dN/dy
    const double b[3] = {y2 - y3, y3 - y1, y1 - y2};  // S * dN/dx
    double eps[4] = {0.0, 0.0, 0.0, 0.0};
    for (int k = 0; k < 3; ++k) {
        const double u = elem_u[2 * k], v = elem_u[2 * k + 1];
        eps[0] += b[k] * u;
        eps[1] += a[k] * v;
        eps[2] += a[k] * u + b[k] * v;
    }
    for (int c = 0; c < 3; ++c) eps[c] = eps[c] / S;
    if (law.state == state_axisymmetric) {
        if (!(x1 >= 0.0 && x2 >= 0.0 && x3 >= 0.0)) return 0;
        const double r = (x1 + x2 + x3) / 3.0;
        eps[3] = (elem_u[0] + elem_u[2] + elem_u[4]) / 3.0 / r;
    }
    double sigma[4];
    plane_law_stress(law, eps, sigma);
    for (int k = 0; k < 3; ++k)
        for (int c = 0; c < 4; ++c) elem_result[result_stress + 4 * k + c] = sigma[c];
    elem_result[result_nodes] = 3;
    return 1;
}

}  // namespace

#define MEKOLIT_TRI3_RESULT(name, read)                                                     \
    MEKOLIT_RESULT_ROUTINE(name)                                                            \
    {                                                                                       \
        (void)elem_force;                                                                   \
        return tri3_stress(read, e, xy, km, ep, n_enode, n_coord, n_epar, elem_u, elem_result); \
    }

MEKOLIT_TRI3_RESULT(tri3_result, 3)
MEKOLIT_TRI3_RESULT(tri3_state_result, 4)
MEKOLIT_TRI3_RESULT(tri3_thermal_result, 6)
