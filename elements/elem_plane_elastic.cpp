// Isoparametric plane elastic elements: six-node triangle (code 1066; with
// the state 11066, with thermal strain 13066) and four-node quadrilateral
// (1044, 11044, 13044), nodes with (x, y) and the
// translations u, v each, in the local node orders of the six-node scalar
// triangle and of the corners of the eight-node quadrilateral
// (plane_shape.h); either sense gives the same matrices. Parameters t, E,
// nu, for the codes with a state st fourth, for the thermal codes alpha,
// dT fifth and sixth (plane_law.h). Full stiffness
// matrix (both triangles) by the six-point triangle rule or 2 x 2 Gauss; the
// element vector is the load of the thermal strain. Returns 0, writing
// nothing, when the determinant is zero, not a number or of both signs at
// the points, when the law is singular, or (with a report) for an unknown
// state or a node at x < 0 in axisymmetry.
#include "elements/element.h"
#include "elements/plane_element.h"

namespace {

int32_t plane_elastic(int32_t nnode, int32_t read, int32_t e, const double* xy, const int32_t* km, const double* ep,
                      int32_t n_enode, int32_t n_coord, int32_t n_epar, double* elem_ke, double* elem_fe,
                      char* elem_msg)
{
    plane_law law;
    if (!plane_element_law(e, ep, n_epar, read, &law, elem_msg)) return 0;
    double x[8], y[8];
    plane_element_coordinates(e, xy, km, n_enode, n_coord, nnode, x, y);
    return plane_element_general(e, nnode, x, y, law, elem_ke, elem_fe, elem_msg);
}

}  // namespace

// The routine of a shape of nnode nodes for a code reading read parameters.
#define MEKOLIT_PLANE_ELASTIC(name, nnode, read)                                                           \
    MEKOLIT_ELEMENT_ROUTINE(name)                                                                          \
    {                                                                                                      \
        *elem_nnode = nnode;                                                                               \
        *elem_ndof = 2;                                                                                    \
        return plane_elastic(nnode, read, e, xy, km, ep, n_enode, n_coord, n_epar, elem_ke, elem_fe, elem_msg); \
    }

MEKOLIT_PLANE_ELASTIC(elem_tri6_plane, 6, 3)
MEKOLIT_PLANE_ELASTIC(elem_tri6_plane_state, 6, 4)
MEKOLIT_PLANE_ELASTIC(elem_tri6_plane_thermal, 6, 6)
MEKOLIT_PLANE_ELASTIC(elem_quad4_plane, 4, 3)
MEKOLIT_PLANE_ELASTIC(elem_quad4_plane_state, 4, 4)
MEKOLIT_PLANE_ELASTIC(elem_quad4_plane_thermal, 4, 6)
