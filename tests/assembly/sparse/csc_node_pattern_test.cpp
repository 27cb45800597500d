// The pattern per node pair against the pattern per DOF on the models where
// the two may differ: a node of no element (alone, and skew), a skew node
// with elements, an element naming a node twice, nodes in falling order,
// two types of one DOF count, an element without a routine, and a grid
// numbered at random large enough for several threads. Then the test of
// when the pattern may be formed per node, and the keys of first use.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <random>
#include <vector>

#include "assembly/sparse/csc.h"
#include "assembly/sparse/node_pattern.h"

namespace {

struct model {
    const char* name;
    int32_t n_node, n_enode;
    std::vector<int32_t> km;    // n_elem x n_enode, 1-based
    std::vector<int32_t> code;  // per element
    std::vector<int32_t> skew;  // per node
};

constexpr int32_t n_dof = 2, n_coord = 2;

struct pattern {
    std::vector<int64_t> col_start, row_index;
};

std::vector<int32_t> et_of(const model& m)
{
    std::vector<int32_t> et(m.code.size() * 5, 0);
    for (std::size_t e = 0; e < m.code.size(); ++e) et[e * 5] = m.code[e];
    return et;
}

pattern per_dof(const model& m)
{
    const int32_t n_eq = m.n_node * n_dof;
    const std::vector<int32_t> et = et_of(m);
    std::vector<int32_t> link(n_eq);
    std::iota(link.begin(), link.end(), 0);
    dof_elements lists;
    const int32_t n_elem = static_cast<int32_t>(m.code.size());
    EXPECT_EQ(dof_elements_build(&lists, m.km.data(), et.data(), link.data(), n_elem, m.n_enode, n_dof, n_eq, 0), 1);
    pattern p;
    p.col_start.assign(n_eq + 1, 0);
    EXPECT_EQ(csc_column_counts(lists, m.km.data(), et.data(), link.data(), m.n_enode, n_dof, n_coord, m.skew.data(),
                                n_eq, 0, p.col_start.data()),
              1);
    p.row_index.assign(p.col_start[n_eq], -1);
    EXPECT_EQ(csc_fill_rows(lists, m.km.data(), et.data(), link.data(), m.n_enode, n_dof, n_coord, m.skew.data(), n_eq,
                            0, p.col_start.data(), p.row_index.data()),
              1);
    dof_elements_free(&lists);
    return p;
}

pattern per_node(const model& m, int32_t* key_span)
{
    const int32_t n_eq = m.n_node * n_dof;
    const std::vector<int32_t> et = et_of(m);
    node_elements lists;
    const int32_t n_elem = static_cast<int32_t>(m.code.size());
    EXPECT_EQ(node_elements_build(&lists, m.km.data(), et.data(), n_elem, m.n_enode, m.n_node, 0), 1);
    pattern p;
    p.col_start.assign(n_eq + 1, 0);
    EXPECT_EQ(csc_node_column_counts(lists, m.km.data(), et.data(), m.n_enode, n_dof, n_coord, m.skew.data(),
                                     m.n_node, 0, p.col_start.data(), key_span),
              1);
    p.row_index.assign(p.col_start[n_eq], -1);
    EXPECT_EQ(csc_node_fill_rows(lists, m.km.data(), et.data(), m.n_enode, n_dof, n_coord, m.skew.data(), m.n_node,
                                 0, p.col_start.data(), p.row_index.data()),
              1);
    node_elements_free(&lists);
    return p;
}

// A grid of nx x ny cells of two triangles each, numbered at random.
model random_grid(int32_t nx, int32_t ny)
{
    model m{"grid numbered at random", (nx + 1) * (ny + 1), 3, {}, {}, {}};
    std::vector<int32_t> number(m.n_node);
    std::iota(number.begin(), number.end(), 1);
    std::mt19937 gen(5);
    std::shuffle(number.begin(), number.end(), gen);
    auto node = [&](int32_t i, int32_t j) { return number[i * (ny + 1) + j]; };
    for (int32_t i = 0; i < nx; ++i)
        for (int32_t j = 0; j < ny; ++j) {
            m.km.insert(m.km.end(), {node(i, j), node(i + 1, j), node(i + 1, j + 1)});
            m.km.insert(m.km.end(), {node(i, j), node(i + 1, j + 1), node(i, j + 1)});
            m.code.insert(m.code.end(), {1036, 1036});
        }
    m.skew.assign(m.n_node, 0);
    for (int32_t i = 0; i < m.n_node; i += 97) m.skew[i] = 1;
    return m;
}

TEST(CscNodePattern, SameAsPerDof)
{
    std::vector<model> rows = {
        {"two triangles, a node of no element, skew alone", 5, 3, {1, 2, 3, 2, 4, 3}, {1036, 1036}, {0, 0, 0, 0, 1}},
        {"a skew node with elements", 4, 3, {1, 2, 3, 2, 4, 3}, {1036, 1036}, {0, 1, 0, 0}},
        {"a node named twice, nodes falling", 4, 3, {3, 3, 1, 4, 2, 1}, {1036, 1036}, {0, 0, 0, 0}},
        {"a bar and a triangle, one without a routine", 5, 3, {1, 2, 0, 2, 3, 4, 4, 5, 1}, {10, 1036, 99999},
         {0, 0, 1, 0, 0}},
        random_grid(150, 140),
    };
    for (const model& m : rows) {
        SCOPED_TRACE(m.name);
        int32_t span = 0;
        const pattern want = per_dof(m);
        const pattern got = per_node(m, &span);
        EXPECT_EQ(got.col_start, want.col_start);
        EXPECT_EQ(got.row_index, want.row_index);
        // the reach: no stored pair lies farther apart than the span
        int64_t widest = 0;
        for (int32_t c = 0; c < m.n_node * n_dof; ++c)
            for (int64_t p = want.col_start[c]; p < want.col_start[c + 1]; ++p)
                widest = std::max(widest, want.row_index[p] - c + 1);
        EXPECT_GE(span, widest);
        EXPECT_LE(span, widest + n_dof);  // the skew partner of an isolated node reaches 2
    }
}

TEST(CscNodePattern, WhenPerNode)
{
    struct row {
        const char* name;
        int32_t n_dof;
        std::vector<int32_t> codes, link;
        bool expected;
    } rows[] = {
        {"plane DOFs, bars and triangles", 2, {10, 1036, 0}, {0, 1, 2, 3}, true},
        {"a DOF tied to a later one", 2, {1036}, {0, 3, 2, 3}, false},
        {"a plane bar in a frame model", 3, {20, 10}, {0, 1, 2, 3, 4, 5}, false},
        {"code 0 of a derived type with other DOFs", 3, {0}, {0, 1, 2}, false},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        std::vector<int32_t> et(r.codes.size() * 5, 0);
        for (std::size_t e = 0; e < r.codes.size(); ++e) et[e * 5] = r.codes[e];
        EXPECT_EQ(pattern_per_node(et.data(), r.link.data(), static_cast<int32_t>(r.codes.size()), r.n_dof,
                                   static_cast<int32_t>(r.link.size()), r.n_dof == 3 ? 10 : 0),
                  r.expected);
    }
}

TEST(CscNodePattern, KeysOfFirstUse)
{
    // nodes 3, 1, 2 named first, then 4; node 5 has no element
    const std::vector<int32_t> km = {3, 1, 2, 3, 2, 4};
    const std::vector<int32_t> et = {1036, 0, 0, 0, 0, 1036, 0, 0, 0, 0};
    std::vector<int32_t> key(10, -1);
    EXPECT_EQ(first_use_keys(km.data(), et.data(), 2, 3, 5, 2, 0, key.data()), (3 + 1) * 2);
    EXPECT_EQ(key, (std::vector<int32_t>{2, 3, 4, 5, 0, 1, 6, 7, 8, 9}));

    // a grid numbered at random: keys once each, elements reaching little
    const model g = random_grid(60, 40);
    std::vector<int32_t> keys(g.n_node * 2);
    const int32_t span = first_use_keys(g.km.data(), et_of(g).data(), static_cast<int32_t>(g.code.size()), 3,
                                        g.n_node, 2, 0, keys.data());
    std::vector<int32_t> sorted = keys;
    std::sort(sorted.begin(), sorted.end());
    for (int32_t k = 0; k < static_cast<int32_t>(sorted.size()); ++k) ASSERT_EQ(sorted[k], k);
    EXPECT_LE(span, (2 * 41 + 2) * 2);
}

}  // namespace
