// Checks of a plane element's local node order against its shape, for the
// call's warnings (the element's matrices stay as its rule gives them).
#pragma once

#include <cstdint>

enum node_order_finding : int32_t {
    order_as_expected = 0,
    order_cyclic_corners = 1,  // a quadrilateral whose corners 1 2 3 4 run around a convex quadrilateral
    order_midside_far = 2,     // a mid-side node farther than a quarter of its edge from the edge's midpoint
};

// The finding for the nnode-node plane element (3, 4, 6 or 8 nodes, local
// orders of plane_shape.h) at x, y. Coordinates that are not finite give
// order_as_expected.
int32_t element_node_order(int32_t nnode, const double* x, const double* y);
