/*
 * Computes the length and direction cosines of a two-node member from its end coordinates.
 */
#include "elements/plane_member.h"

#include <cmath>

#include "elements/element.h"

int32_t plane_member_geometry(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord,
                              plane_member* g, char* elem_msg)
{
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    const double dx = p2[0] - p1[0];
    const double dy = p2[1] - p1[1];
    g->L = std::sqrt(dx * dx + dy * dy);
    // The length test comes before the divisions, so a rejected member leaves cx and cy unset.
    if (!line_length_ok(e, g->L, elem_msg)) return 0;
    g->cx = dx / g->L;
    g->cy = dy / g->L;
    return 1;
}
