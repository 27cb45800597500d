// The node-order findings of the plane elements, as a table of elements.
#include <gtest/gtest.h>

#include <vector>

#include "elements/element_node_order.h"

// Quadrilateral corners are expected row by row, so the outline runs 1 2 4 3; numbering them
// around it is the finding, in either sense of rotation.
TEST(ElementNodeOrder, TableOfElements)
{
    // The corner finding outranks the mid-side one: in gmsh's order node 6 at (1, 0.5) is also far
    // from (0.5, 1), the middle of corners 3 and 4. The two offset rows bracket the mid-side
    // limit: node 4 leaves edge 1-2, of length 1, by 0.2 and passes, by 0.34 and is reported.
    struct row {
        const char* name;
        std::vector<double> x, y;
        int32_t finding;
    } rows[] = {
        {"quadrilateral 1 2 4 3 around", {1, 1, 0, 0}, {1, 0, 1, 0}, order_as_expected},
        {"quadrilateral 1 2 3 4 around", {0, 1, 1, 0}, {0, 0, 1, 1}, order_cyclic_corners},
        {"1 2 3 4 around, clockwise", {0, 0, 1, 1}, {0, 1, 1, 0}, order_cyclic_corners},
        {"1 2 3 4 not convex (a dart)", {0, 2, 0.5, 0}, {0, 0, 0.5, 2}, order_as_expected},
        {"eight nodes in the expected order", {1, 1, 0, 0, 1, 0, 0.5, 0.5}, {1, 0, 1, 0, 0.5, 0.5, 1, 0}, order_as_expected},
        {"eight nodes around (gmsh's order)", {0, 1, 1, 0, 0.5, 1, 0.5, 0}, {0, 0, 1, 1, 0, 0.5, 1, 0.5}, order_cyclic_corners},
        {"eight nodes, mid-sides 5 and 7 swapped", {1, 1, 0, 0, 0.5, 0, 1, 0.5}, {1, 0, 1, 0, 1, 0.5, 0.5, 0}, order_midside_far},
        {"triangle as expected", {0, 1, 0, 0.5, 0.5, 0}, {0, 0, 1, 0, 0.5, 0.5}, order_as_expected},
        {"mid-side off by a fifth of its edge", {0, 1, 0, 0.5, 0.5, 0}, {0, 0, 1, 0.2, 0.5, 0.5}, order_as_expected},
        {"mid-side off by a third of its edge", {0, 1, 0, 0.5, 0.5, 0}, {0, 0, 1, 0.34, 0.5, 0.5}, order_midside_far},
        {"mid-sides 4 and 5 swapped", {0, 1, 0, 0.5, 0.5, 0}, {0, 0, 1, 0.5, 0, 0.5}, order_midside_far},
        {"three nodes: nothing to check", {0, 1, 0}, {0, 0, 1}, order_as_expected},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // The node count alone tells the routine the shape: 3 or 6 a triangle, 4 or 8 a
        // quadrilateral.
        EXPECT_EQ(element_node_order(static_cast<int32_t>(r.x.size()), r.x.data(), r.y.data()), r.finding);
    }
}
