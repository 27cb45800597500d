// Space bar (code 110): axial force only; two nodes with (x, y, z) and the
// translations u, v, w each; parameter EA. Writes the upper triangle of the
// 6 x 6 matrix (EA/L)*[[D, -D], [-D, D]], D = d*d^T with d the unit member
// direction; no element vector. Returns 0 for a member that fails
// line_length_ok, which reports it.
#include <cmath>

#include "elements/element.h"

MEKOLIT_ELEMENT_ROUTINE(elem_bar3d)
{
    (void)elem_fe;
    *elem_nnode = 2;
    *elem_ndof = 3;

    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    const double dx = p2[0] - p1[0];
    const double dy = p2[1] - p1[1];
    const double dz = p2[2] - p1[2];
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!line_length_ok(e, L, elem_msg)) return 0;

    const double d[3] = {dx / L, dy / L, dz / L};
    const double EA = ep[(e - 1) * n_epar];
    // Entry (a, b) of D, a >= b, evaluated as d[a]*d[b]*EA/L.
    for (int a = 0; a < 3; ++a) {
        for (int b = 0; b <= a; ++b) {
            const double v = d[a] * d[b] * EA / L;
            elem_ke[6 * b + a] = v;              // node 1 block
            elem_ke[6 * (b + 3) + (a + 3)] = v;  // node 2 block
            elem_ke[6 * b + (a + 3)] = -v;       // coupling, row of node 1
            elem_ke[6 * a + (b + 3)] = -v;       // and its mirror within the block
        }
    }
    return 1;
}
