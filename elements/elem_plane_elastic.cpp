// Isoparametric plane elastic elements: six-node triangle (code 1066) and
// four-node quadrilateral (code 1044), nodes with (x, y) and the
// translations u, v each, in the local node orders of the six-node scalar
// triangle and of the corners of the eight-node quadrilateral
// (plane_shape.h); either sense gives the same matrices. Parameters t, E,
// nu, optionally the state and alpha, dT (plane_law.h). Full stiffness
// matrix (both triangles) by the six-point triangle rule or 2 x 2 Gauss; the
// element vector is the load of the thermal strain. Returns 0, writing
// nothing, when the determinant is zero, not a number or of both signs at
// the points, when the law is singular, or (with a report) for an unknown
// state or a node at x < 0 in axisymmetry.
#include "elements/element.h"
#include "elements/plane_element.h"

namespace {

int32_t plane_elastic(int32_t nnode, int32_t e, const double* xy, const int32_t* km, const double* ep,
                      int32_t n_enode, int32_t n_coord, int32_t n_epar, double* elem_ke, double* elem_fe,
                      char* elem_msg)
{
    plane_law law;
    if (!plane_element_law(e, ep, n_epar, &law, elem_msg)) return 0;
    double x[8], y[8];
    plane_element_coordinates(e, xy, km, n_enode, n_coord, nnode, x, y);
    return plane_element_general(e, nnode, x, y, law, elem_ke, elem_fe, elem_msg);
}

}  // namespace

MEKOLIT_ELEMENT_ROUTINE(elem_tri6_plane)
{
    *elem_nnode = 6;
    *elem_ndof = 2;
    return plane_elastic(6, e, xy, km, ep, n_enode, n_coord, n_epar, elem_ke, elem_fe, elem_msg);
}

MEKOLIT_ELEMENT_ROUTINE(elem_quad4_plane)
{
    *elem_nnode = 4;
    *elem_ndof = 2;
    return plane_elastic(4, e, xy, km, ep, n_enode, n_coord, n_epar, elem_ke, elem_fe, elem_msg);
}
