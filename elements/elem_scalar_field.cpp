// Isoparametric scalar field elements: one value per node; three-node
// triangle (code 2033), four-node quadrilateral (2044), six-node triangle
// with curved sides (2066), eight-node quadrilateral (2088), in the local
// node orders of plane_shape.h; either sense gives the same matrices.
// Parameters k (conductivity) and s (source per unit area): the matrix is
// the integral of k*grad(Ni).grad(Nj), the vector the integral of s*Ni, so
// K*u = f solves -div(k*grad(u)) = s. Rules: the centroid, 2 x 2 Gauss, the
// six-point triangle rule, 3 x 3 Gauss. Returns 0, writing nothing, when the
// determinant is zero, not a number or of both signs at the points.
#include "elements/element.h"
#include "elements/plane_element.h"
#include "elements/plane_isoparametric.h"

namespace {

int32_t scalar_field(int32_t nnode, int32_t e, const double* xy, const int32_t* km, const double* ep,
                     int32_t n_enode, int32_t n_coord, int32_t n_epar, double* elem_ke, double* elem_fe)
{
    const double* par = ep + static_cast<int64_t>(e - 1) * n_epar;
    double x[8], y[8];
    plane_element_coordinates(e, xy, km, n_enode, n_coord, nnode, x, y);
    return scalar_field_matrices(nnode, x, y, par[0], par[1], elem_ke, elem_fe);
}

}  // namespace

#define MEKOLIT_SCALAR_FIELD(name, nodes)                                                  \
    MEKOLIT_ELEMENT_ROUTINE(name)                                                          \
    {                                                                                      \
        (void)elem_msg;                                                                    \
        *elem_nnode = nodes;                                                               \
        *elem_ndof = 1;                                                                    \
        return scalar_field(nodes, e, xy, km, ep, n_enode, n_coord, n_epar, elem_ke, elem_fe); \
    }

MEKOLIT_SCALAR_FIELD(elem_tri3_scalar, 3)
MEKOLIT_SCALAR_FIELD(elem_quad4_scalar, 4)
MEKOLIT_SCALAR_FIELD(elem_tri6_field, 6)
MEKOLIT_SCALAR_FIELD(elem_quad8_scalar, 8)
