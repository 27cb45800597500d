// The node graph, the reverse Cuthill-McKee order and the band of a
// numbering on small meshes: a shuffled chain comes back as a chain, parts
// get blocks of numbers, unused nodes go last, neighbour lists hold each
// neighbour once.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/mem_alloc.h"
#include "model/node_numbering.h"

namespace {

// km column-major from element rows
std::vector<int32_t> column_major(const std::vector<std::vector<int32_t>>& rows, int32_t n_enode)
{
    const int32_t m = static_cast<int32_t>(rows.size());
    std::vector<int32_t> km(static_cast<std::size_t>(m * n_enode));
    for (int32_t e = 0; e < m; ++e)
        for (int32_t a = 0; a < n_enode; ++a) km[static_cast<std::size_t>(a * m + e)] = rows[e][a];
    return km;
}

struct numbered {
    std::vector<int32_t> order;
    int32_t before, after;
};

numbered renumber(const std::vector<int32_t>& km, int32_t n_elem, int32_t n_enode, int32_t n_node)
{
    node_graph g = {};
    EXPECT_EQ(build_node_graph(km.data(), n_elem, n_enode, n_node, &g), 1);
    std::vector<unsigned char> used(static_cast<std::size_t>(n_node), 0);
    for (int32_t v : km)
        if (v > 0) used[v - 1] = 1;
    numbered r;
    r.order.assign(static_cast<std::size_t>(n_node), -1);
    EXPECT_EQ(reverse_cuthill_mckee(g, used.data(), r.order.data()), 1);
    release_node_graph(&g);
    std::vector<int32_t> new_number(static_cast<std::size_t>(n_node));
    for (int32_t i = 0; i < n_node; ++i) new_number[r.order[i]] = i;
    r.before = numbering_band(km.data(), n_elem, n_enode, nullptr);
    r.after = numbering_band(km.data(), n_elem, n_enode, new_number.data());
    return r;
}

TEST(NodeGraph, NeighboursOnceWithoutTheNodeItself)
{
    // two triangles sharing the edge 2-3, one naming node 3 twice
    const std::vector<int32_t> km = column_major({{1, 2, 3}, {2, 3, 3}, {3, 4, 2}}, 3);
    node_graph g = {};
    ASSERT_EQ(build_node_graph(km.data(), 3, 3, 5, &g), 1);
    const std::vector<std::vector<int32_t>> expected = {{1, 2}, {0, 2, 3}, {0, 1, 3}, {1, 2}, {}};
    for (int32_t v = 0; v < 5; ++v) {
        std::vector<int32_t> got(g.next + g.start[v], g.next + g.start[v + 1]);
        std::sort(got.begin(), got.end());
        EXPECT_EQ(got, expected[v]) << "node " << v;
    }
    release_node_graph(&g);
}

TEST(ReverseCuthillMckee, TableOfMeshes)
{
    struct row {
        const char* name;
        std::vector<std::vector<int32_t>> elements;
        int32_t n_enode, n_node;
        int32_t before, after;
    };
    const std::vector<row> rows = {
        // a chain 1-5-2-4-3 (node differences up to 4) becomes 1-2-3-4-5
        {"shuffled chain", {{1, 5}, {5, 2}, {2, 4}, {4, 3}}, 2, 5, 5, 2},
        // a ladder of quadrangles numbered along its long side
        {"ladder", {{1, 2, 7, 6}, {2, 3, 8, 7}, {3, 4, 9, 8}, {4, 5, 10, 9}}, 4, 10, 7, 4},
        // one element of one node, fillers, no neighbours
        {"single node", {{2, 0}}, 2, 3, 1, 1},
        {"no elements", {}, 3, 4, 1, 1},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const int32_t m = static_cast<int32_t>(r.elements.size());
        const numbered got = renumber(column_major(r.elements, r.n_enode), m, r.n_enode, r.n_node);
        std::vector<int32_t> sorted = got.order;
        std::sort(sorted.begin(), sorted.end());
        for (int32_t i = 0; i < r.n_node; ++i) EXPECT_EQ(sorted[i], i);
        EXPECT_EQ(got.before, r.before);
        EXPECT_EQ(got.after, r.after);
    }
}

TEST(ReverseCuthillMckee, PartsInBlocksUnusedNodesLast)
{
    // chain a on nodes 1, 3, 5, 7; chain b on 2, 6, 8; node 4 unused
    const std::vector<int32_t> km = column_major({{1, 3}, {3, 5}, {5, 7}, {2, 6}, {6, 8}}, 2);
    const numbered got = renumber(km, 5, 2, 9);
    EXPECT_EQ(got.after, 2);
    EXPECT_EQ(got.order[7], 3);  // node 4 (0-based 3), then node 9 (8)
    EXPECT_EQ(got.order[8], 8);
    auto position = [&got](int32_t v) {
        return static_cast<int32_t>(std::find(got.order.begin(), got.order.end(), v) - got.order.begin());
    };
    std::vector<int32_t> a = {position(0), position(2), position(4), position(6)};
    std::vector<int32_t> b = {position(1), position(5), position(7)};
    EXPECT_EQ(*std::max_element(a.begin(), a.end()) - *std::min_element(a.begin(), a.end()), 3);
    EXPECT_EQ(*std::max_element(b.begin(), b.end()) - *std::min_element(b.begin(), b.end()), 2);
}

TEST(NumberingBand, FillersAndRenumbering)
{
    const std::vector<int32_t> km = column_major({{1, 0, 4}, {0, 0, 0}, {2, 3, 0}}, 3);
    EXPECT_EQ(numbering_band(km.data(), 3, 3, nullptr), 4);
    const std::vector<int32_t> last_first = {1, 2, 3, 0};
    EXPECT_EQ(numbering_band(km.data(), 3, 3, last_first.data()), 2);
}

// MEKOLIT_THREADS for one scope, restored after it.
struct threads_guard {
    bool had;
    std::string saved;
    explicit threads_guard(const char* threads) : had(std::getenv("MEKOLIT_THREADS") != nullptr)
    {
        if (had) saved = std::getenv("MEKOLIT_THREADS");
        setenv("MEKOLIT_THREADS", threads, 1);
    }
    ~threads_guard()
    {
        if (had)
            setenv("MEKOLIT_THREADS", saved.c_str(), 1);
        else
            unsetenv("MEKOLIT_THREADS");
    }
};

TEST(ReverseCuthillMckee, SameOrderOnEveryThreadCount)
{
    // a grid of 160 x 150 quadrangles (24311 nodes, enough for the trials
    // to run on threads), its nodes numbered column by column in a
    // scrambled order of the columns
    const int32_t nx = 160, ny = 150, n_node = (nx + 1) * (ny + 1);
    std::vector<int32_t> column(static_cast<std::size_t>(nx + 1));
    for (int32_t i = 0; i <= nx; ++i) column[i] = (i * 37) % (nx + 1);
    auto node = [&](int32_t i, int32_t j) { return column[i] * (ny + 1) + j + 1; };
    std::vector<std::vector<int32_t>> elements;
    for (int32_t i = 0; i < nx; ++i)
        for (int32_t j = 0; j < ny; ++j) elements.push_back({node(i, j), node(i + 1, j), node(i + 1, j + 1), node(i, j + 1)});
    const std::vector<int32_t> km = column_major(elements, 4);
    const int32_t m = static_cast<int32_t>(elements.size());
    numbered one;
    {
        threads_guard threads("1");
        one = renumber(km, m, 4, n_node);
    }
    for (const char* count : {"2", "5", "16"}) {
        SCOPED_TRACE(count);
        threads_guard threads(count);
        const numbered many = renumber(km, m, 4, n_node);
        EXPECT_EQ(many.order, one.order);
    }
    // the band of the short side: a column of 151 nodes, and its neighbours
    EXPECT_GT(one.before, 5000);
    EXPECT_LE(one.after, 2 * (ny + 1) + 1);
}

}  // namespace
