// Results of the isoparametric plane elements after the solve.
// Elastic (codes 1066, 1044 and their codes with the state, 11066, 11044,
// and thermal strain, 13066, 13044): the stresses (sx, sy, txy, s4) net of the
// thermal strain (plane_law.h) at the local nodes: the six-node triangle
// evaluates them at each node; the four-node quadrilateral at its 2 x 2
// Gauss points, extrapolated to the corners by the bilinear through them.
// Scalar (codes 2033, 2044, 2066, 2088): the gradient (d/dx, d/dy) of the
// field at each local node. Either sense gives the same values. No results
// where the element has no matrix (plane_isoparametric.h).
#include <cmath>

#include "elements/element_result.h"
#include "elements/plane_element.h"
#include "elements/plane_isoparametric.h"

namespace {

int32_t elastic_result(int32_t nnode, int32_t read, int32_t e, const double* xy, const int32_t* km,
                       const double* ep, int32_t n_enode, int32_t n_coord, int32_t n_epar, const double* elem_u,
                       double* elem_result)
{
    const double* par = ep + static_cast<int64_t>(e - 1) * n_epar;
    plane_law law;
    if (!plane_law_of(par, read, &law)) return 0;
    double x[8], y[8];
    plane_element_coordinates(e, xy, km, n_enode, n_coord, nnode, x, y);
    if (plane_sense(nnode, x, y) == 0) return 0;
    if (law.state == state_axisymmetric)
        for (int32_t k = 0; k < nnode; ++k)
            if (!(x[k] >= 0.0)) return 0;
    // The points the stresses are taken at, and the weights of each point's
    // value at each node.
    double pa[4], pb[4];
    int32_t points = nnode;
    double weight[8][4] = {};
    if (nnode == 4) {
        const double s = 1.0 / std::sqrt(3.0);
        const double sign[4][2] = {{1, 1}, {1, -1}, {-1, 1}, {-1, -1}};
        for (int g = 0; g < 4; ++g) {
            pa[g] = sign[g][0] * s;
            pb[g] = sign[g][1] * s;
        }
        // the bilinear through the four points, at the corner (+-1, +-1)
        for (int n = 0; n < 4; ++n)
            for (int g = 0; g < 4; ++g)
                weight[n][g] = (1.0 + sign[g][0] * sign[n][0] * std::sqrt(3.0)) / 2.0
                             * (1.0 + sign[g][1] * sign[n][1] * std::sqrt(3.0)) / 2.0;
    }
    for (int32_t n = 0; n < nnode; ++n) {
        double sigma[4] = {0.0, 0.0, 0.0, 0.0};
        if (nnode == 4) {
            for (int32_t g = 0; g < points; ++g) {
                plane_point p;
                if (!plane_point_at(nnode, x, y, pa[g], pb[g], &p)) return 0;
                double eps[4], s[4];
                plane_strains(nnode, p, law, elem_u, eps);
                plane_law_stress(law, eps, s);
                for (int c = 0; c < 4; ++c) sigma[c] += weight[n][g] * s[c];
            }
        } else {
            double a, b;
            plane_node_point(nnode, n, &a, &b);
            plane_point p;
            if (!plane_point_at(nnode, x, y, a, b, &p)) return 0;
            double eps[4];
            plane_strains(nnode, p, law, elem_u, eps);
            plane_law_stress(law, eps, sigma);
        }
        for (int c = 0; c < 4; ++c) elem_result[result_stress + 4 * n + c] = sigma[c];
    }
    elem_result[result_nodes] = nnode;
    return 1;
}

int32_t scalar_result(int32_t nnode, int32_t e, const double* xy, const int32_t* km, int32_t n_enode,
                      int32_t n_coord, const double* elem_u, double* elem_result)
{
    double x[8], y[8];
    plane_element_coordinates(e, xy, km, n_enode, n_coord, nnode, x, y);
    if (plane_sense(nnode, x, y) == 0) return 0;
    double g[8][2];
    for (int32_t n = 0; n < nnode; ++n) {
        double a, b;
        plane_node_point(nnode, n, &a, &b);
        if (nnode == 3) a = b = 1.0 / 3.0;  // constant gradient
        plane_point p;
        if (!plane_point_at(nnode, x, y, a, b, &p)) return 0;
        double dx = 0.0, dy = 0.0;
        for (int32_t k = 0; k < nnode; ++k) {
            dx += p.dNx[k] * elem_u[k];
            dy += p.dNy[k] * elem_u[k];
        }
        g[n][0] = dx;
        g[n][1] = dy;
    }
    for (int32_t n = 0; n < nnode; ++n) {
        elem_result[result_flux + 2 * n] = g[n][0];
        elem_result[result_flux + 2 * n + 1] = g[n][1];
    }
    elem_result[result_nodes] = nnode;
    return 1;
}

}  // namespace

#define MEKOLIT_ELASTIC_RESULT(name, nodes, read)                                                   \
    MEKOLIT_RESULT_ROUTINE(name)                                                                     \
    {                                                                                                \
        (void)elem_force;                                                                            \
        return elastic_result(nodes, read, e, xy, km, ep, n_enode, n_coord, n_epar, elem_u, elem_result); \
    }

MEKOLIT_ELASTIC_RESULT(tri6_plane_result, 6, 3)
MEKOLIT_ELASTIC_RESULT(tri6_state_result, 6, 4)
MEKOLIT_ELASTIC_RESULT(tri6_thermal_result, 6, 6)
MEKOLIT_ELASTIC_RESULT(quad4_plane_result, 4, 3)
MEKOLIT_ELASTIC_RESULT(quad4_state_result, 4, 4)
MEKOLIT_ELASTIC_RESULT(quad4_thermal_result, 4, 6)

#define MEKOLIT_SCALAR_RESULT(name, nodes)                                               \
    MEKOLIT_RESULT_ROUTINE(name)                                                         \
    {                                                                                    \
        (void)ep, (void)n_epar, (void)elem_force;                                        \
        return scalar_result(nodes, e, xy, km, n_enode, n_coord, elem_u, elem_result);   \
    }

MEKOLIT_SCALAR_RESULT(tri3_scalar_result, 3)
MEKOLIT_SCALAR_RESULT(quad4_scalar_result, 4)
MEKOLIT_SCALAR_RESULT(tri6_field_result, 6)
MEKOLIT_SCALAR_RESULT(quad8_scalar_result, 8)
