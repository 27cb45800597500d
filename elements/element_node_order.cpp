/*
 * Tests the corner order first, then the mid-side positions, and returns the first finding;
 * comparisons with NaN are false, so such coordinates end as order_as_expected.
 */
#include "elements/element_node_order.h"

#include <cmath>

int32_t element_node_order(int32_t nnode, const double* x, const double* y)
{
    if (nnode == 4 || nnode == 8) {
        // turns of the polygon 1 2 3 4: all of one sign for a convex one
        int positive = 0, negative = 0;
        // A unit square listed row by row, (0,0), (1,0), (0,1), (1,1), turns +1, -1, -1, +1 and
        // passes; listed around, it turns +1 four times.
        for (int k = 0; k < 4; ++k) {
            const int a = k, b = (k + 1) % 4, c = (k + 2) % 4;
            const double turn = (x[b] - x[a]) * (y[c] - y[b]) - (y[b] - y[a]) * (x[c] - x[b]);
            positive += turn > 0.0;
            negative += turn < 0.0;
        }
        if (positive == 4 || negative == 4) return order_cyclic_corners;
    }
    static const int tri6_edges[3][3] = {{0, 1, 3}, {1, 2, 4}, {2, 0, 5}};
    static const int quad8_edges[4][3] = {{0, 1, 4}, {2, 3, 5}, {0, 2, 6}, {1, 3, 7}};
    const int (*edges)[3] = nnode == 6 ? tri6_edges : quad8_edges;
    const int count = nnode == 6 ? 3 : nnode == 8 ? 4 : 0;
    for (int k = 0; k < count; ++k) {
        const int a = edges[k][0], b = edges[k][1], m = edges[k][2];
        const double length = std::hypot(x[b] - x[a], y[b] - y[a]);
        const double off = std::hypot(x[m] - 0.5 * (x[a] + x[b]), y[m] - 0.5 * (y[a] + y[b]));
        // An edge of length 4 allows an offset up to and including 1.
        if (off > 0.25 * length) return order_midside_far;
    }
    return order_as_expected;
}
