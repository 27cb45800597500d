// Plane bar (code 10): axial force only; two nodes with (x, y) and the
// translations u, v each; parameter EA. Writes the upper triangle of the
// 4 x 4 matrix (EA/L)*[[D, -D], [-D, D]], D = c*c^T with c = (cx, cy) the
// unit member direction; no element vector. Returns 0 for a member that
// fails line_length_ok, which reports it.
#include <cmath>

#include "elements/element.h"

MEKOLIT_ELEMENT_ROUTINE(elem_bar2d)
{
    (void)elem_fe;
    *elem_ndof = 2;
    *elem_nnode = 2;

    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    const double EA = ep[(e - 1) * n_epar];

    const double dx = p2[0] - p1[0];
    const double dy = p2[1] - p1[1];
    const double L = std::sqrt(dx * dx + dy * dy);
    if (!line_length_ok(e, L, elem_msg)) return 0;

    const double cx = dx / L;
    const double cy = dy / L;
    const double k = EA / L;
    double* K = elem_ke;
    K[0] = k * cx * cx;
    K[1] = k * cx * cy;
    K[2] = -k * cx * cx;
    K[3] = -k * cx * cy;
    K[5] = k * cy * cy;
    K[6] = -k * cx * cy;
    K[7] = -k * cy * cy;
    K[10] = k * cx * cx;
    K[11] = k * cx * cy;
    K[15] = k * cy * cy;
    return 1;
}
