// Results of the solid elements: the stresses (sx, sy, sz, txy, tyz, tzx)
// of the elastic ones, the gradient (d/dx, d/dy, d/dz) of the field of the
// scalar ones, computed at the Gauss points of the element's own rule and
// carried to the local nodes by the polynomial through the point values
// (solid_form::to_node; for the ten-node tetrahedron the four-point rule,
// not the five-point one of its stiffness): constant for the four-node tetrahedron, linear for
// the ten-node one, trilinear and triquadratic for the hexahedra; with
// thermal strain (codes 13004 to 13020) from the strain less alpha*dT in
// x, y and z. A uniform
// strain gives its stress at every node. No results where the element has
// no stiffness (elements/elem_solid.cpp).
#include <cmath>

#include "elements/element_result.h"
#include "elements/solid_element.h"

namespace {

// values at the points (npoint x width) -> elem_result section at the nodes
void to_nodes(const solid_form& f, const double* at_points, int width, double* out)
{
    for (int k = 0; k < f.nnode; ++k)
        for (int c = 0; c < width; ++c) {
            double s = 0.0;
            for (int g = 0; g < f.nresult; ++g) s += f.to_node[k][g] * at_points[g * width + c];
            out[k * width + c] = s;
        }
}

// Element e set up (solid_element_setup), then its gradients at the points
// of the result rule; 0 for an element without stiffness, which has no
// results.
int32_t at_result_points(solid_shape shape, int32_t e, const double* xy, const int32_t* km, int32_t n_enode,
                         int32_t n_coord, solid_element* s)
{
    if (solid_element_setup(shape, e, xy, km, n_enode, n_coord, s) == 0) return 0;
    const solid_form& f = *s->f;
    return solid_gradients(f, f.nresult, f.result_dN, s->x, s->grad, s->det);
}

// thermal: the free strain alpha*dT (ep 3 and 4) is taken off the strain.
int32_t stresses(solid_shape shape, bool thermal, int32_t e, const double* xy, const int32_t* km, const double* ep,
                 int32_t n_enode, int32_t n_coord, int32_t n_epar, const double* elem_u, double* elem_result)
{
    const solid_form& f = solid_form_of(shape);
    const int nn = f.nnode;
    const double* par = ep + static_cast<int64_t>(e - 1) * n_epar;
    double lambda, mu;
    if (solid_lame(par, &lambda, &mu) == 0) return 0;
    solid_element el;
    if (at_result_points(shape, e, xy, km, n_enode, n_coord, &el) == 0) return 0;
    const double* grad = el.grad;
    double sigma[solid_max_points * 6];
    for (int g = 0; g < f.nresult; ++g) {
        const double* G = grad + g * 3 * nn;
        double du[3][3] = {};  // du[i][d] = d u_i / d x_d
        for (int k = 0; k < nn; ++k)
            for (int i = 0; i < 3; ++i)
                for (int d = 0; d < 3; ++d) du[i][d] += G[3 * k + d] * elem_u[3 * k + i];
        if (thermal)
            for (int i = 0; i < 3; ++i) du[i][i] -= par[2] * par[3];
        const double tr = du[0][0] + du[1][1] + du[2][2];
        double* s = sigma + 6 * g;
        s[0] = lambda * tr + 2.0 * mu * du[0][0];
        s[1] = lambda * tr + 2.0 * mu * du[1][1];
        s[2] = lambda * tr + 2.0 * mu * du[2][2];
        s[3] = mu * (du[0][1] + du[1][0]);
        s[4] = mu * (du[1][2] + du[2][1]);
        s[5] = mu * (du[2][0] + du[0][2]);
    }
    to_nodes(f, sigma, 6, elem_result + result_solid_stress);
    elem_result[result_nodes] = nn;
    return 1;
}

int32_t gradients(solid_shape shape, int32_t e, const double* xy, const int32_t* km, int32_t n_enode,
                  int32_t n_coord, const double* elem_u, double* elem_result)
{
    const solid_form& f = solid_form_of(shape);
    const int nn = f.nnode;
    solid_element el;
    if (at_result_points(shape, e, xy, km, n_enode, n_coord, &el) == 0) return 0;
    const double* grad = el.grad;
    double at[solid_max_points * 3];
    for (int g = 0; g < f.nresult; ++g) {
        const double* G = grad + g * 3 * nn;
        for (int d = 0; d < 3; ++d) {
            double s = 0.0;
            for (int k = 0; k < nn; ++k) s += G[3 * k + d] * elem_u[k];
            at[3 * g + d] = s;
        }
    }
    to_nodes(f, at, 3, elem_result + result_solid_flux);
    elem_result[result_nodes] = nn;
    return 1;
}

}  // namespace

#define MEKOLIT_SOLID_STRESS(name, shape, thermal)                                                      \
    MEKOLIT_RESULT_ROUTINE(name)                                                                        \
    {                                                                                                   \
        (void)elem_force;                                                                               \
        return stresses(shape, thermal, e, xy, km, ep, n_enode, n_coord, n_epar, elem_u, elem_result); \
    }
#define MEKOLIT_SOLID_FLUX(name, shape)                                               \
    MEKOLIT_RESULT_ROUTINE(name)                                                      \
    {                                                                                 \
        (void)elem_force, (void)ep, (void)n_epar;                                     \
        return gradients(shape, e, xy, km, n_enode, n_coord, elem_u, elem_result);    \
    }

MEKOLIT_SOLID_STRESS(tet4_solid_result, shape_tet4, false)
MEKOLIT_SOLID_STRESS(tet10_solid_result, shape_tet10, false)
MEKOLIT_SOLID_STRESS(hex8_solid_result, shape_hex8, false)
MEKOLIT_SOLID_STRESS(hex20_solid_result, shape_hex20, false)
MEKOLIT_SOLID_STRESS(tet4_thermal_result, shape_tet4, true)
MEKOLIT_SOLID_STRESS(tet10_thermal_result, shape_tet10, true)
MEKOLIT_SOLID_STRESS(hex8_thermal_result, shape_hex8, true)
MEKOLIT_SOLID_STRESS(hex20_thermal_result, shape_hex20, true)
MEKOLIT_SOLID_FLUX(tet4_scalar_result, shape_tet4)
MEKOLIT_SOLID_FLUX(tet10_scalar_result, shape_tet10)
