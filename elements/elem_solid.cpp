// The solid elements: isoparametric tetrahedra and hexahedra with linear
// and quadratic shape functions (elements/solid_shape.h for the local node
// orders, gmsh's), fully integrated (elements/solid_form.h: 1, 5, 8 and
// 27 points).
//
// Elasticity (codes 3004, 3010, 3008, 3020): nodes with (x, y, z) and the
// translations u, v, w; parameters E and nu (isotropic). The stiffness is
// the Gauss sum of w*|det|*Bt*D*B, written as the full matrix; node pair
// (a, b) contributes lambda*ga_i*gb_j + mu*ga_j*gb_i + mu*(ga.gb)*delta_ij
// to entry (3a + i, 3b + j), with g the gradients of the shape functions,
// lambda = E*nu/((1 + nu)(1 - 2 nu)), mu = E/(2(1 + nu))
// (elements/solid_stiffness.h).
//
// With thermal strain (codes 13004, 13010, 13008, 13020): parameters E, nu,
// alpha (thermal expansion) and dT (the element's uniform temperature
// change); the same stiffness, and as element vector the loads of the free
// strain alpha*dT in x, y and z: the Gauss sum of
// w*|det|*(3 lambda + 2 mu)*alpha*dT*g_a,i at entry 3a + i.
//
// Scalar field (codes 3104, 3110): one DOF per node; parameter the
// conductivity k; the matrix is the Gauss sum of w*|det|*k*ga.gb.
//
// Either numbering sense (all determinants positive, or all negative) gives
// the same positive matrix. Returns 0, writing nothing, for an element
// whose determinant is zero, tiny, not a number or of both signs at its
// points (solid_gradients), and for (1 + nu)(1 - 2 nu) = 0. No element
// vector but the thermal one.
#include <cmath>

#include "elements/element.h"
#include "elements/solid_element.h"
#include "elements/solid_stiffness.h"

namespace {

// thermal: ep holds alpha and dT after E and nu, and elem_fe receives the
// loads of the free thermal strain alpha*dT in every direction.
int32_t elastic(solid_shape shape, bool thermal, int32_t e, const double* xy, const int32_t* km, const double* ep,
                int32_t n_enode, int32_t n_coord, int32_t n_epar, int32_t* elem_ndof, int32_t* elem_nnode,
                double* elem_ke, double* elem_fe)
{
    const solid_form& f = solid_form_of(shape);
    const int nn = f.nnode, m = 3 * nn;
    *elem_nnode = nn;
    *elem_ndof = 3;
    const double* par = ep + static_cast<int64_t>(e - 1) * n_epar;
    double lambda, mu;
    if (solid_lame(par, &lambda, &mu) == 0) return 0;
    solid_element el;
    if (solid_element_setup(shape, e, xy, km, n_enode, n_coord, &el) == 0) return 0;
    const double* grad = el.grad;
    const double* det = el.det;

    solid_elastic_stiffness(f, grad, det, lambda, mu, elem_ke);
    if (thermal) {
        // the integral of Bt*D*eps0, eps0 = alpha*dT*(1, 1, 1, 0, 0, 0):
        // (3 lambda + 2 mu)*alpha*dT times the gradient of each shape function
        const double s0 = (3.0 * lambda + 2.0 * mu) * par[2] * par[3];
        for (int i = 0; i < m; ++i) elem_fe[i] = 0.0;
        for (int g = 0; g < f.npoint; ++g) {
            const double sw = s0 * f.weight[g] * std::fabs(det[g]);
            const double* G = grad + g * 3 * nn;
            for (int i = 0; i < m; ++i) elem_fe[i] += sw * G[i];
        }
    }
    return 1;
}

int32_t scalar(solid_shape shape, int32_t e, const double* xy, const int32_t* km, const double* ep,
               int32_t n_enode, int32_t n_coord, int32_t n_epar, int32_t* elem_ndof, int32_t* elem_nnode,
               double* elem_ke)
{
    const solid_form& f = solid_form_of(shape);
    const int nn = f.nnode;
    *elem_nnode = nn;
    *elem_ndof = 1;
    const double k = ep[static_cast<int64_t>(e - 1) * n_epar];
    solid_element el;
    if (solid_element_setup(shape, e, xy, km, n_enode, n_coord, &el) == 0) return 0;
    const double* grad = el.grad;
    const double* det = el.det;
    for (int i = 0; i < nn * nn; ++i) elem_ke[i] = 0.0;
    for (int g = 0; g < f.npoint; ++g) {
        const double kw = k * f.weight[g] * std::fabs(det[g]);
        const double* G = grad + g * 3 * nn;
        for (int a = 0; a < nn; ++a)
            for (int b = a; b < nn; ++b) {
                const double* ga = G + 3 * a;
                const double* gb = G + 3 * b;
                elem_ke[a * nn + b] += kw * (ga[0] * gb[0] + ga[1] * gb[1] + ga[2] * gb[2]);
            }
    }
    for (int r = 0; r < nn; ++r)
        for (int c = 0; c < r; ++c) elem_ke[r * nn + c] = elem_ke[c * nn + r];
    return 1;
}

}  // namespace

#define MEKOLIT_SOLID(name, shape, thermal)                                                           \
    MEKOLIT_ELEMENT_ROUTINE(name)                                                                      \
    {                                                                                                  \
        (void)elem_msg;                                                                                \
        return elastic(shape, thermal, e, xy, km, ep, n_enode, n_coord, n_epar, elem_ndof, elem_nnode, \
                       elem_ke, elem_fe);                                                              \
    }
#define MEKOLIT_SCALAR_SOLID(name, shape)                                                               \
    MEKOLIT_ELEMENT_ROUTINE(name)                                                                      \
    {                                                                                                  \
        (void)elem_msg;                                                                                \
        (void)elem_fe;                                                                                 \
        return scalar(shape, e, xy, km, ep, n_enode, n_coord, n_epar, elem_ndof, elem_nnode, elem_ke); \
    }

MEKOLIT_SOLID(elem_tet4_solid, shape_tet4, false)
MEKOLIT_SOLID(elem_tet10_solid, shape_tet10, false)
MEKOLIT_SOLID(elem_hex8_solid, shape_hex8, false)
MEKOLIT_SOLID(elem_hex20_solid, shape_hex20, false)
MEKOLIT_SOLID(elem_tet4_thermal, shape_tet4, true)
MEKOLIT_SOLID(elem_tet10_thermal, shape_tet10, true)
MEKOLIT_SOLID(elem_hex8_thermal, shape_hex8, true)
MEKOLIT_SOLID(elem_hex20_thermal, shape_hex20, true)
MEKOLIT_SCALAR_SOLID(elem_tet4_scalar, shape_tet4)
MEKOLIT_SCALAR_SOLID(elem_tet10_scalar, shape_tet10)
