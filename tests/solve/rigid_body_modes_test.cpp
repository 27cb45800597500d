// The rigid-body modes: every mode is a motion the element stiffness of its
// layout maps to zero, the modes of a layout are independent, and the list
// stops where the caller's room ends.
#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <string>
#include <vector>

#include "elements/element.h"
#include "solve/rigid_body_modes.h"

namespace {

struct layout_case {
    const char* name;
    element_routine routine;
    int32_t n_coord, n_dof;
    std::vector<double> xy;  // the element's nodes, node-major
    std::vector<double> ep;
    int32_t expected_modes;
};

// A skew, off-origin placement of each element, so that no mode holds by a
// coincidence of coordinates.
std::vector<layout_case> layout_cases()
{
    return {
        {"beam 15", elem_beam1d, 1, 2, {1.5, 4.0}, {2.0e4, 0.0, 0.0}, 2},
        {"plane bar 10", elem_bar2d, 2, 2, {1.0, 2.0, 4.0, 6.0}, {3.0e5}, 3},
        {"plane frame 20", elem_frame2d, 2, 3, {1.0, 2.0, 4.0, 6.0}, {2.0e3, 3.0e5, 0.0, 0.0}, 3},
        {"space bar 110", elem_bar3d, 3, 3, {1.0, 2.0, 3.0, 4.0, 6.0, 5.0}, {3.0e5}, 6},
        {"space frame 120",
         elem_frame3d,
         3,
         6,
         {1.0, 2.0, 3.0, 4.0, 6.0, 5.0},
         {2.1e5, 8.1e4, 3.0e-4, 2.0e-4, 1.0e-4, 1.0e-2},
         6},
        {"eight-node quadrilateral 1416",
         elem_quad8_plane,
         2,
         2,
         // corners 1 (1, 1), 2 (1, -1), 3 (-1, 1), 4 (-1, -1), then the mid-sides
         // 5 (1, 0), 6 (-1, 0), 7 (0, 1), 8 (0, -1), of a parallelogram moved off
         // the origin
         {5.5, 4.0, 5.0, 2.0, 3.5, 4.0, 3.0, 2.0, 5.25, 3.0, 3.25, 3.0, 4.5, 4.0, 4.0, 2.0},
         {0.1, 2.1e5, 0.3},
         3},
        {"six-node scalar triangle 2036",
         elem_tri6_scalar,
         2,
         1,
         {1.0, 1.0, 3.0, 1.5, 2.0, 3.0, 2.0, 1.25, 2.5, 2.25, 1.5, 2.0},
         {},
         1},
    };
}

// The element's stiffness as a full symmetric matrix (its routine writes the
// upper triangle, row-major).
std::vector<double> element_stiffness(const layout_case& c, int32_t n_node, int32_t* m_out)
{
    std::vector<int32_t> km(static_cast<std::size_t>(n_node));
    for (int32_t i = 0; i < n_node; ++i) km[static_cast<std::size_t>(i)] = i + 1;
    const int32_t m = n_node * c.n_dof;
    std::vector<double> ke(static_cast<std::size_t>(m * m), 0.0), fe(static_cast<std::size_t>(m), 0.0);
    std::vector<double> ep = c.ep.empty() ? std::vector<double>{0.0} : c.ep;
    int32_t ndof = c.n_dof, nnode = n_node;
    char msg[elem_msg_size] = {0};
    const int32_t result = c.routine(1, c.xy.data(), km.data(), ep.data(), n_node, c.n_coord, &ndof, &nnode,
                                     static_cast<int32_t>(c.ep.size()), ke.data(), fe.data(), msg);
    EXPECT_EQ(result, 1) << c.name;
    EXPECT_EQ(ndof * nnode, m) << c.name;
    for (int32_t r = 0; r < m; ++r)
        for (int32_t s = 0; s < r; ++s) ke[static_cast<std::size_t>(r * m + s)] = ke[static_cast<std::size_t>(s * m + r)];
    *m_out = m;
    return ke;
}

TEST(RigidBodyModes, EveryModeIsAMotionWithoutStrain)
{
    for (const layout_case& c : layout_cases()) {
        const int32_t n_node = static_cast<int32_t>(c.xy.size()) / c.n_coord;
        int32_t m = 0;
        const std::vector<double> ke = element_stiffness(c, n_node, &m);
        double k_max = 0.0;
        for (double v : ke) k_max = std::fmax(k_max, std::fabs(v));

        std::vector<double> modes(static_cast<std::size_t>(6 * m), -1.0);
        ASSERT_EQ(rigid_body_modes(c.xy.data(), n_node, c.n_coord, c.n_dof, modes.data(), 6), c.expected_modes)
            << c.name;
        for (int32_t k = 0; k < c.expected_modes; ++k) {
            const double* mode = modes.data() + static_cast<std::size_t>(k * m);
            double mode_max = 0.0;
            for (int32_t a = 0; a < m; ++a) mode_max = std::fmax(mode_max, std::fabs(mode[a]));
            ASSERT_GT(mode_max, 0.0) << c.name << ", mode " << k;
            for (int32_t r = 0; r < m; ++r) {
                double force = 0.0;
                for (int32_t s = 0; s < m; ++s) force += ke[static_cast<std::size_t>(r * m + s)] * mode[s];
                EXPECT_LE(std::fabs(force), 1e-12 * k_max * mode_max * m) << c.name << ", mode " << k << ", row " << r;
            }
        }
        // nothing written past the modes reported
        for (std::size_t i = static_cast<std::size_t>(c.expected_modes * m); i < modes.size(); ++i)
            ASSERT_EQ(modes[i], -1.0) << c.name;
    }
}

// No mode is a combination of the others: Gram-Schmidt leaves every one a
// part of its own, on four nodes not in one plane (on a line for the beam).
TEST(RigidBodyModes, ModesAreIndependent)
{
    const std::vector<double> cloud = {1.0, 2.0, 3.0, 4.0, 6.0, 5.0, -2.0, 7.0, 1.0, 0.5, -1.0, 8.0};
    const int32_t layouts[][3] = {{1, 1, 1}, {2, 1, 1}, {3, 1, 1}, {1, 2, 2}, {2, 2, 3}, {2, 3, 3}, {3, 3, 6}, {3, 6, 6}};
    for (const auto& layout : layouts) {
        const int32_t n_coord = layout[0], n_dof = layout[1], n_node = 4;
        std::vector<double> xy;
        for (int32_t i = 0; i < n_node; ++i)
            for (int32_t k = 0; k < n_coord; ++k) xy.push_back(cloud[static_cast<std::size_t>(3 * i + k)]);
        const int32_t m = n_node * n_dof;
        std::vector<double> modes(static_cast<std::size_t>(6 * m));
        ASSERT_EQ(rigid_body_modes(xy.data(), n_node, n_coord, n_dof, modes.data(), 6), layout[2]);
        for (int32_t k = 0; k < layout[2]; ++k) {
            double* v = modes.data() + static_cast<std::size_t>(k * m);
            double norm0 = 0.0;
            for (int32_t a = 0; a < m; ++a) norm0 += v[a] * v[a];
            for (int32_t j = 0; j < k; ++j) {
                const double* q = modes.data() + static_cast<std::size_t>(j * m);
                double dot = 0.0;
                for (int32_t a = 0; a < m; ++a) dot += q[a] * v[a];
                for (int32_t a = 0; a < m; ++a) v[a] -= dot * q[a];
            }
            double norm = 0.0;
            for (int32_t a = 0; a < m; ++a) norm += v[a] * v[a];
            EXPECT_GT(norm, 1e-6 * norm0) << "layout (" << n_coord << ", " << n_dof << "), mode " << k;
            for (int32_t a = 0; a < m; ++a) v[a] /= std::sqrt(norm);
        }
    }
}

// The entries as documented, at two nodes: (1, 2, 3) and (-4, 5, 0.5).
TEST(RigidBodyModes, EntriesOfEachLayout)
{
    const std::vector<double> xyz = {1.0, 2.0, 3.0, -4.0, 5.0, 0.5};
    struct entries_case {
        int32_t n_coord, n_dof;
        std::vector<double> expected;  // column-major, n_node*n_dof per mode
    };
    const std::vector<entries_case> cases = {
        {3, 1, {1, 1}},
        {1, 2, {1, 0, 1, 0, /**/ 1, 1, 2, 1}},  // node coordinates x = 1 and x = 2 (first column of a 1-column xy)
        {2, 2, {1, 0, 1, 0, /**/ 0, 1, 0, 1, /**/ -2, 1, -5, -4}},
        {2, 3, {1, 0, 0, 1, 0, 0, /**/ 0, 1, 0, 0, 1, 0, /**/ -2, 1, 1, -5, -4, 1}},
        {3, 3, {1, 0, 0, 1, 0, 0, /**/ 0, 1, 0, 0, 1, 0, /**/ 0, 0, 1, 0, 0, 1,
                0, -3, 2, 0, -0.5, 5, /**/ 3, 0, -1, 0.5, 0, 4, /**/ -2, 1, 0, -5, -4, 0}},
        {3, 6, {1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0,    /**/ 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0,
                0, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0, 0,    /**/ 0, -3, 2, 1, 0, 0, 0, -0.5, 5, 1, 0, 0,
                3, 0, -1, 0, 1, 0, 0.5, 0, 4, 0, 1, 0, /**/ -2, 1, 0, 0, 0, 1, -5, -4, 0, 0, 0, 1}},
    };
    for (const entries_case& c : cases) {
        // two nodes whose rows are the first n_coord values of each line of xyz,
        // except the beam, whose nodes lie at x = 1 and x = 2
        std::vector<double> xy;
        if (c.n_coord == 1)
            xy = {1.0, 2.0};
        else
            for (int32_t i = 0; i < 2; ++i)
                for (int32_t k = 0; k < c.n_coord; ++k) xy.push_back(xyz[static_cast<std::size_t>(3 * i + k)]);
        std::vector<double> modes(c.expected.size() + 3, 99.0);
        const int32_t count = rigid_body_modes(xy.data(), 2, c.n_coord, c.n_dof, modes.data(), 6);
        ASSERT_EQ(static_cast<std::size_t>(count * 2 * c.n_dof), c.expected.size()) << c.n_coord << ", " << c.n_dof;
        for (std::size_t i = 0; i < c.expected.size(); ++i)
            EXPECT_EQ(modes[i], c.expected[i]) << "layout (" << c.n_coord << ", " << c.n_dof << "), entry " << i;
        for (std::size_t i = c.expected.size(); i < modes.size(); ++i) EXPECT_EQ(modes[i], 99.0);
    }
}

// Fewer columns than modes: the first ones, nothing past the room; layouts
// without modes and an empty room write nothing.
TEST(RigidBodyModes, RoomAndLayoutsWithoutModes)
{
    const std::vector<double> xy = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
    std::vector<double> all(36), two(14, 7.0);
    ASSERT_EQ(rigid_body_modes(xy.data(), 2, 3, 3, all.data(), 6), 6);
    ASSERT_EQ(rigid_body_modes(xy.data(), 2, 3, 3, two.data(), 2), 2);
    for (std::size_t i = 0; i < 12; ++i) EXPECT_EQ(two[i], all[i]);
    EXPECT_EQ(two[12], 7.0);
    EXPECT_EQ(two[13], 7.0);

    struct none_case {
        int32_t n_node, n_coord, n_dof, max_modes;
    };
    const std::vector<none_case> none = {
        {2, 1, 3, 6}, {2, 2, 4, 6}, {2, 3, 2, 6}, {2, 3, 4, 6}, {1, 2, 6, 6}, {2, 0, 1, 6},
        {2, 3, 3, 0}, {2, 3, 3, -1}, {-1, 3, 3, 6},
    };
    for (const none_case& c : none) {
        std::vector<double> room(36, 7.0);
        EXPECT_EQ(rigid_body_modes(xy.data(), c.n_node, c.n_coord, c.n_dof, room.data(), c.max_modes), 0)
            << c.n_node << ", " << c.n_coord << ", " << c.n_dof << ", " << c.max_modes;
        for (double v : room) EXPECT_EQ(v, 7.0);
    }
}
}  // namespace
