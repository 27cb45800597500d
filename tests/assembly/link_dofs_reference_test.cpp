/*
 * Checks link_dofs, which turns a label table into tie targets in place, against hand-written
 * tables and against a slow grouping that is easy to verify by eye. Both get the same labels, one
 * through a copy that is overwritten, the other through a scratch array, and the resulting tables
 * must be equal. The allocation hooks are shared state, so they are reset before a call whose
 * allocations, live blocks or traces are then checked.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "assembly/assembly.h"
#include "tests/support/test_hooks.h"

namespace {

// The plain grouping: labels to node-major order, then from the highest DOF
// down, every lower DOF with the same label is tied to it and cleared.
// Quadratic, kept as the reference the fast grouping must reproduce.
std::vector<int32_t> reference_links(const std::vector<int32_t>& labels, int32_t n_node, int32_t n_dof)
{
    const int32_t N = n_node * n_dof;
    std::vector<int32_t> scratch(N), table(N, 0);
    // With 3 nodes and 2 DOFs, label entry 2 (k = 2, a = 0) lands at global DOF 4.
    for (int32_t k = 0; k < n_node; ++k)
        for (int32_t a = 0; a < n_dof; ++a) scratch[k * n_dof + a] = labels[k + a * n_node];
    // DOF 0 has no lower DOF to tie, so the loop stops at 1. A target is above its own DOF and
    // hence at least 1, which leaves 0 free to mean untied.
    for (int32_t g = N - 1; g >= 1; --g) {
        const int32_t v = scratch[g];
        if (v == 0) continue;
        for (int32_t h = g - 1; h >= 0; --h) {
            if (scratch[h] == v) {
                table[h] = g;
                // Without this a tied DOF would head a group of its own: with label 7 on DOFs 2, 5
                // and 9, the pass at g = 5 would overwrite the target 9 of DOF 2 with 5.
                scratch[h] = 0;
            }
        }
    }
    return table;
}

// The table is taken by value because link_dofs overwrites it; the caller's labels stay usable for
// the reference.
std::vector<int32_t> fast_links(std::vector<int32_t> table, int32_t n_node, int32_t n_dof)
{
    EXPECT_EQ(link_dofs(table.data(), n_node, n_dof), 1);
    return table;
}

struct link_case {
    std::string name;
    int32_t n_node, n_dof;
    std::vector<int32_t> labels;  // DOF-major, as li arrives
    std::vector<int32_t> expected;
};

}  // namespace

TEST(LinkDofs, HandPickedGroups)
{
    const std::vector<link_case> cases = {
        {"pair on DOF 0 of nodes 0 and 2", 3, 2, {5, 0, 5, 0, 0, 0}, {4, 0, 0, 0, 0, 0}},
        {"interleaved groups", 4, 2, {0, 0, 2, 1, 1, 2, 0, 0}, {0, 6, 0, 4, 0, 0, 0, 0}},
        {"three members", 10, 1, {0, 0, 7, 0, 0, 7, 0, 0, 0, 7}, {0, 0, 9, 0, 0, 9, 0, 0, 0, 0}},
        {"single member ties nothing", 2, 2, {0, 3, 0, 0}, {0, 0, 0, 0}},
        {"both DOFs of one node", 2, 2, {0, 8, 0, 8}, {0, 0, 3, 0}},
        {"negative and extreme labels", 3, 1, {-2147483647 - 1, 2147483647, -2147483647 - 1},
         {2, 0, 0}},
        {"labels 1 and -1 stay apart", 4, 1, {1, -1, 1, -1}, {2, 3, 0, 0}},
    };
    for (const link_case& c : cases) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        EXPECT_EQ(fast_links(c.labels, c.n_node, c.n_dof), c.expected);
        // The reference is held to the same hand-written results, so that the random trials can
        // rely on it.
        EXPECT_EQ(reference_links(c.labels, c.n_node, c.n_dof), c.expected);
        EXPECT_EQ(hooks::live_blocks(), 0);
    }
}

TEST(LinkDofs, MatchesReferenceOnRandomLabels)
{
    std::mt19937 rng(20261222);
    for (int trial = 0; trial < 400; ++trial) {
        const int32_t n_node = 1 + static_cast<int32_t>(rng() % 40);
        const int32_t n_dof = 1 + static_cast<int32_t>(rng() % 6);
        const int32_t N = n_node * n_dof;
        // few distinct labels (large groups) up to many (mostly singletons),
        // sparse to dense, negative labels included
        const int32_t distinct = 1 + static_cast<int32_t>(rng() % (N + 1));
        const uint32_t density = rng() % 101;
        std::vector<int32_t> labels(N, 0);
        // With distinct = 10 the labels run from -3 to 6; a drawn 0 leaves the DOF unlabelled,
        // whatever the density.
        for (int32_t& v : labels)
            if (rng() % 100 < density) v = static_cast<int32_t>(rng() % distinct) - distinct / 3;
        SCOPED_TRACE("trial " + std::to_string(trial));
        hooks::reset();
        EXPECT_EQ(fast_links(labels, n_node, n_dof), reference_links(labels, n_node, n_dof));
        EXPECT_EQ(hooks::live_blocks(), 0);
    }
}

TEST(LinkDofs, NoLabelsNoAllocation)
{
    for (const auto& dims : std::vector<std::pair<int32_t, int32_t>>{{0, 3}, {5, 0}, {7, 3}}) {
        hooks::reset();
        std::vector<int32_t> table(dims.first * dims.second, 0);
        EXPECT_EQ(link_dofs(table.data(), dims.first, dims.second), 1);
        EXPECT_EQ(hooks::allocations(), 0);
        EXPECT_EQ(table, std::vector<int32_t>(table.size(), 0));
    }
}

TEST(LinkDofs, MissingScratchLeavesLabelsAndReports)
{
    hooks::reset();
    const std::vector<int32_t> labels = {4, 0, 4, 0, 9, 9};
    std::vector<int32_t> table = labels;
    hooks::fail_allocation(1);
    EXPECT_EQ(link_dofs(table.data(), 3, 2), 0);
    // On failure the table must still hold the labels in their DOF-major order, not a partly
    // converted mix.
    EXPECT_EQ(table, labels);
    EXPECT_EQ(hooks::live_blocks(), 0);
    ASSERT_FALSE(hooks::traces().empty());
    EXPECT_EQ(hooks::traces().back().code, 400);
    EXPECT_EQ(hooks::traces().back().a, 404);
}
