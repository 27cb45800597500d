// Band width from the incidences and the ties, and its widening to every pair
// of DOFs the assembly forms.
#include <gtest/gtest.h>

#include <vector>

#include "assembly/assembly.h"
#include "assembly/band_index.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

struct band_case {
    const char* name;
    int32_t n_node, n_dof, n_enode;
    std::vector<int32_t> km;          // element-major
    std::vector<int32_t> et;          // element-major, 5 per element; empty = all zero
    std::vector<int32_t> link_table;  // tie targets; empty = none
    int32_t band_width;
};

int32_t width_of(const band_case& c, int32_t* n_eq)
{
    const int32_t n_elem = c.n_enode > 0 ? static_cast<int32_t>(c.km.size()) / c.n_enode : 0;
    std::vector<int32_t> et = c.et;
    et.resize(5 * static_cast<std::size_t>(n_elem), 0);
    std::vector<int32_t> ties = c.link_table;
    ties.resize(static_cast<std::size_t>(c.n_node) * c.n_dof, 0);
    return compute_band_width(c.km.data(), et.data(), ties.data(), n_elem, c.n_enode, c.n_dof, c.n_node, n_eq);
}

std::vector<int32_t> tie(int32_t n, std::initializer_list<std::pair<int32_t, int32_t>> targets)
{
    std::vector<int32_t> t(n, 0);
    for (const auto& [g, r] : targets) t[g] = r;
    return t;
}

}  // namespace

TEST(ComputeBandWidth, WidthsFromIncidencesAndTies)
{
    const std::vector<band_case> rows = {
        {"no elements", 4, 3, 2, {}, {}, {}, 3},
        {"chain 1-2, 2-3, 3-4", 4, 2, 2, {1, 2, 2, 3, 3, 4}, {}, {}, 4},
        {"one element 1-5", 5, 2, 2, {1, 5}, {}, {}, 10},
        {"element 5-1, order does not matter", 5, 2, 2, {5, 1}, {}, {}, 10},
        {"DOF 0 of node 1 tied to node 9", 9, 3, 2, {1, 2}, {}, tie(27, {{0, 24}}), 27},
        {"DOF of node 2 tied to node 6", 6, 2, 2, {1, 2}, {}, tie(12, {{3, 11}}), 12},
        {"ties of both nodes compared", 9, 1, 2, {2, 3}, {}, tie(9, {{1, 4}, {2, 8}}), 8},
        {"three-node element counts all pairs", 7, 1, 3, {3, 1, 7}, {}, {}, 7},
        {"et node count 2 of 3: the third position is not read", 60, 2, 3, {3, 7, 50},
         {10, 2, 0, 0, 0}, {}, 10},
        {"code 0 counts every position", 60, 2, 3, {3, 7, 50}, {0, 2, 0, 0, 0}, {}, 96},
        {"et node count 1 counts no pair", 9, 2, 2, {1, 9}, {10, 1, 0, 0, 0}, {}, 2},
    };
    for (const band_case& c : rows) {
        SCOPED_TRACE(c.name);
        int32_t n_eq = -1;
        EXPECT_EQ(width_of(c, &n_eq), c.band_width);
        EXPECT_EQ(n_eq, c.n_node * c.n_dof);
    }
}

TEST(ComputeBandWidth, LastDofPairOfTheBandIsItsLastPosition)
{
    // Element 1-5 with two DOFs: DOF 0 of node 1 with DOF 1 of node 5 is
    // row 0, position 9.
    int32_t n_eq = 0;
    const int32_t w = width_of({"", 5, 2, 2, {1, 5}, {}, {}, 0}, &n_eq);
    const std::vector<int32_t> none(10, 0);
    EXPECT_EQ(band_index(none.data(), 0, 9, n_eq, w), band_entry(0, w - 1, n_eq, w));
}

// The widening: the largest owner-node difference over the DOFs that each
// element's routine uses, owners taken through the ties.
TEST(AssembledPairSpan, CoversWhatTheAssemblyPairs)
{
    struct row {
        const char* name;
        int32_t n_node, n_dof, n_enode;
        std::vector<int32_t> km, et, link_table;
        int32_t derived_code;
        int32_t span;
    };
    const std::vector<row> rows = {
        {"no elements", 3, 2, 2, {}, {}, tie(6, {}), 10, 0},
        {"bar 1-3 counts both nodes even with et node count 1", 3, 2, 2, {1, 3}, {10, 1, 0, 0, 0}, tie(6, {}), 0, 2},
        {"the two DOFs of node 1 tied to nodes 5 and 9", 9, 2, 2, {5, 1}, {10, 1, 0, 0, 0},
         tie(18, {{0, 8}, {1, 17}}), 0, 4},
        {"all DOFs of the first node tied into the second node", 3, 2, 2, {1, 3}, {10, 1, 0, 0, 0},
         tie(6, {{0, 4}, {1, 5}}), 0, 0},
        {"a code without a routine adds nothing", 9, 2, 2, {1, 9}, {99, 2, 0, 0, 0}, tie(18, {}), 0, 0},
        {"derived elements use the derived type", 9, 2, 2, {1, 9}, {}, tie(18, {}), 10, 8},
        {"no derived type: nothing", 9, 2, 2, {1, 9}, {}, tie(18, {}), 0, 0},
        {"bar in a 3-DOF model uses DOFs 0 and 1 only", 9, 3, 2, {1, 2}, {10, 2, 0, 0, 0},
         tie(27, {{2, 26}}), 0, 1},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        const int32_t n_elem = static_cast<int32_t>(c.km.size()) / c.n_enode;
        std::vector<int32_t> et = c.et;
        et.resize(5 * static_cast<std::size_t>(n_elem), 0);
        EXPECT_EQ(assembled_pair_span(c.km.data(), et.data(), c.link_table.data(), n_elem, c.n_enode, c.n_dof,
                                      c.derived_code),
                  c.span);
    }
}

namespace {

// A plane bar model in the matrix form with et and li.
std::vector<matrix> bar_model(const matrix& xy, const matrix& km, const matrix& et, const matrix& li)
{
    const std::size_t n = xy.m;
    const std::size_t e = km.m;
    matrix ep = matrix::zeros(e, 1);
    for (std::size_t i = 0; i < e; ++i) ep(i, 0) = 10;
    return {xy, km, ep, matrix::zeros(n, 2), matrix::zeros(n, 2), matrix::zeros(n, 2), li, matrix::zeros(n, 2), et};
}

}  // namespace

TEST(BandWidthOfACall, WidenedJustEnoughWhereTheAssemblyPairsMore)
{
    hooks::reset();
    // Bar 1-3 along x; et says it has one node, so the width from the incidences is 2.
    const matrix xy(3, 2, {0, 0, 1, 0, 2, 0});
    const call_result short_count = run_mekolit(bar_model(xy, matrix(1, 2, {1, 3}), matrix(1, 5, {10, 1, 0, 0, 0}),
                                                          matrix::zeros(3, 2)));
    const call_result full_count = run_mekolit(bar_model(xy, matrix(1, 2, {1, 3}), matrix(1, 5, {10, 2, 0, 0, 0}),
                                                         matrix::zeros(3, 2)));
    ASSERT_FALSE(short_count.failed) << short_count.message;
    ASSERT_FALSE(full_count.failed) << full_count.message;
    EXPECT_EQ(short_count.band.n, 6u);
    EXPECT_EQ(full_count.band.values, short_count.band.values);
    // k = 10/2: (0,0) = 5, (0,4) = -5 (node 1's u with node 3's u).
    EXPECT_EQ(short_count.band(0, 0), 5.0);
    EXPECT_EQ(short_count.band(0, 4), -5.0);

    // Node 1's two DOFs tied to node 5 (u) and node 9 (v); et counts one
    // node, so the width from the incidences is 2, but the assembly pairs DOF 8 with
    // DOF 17.
    const matrix xy9(9, 2, {0, 0, 1, 0, 2, 0, 3, 0, 4, 0, 5, 0, 6, 0, 7, 0, 8, 0});
    matrix li = matrix::zeros(9, 2);
    li(0, 0) = li(4, 0) = 1;
    li(0, 1) = li(8, 1) = 2;
    const call_result tied =
        run_mekolit(bar_model(xy9, matrix(1, 2, {5, 1}), matrix(1, 5, {10, 1, 0, 0, 0}), li));
    ASSERT_FALSE(tied.failed) << tied.message;
    EXPECT_EQ(tied.band.n, 10u);

    // Both DOFs of node 1 tied into node 3: every pair the bar forms lies
    // within node 3, so the width 2 from the incidences stays.
    matrix li3 = matrix::zeros(3, 2);
    li3(0, 0) = li3(2, 0) = 1;
    li3(0, 1) = li3(2, 1) = 2;
    const call_result merged = run_mekolit(bar_model(xy, matrix(1, 2, {1, 3}), matrix(1, 5, {10, 1, 0, 0, 0}), li3));
    ASSERT_FALSE(merged.failed) << merged.message;
    EXPECT_EQ(merged.band.n, 2u);
}

TEST(BandWidthOfACall, UnchangedWhereTheIncidenceWidthCovers)
{
    hooks::reset();
    // Chain 1-2-3-4; a bar 1-2 with v of nodes 1 and 4 tied: the widths from
    // the incidences and the ties.
    const matrix xy(4, 2, {0, 0, 1, 0, 2, 0, 3, 1});
    const call_result chain = run_mekolit(
        bar_model(xy, matrix(3, 2, {1, 2, 2, 3, 3, 4}), matrix::zeros(3, 5), matrix::zeros(4, 2)));
    ASSERT_FALSE(chain.failed) << chain.message;
    EXPECT_EQ(chain.band.n, 4u);
    matrix li = matrix::zeros(4, 2);
    li(0, 1) = li(3, 1) = 4;  // v of nodes 1 and 4
    const call_result tied = run_mekolit(bar_model(xy, matrix(1, 2, {1, 2}), matrix::zeros(1, 5), li));
    ASSERT_FALSE(tied.failed) << tied.message;
    EXPECT_EQ(tied.band.n, 8u);  // D = 3 through the tie
}
