// The numbering sense of the solids, from their corners: a table of
// elements with the sign their volume has by hand.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "elements/solid_orientation.h"

namespace {

// The unit cube's corners in the hexahedron's local order (solid_shape.h).
std::vector<double> cube()
{
    return {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0, 0, 0, 1, 1, 0, 1, 1, 1, 1, 0, 1, 1};
}

// The corners as they are, then (for a quadratic element) mid nodes that
// must not be read: far away.
std::vector<double> with_far_nodes(std::vector<double> x, int nnode)
{
    while (static_cast<int>(x.size()) < 3 * nnode) x.push_back(1e6 * (x.size() % 2 == 0 ? 1 : -1));
    return x;
}

std::vector<double> permuted(const std::vector<double>& x, const std::vector<int>& order)
{
    std::vector<double> y;
    for (int k : order)
        for (int c = 0; c < 3; ++c) y.push_back(x[3 * k + c]);
    return y;
}

}  // namespace

TEST(SolidOrientation, TableOfElements)
{
    const std::vector<double> tet = {0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1};
    std::vector<double> sheared = cube();  // the top pushed along x by 3: still volume 1
    for (int k = 4; k < 8; ++k) sheared[3 * k] += 3;
    std::vector<double> mirrored = cube();
    for (int k = 0; k < 8; ++k) mirrored[3 * k + 1] = -mirrored[3 * k + 1];
    struct row {
        const char* name;
        int nnode;
        std::vector<double> x;
        int expected;
    } rows[] = {
        {"tetrahedron as the reference", 4, tet, 1},
        {"tetrahedron, nodes 2 and 3 swapped", 4, permuted(tet, {0, 2, 1, 3}), -1},
        {"tetrahedron moved and scaled", 4, {5, 5, 5, 5.001, 5, 5, 5, 5.001, 5, 5, 5, 5.001}, 1},
        {"tetrahedron flat", 4, {0, 0, 0, 1, 0, 0, 0, 1, 0, 1, 1, 0}, 0},
        {"tetrahedron with a coordinate not a number", 4, {0, 0, 0, 1, 0, 0, 0, NAN, 0, 0, 0, 1}, 0},
        {"ten nodes: the corners decide", 10, with_far_nodes(tet, 10), 1},
        {"ten nodes, turned", 10, with_far_nodes(permuted(tet, {1, 0, 2, 3}), 10), -1},
        {"hexahedron as the reference", 8, cube(), 1},
        {"hexahedron, top and bottom swapped", 8, permuted(cube(), {4, 5, 6, 7, 0, 1, 2, 3}), -1},
        {"hexahedron sheared", 8, sheared, 1},
        {"hexahedron mirrored", 8, mirrored, -1},
        {"twenty nodes: the corners decide", 20, with_far_nodes(cube(), 20), 1},
        {"twenty nodes mirrored", 20, with_far_nodes(mirrored, 20), -1},
        {"hexahedron flat", 8, permuted(cube(), {0, 1, 2, 3, 0, 1, 2, 3}), 0},
        {"six nodes: no solid", 6, with_far_nodes(tet, 6), 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        EXPECT_EQ(solid_orientation(r.nnode, r.x.data()), r.expected);
    }
}
