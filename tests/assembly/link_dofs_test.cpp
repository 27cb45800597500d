// Link processing: labels (DOF-major) become tie targets (node-major), the
// highest DOF of each group carrying it.
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "assembly/assembly.h"
#include "tests/support/test_hooks.h"

namespace {

// The DOF-major label table for labels given per global DOF g = k*n_dof + a.
std::vector<int32_t> labels_by_dof(int32_t n_node, int32_t n_dof, const std::map<int32_t, int32_t>& label_of_dof)
{
    std::vector<int32_t> table(static_cast<std::size_t>(n_node) * n_dof, 0);
    for (const auto& [g, label] : label_of_dof) table[(g % n_dof) * n_node + g / n_dof] = label;
    return table;
}

std::vector<int32_t> targets(int32_t n, const std::map<int32_t, int32_t>& target_of_dof)
{
    std::vector<int32_t> table(n, 0);
    for (const auto& [g, t] : target_of_dof) table[g] = t;
    return table;
}

}  // namespace

TEST(LinkDofs, GroupsHeadedByTheirHighestDof)
{
    struct row {
        const char* name;
        int32_t n_node, n_dof;
        std::map<int32_t, int32_t> labels;   // global DOF -> label
        std::map<int32_t, int32_t> targets;  // global DOF -> representative
    };
    const row rows[] = {
        {"label 5 on DOF 0 of nodes 0 and 2", 3, 2, {{0, 5}, {4, 5}}, {{0, 4}}},
        {"label 7 on DOFs 2, 5, 9", 5, 2, {{2, 7}, {5, 7}, {9, 7}}, {{2, 9}, {5, 9}}},
        {"interleaved groups", 4, 2, {{1, 1}, {6, 1}, {3, 2}, {4, 2}}, {{1, 6}, {3, 4}}},
        {"one DOF alone ties nothing", 3, 2, {{3, 8}}, {}},
        {"both DOFs of node 1", 2, 2, {{2, 4}, {3, 4}}, {{2, 3}}},
        {"negative labels are labels", 3, 1, {{0, -1}, {2, -1}}, {{0, 2}}},
        {"two groups and a loner", 3, 3, {{0, 1}, {8, 1}, {1, 2}, {4, 2}, {7, 2}, {5, 3}},
         {{0, 8}, {1, 7}, {4, 7}}},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        const int64_t before = hooks::live_blocks();
        std::vector<int32_t> table = labels_by_dof(c.n_node, c.n_dof, c.labels);
        EXPECT_EQ(link_dofs(table.data(), c.n_node, c.n_dof), 1);
        EXPECT_EQ(table, targets(c.n_node * c.n_dof, c.targets));
        EXPECT_EQ(hooks::allocations(), 1);
        EXPECT_EQ(hooks::live_blocks(), before);
    }
}

TEST(LinkDofs, LiMatrixEntriesBecomeTheirNodeMajorDof)
{
    // li as a 3 x 2 matrix, column a = DOF a: rows (0, 9), (9, 0), (0, 0).
    // Entry (k, a) is global DOF k*2 + a: DOFs 1 and 2 are tied.
    std::vector<int32_t> table = {0, 9, 0, 9, 0, 0};  // the host's column-major order
    ASSERT_EQ(link_dofs(table.data(), 3, 2), 1);
    EXPECT_EQ(table, (std::vector<int32_t>{0, 2, 0, 0, 0, 0}));
}

TEST(LinkDofs, NoLabelsCostsNoAllocation)
{
    hooks::reset();
    std::vector<int32_t> table(6, 0);
    EXPECT_EQ(link_dofs(table.data(), 3, 2), 1);
    EXPECT_EQ(table, std::vector<int32_t>(6, 0));
    EXPECT_EQ(link_dofs(nullptr, 0, 2), 1);
    EXPECT_EQ(link_dofs(nullptr, 3, 0), 1);
    EXPECT_EQ(hooks::allocations(), 0);
}

TEST(LinkDofs, MissingScratchLeavesTheLabels)
{
    hooks::reset();
    const int64_t before = hooks::live_blocks();
    std::vector<int32_t> table = labels_by_dof(3, 2, {{0, 5}, {4, 5}});
    const std::vector<int32_t> labels = table;
    hooks::fail_allocation(1);
    EXPECT_EQ(link_dofs(table.data(), 3, 2), 0);
    EXPECT_EQ(table, labels);
    EXPECT_EQ(hooks::live_blocks(), before);
    ASSERT_EQ(hooks::traces().size(), 1u);
    EXPECT_EQ(hooks::traces()[0].code, 400);
    EXPECT_EQ(hooks::traces()[0].a, 404);
}
