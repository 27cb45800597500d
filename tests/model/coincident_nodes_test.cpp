// Coincident nodes by sorting grid cells: the pairs closer than tol,
// ordered, across cell borders, past nodes with non-finite coordinates,
// counted beyond what is listed; a full grid column (many nodes sharing x)
// gives no pair.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <vector>

#include "model/coincident_nodes.h"

namespace {

struct found {
    int64_t count;
    std::vector<int32_t> pairs;
};

found run(const std::vector<double>& xy, int32_t n_coord, int32_t dims, double tol, int32_t max_pairs = 8)
{
    const int32_t n = static_cast<int32_t>(xy.size()) / n_coord;
    std::vector<int32_t> order(static_cast<std::size_t>(n));
    std::vector<int64_t> cell(static_cast<std::size_t>(n * dims));
    std::vector<int32_t> pairs(static_cast<std::size_t>(2 * max_pairs), -1);
    const int64_t count = coincident_nodes(xy.data(), n, n_coord, dims, tol, order.data(), cell.data(), max_pairs,
                                           pairs.data());
    pairs.resize(static_cast<std::size_t>(2 * std::min<int64_t>(count, max_pairs)));
    return {count, pairs};
}

TEST(CoincidentNodes, TableOfMeshes)
{
    const double nan = std::nan("");
    struct row {
        const char* name;
        std::vector<double> xy;
        int32_t n_coord, dims;
        int64_t count;
        std::vector<int32_t> pairs;
    } rows[] = {
        {"apart", {0, 0, 1, 0, 0, 1}, 2, 2, 0, {}},
        {"one pair", {0, 0, 1, 0, 0, 1, 1, 0}, 2, 2, 1, {1, 3}},
        {"across a cell border", {0, 0, 5, 0, 2e-3 - 1e-7, 0, 2e-3 + 1e-7, 0}, 2, 2, 1, {2, 3}},
        {"three at one point: three pairs", {2, 2, 0, 0, 2, 2, 2, 2}, 2, 2, 3, {0, 2, 0, 3, 2, 3}},
        {"closer than tol only along x", {0, 0, 0, 5e-4, 0, 1}, 2, 2, 1, {0, 1}},
        {"apart by tol", {0, 0, 0, 1e-3, 0, 1}, 2, 2, 0, {}},
        {"a NaN takes no part", {nan, 0, 0, 0, 0, 0}, 2, 2, 1, {1, 2}},
        {"three dimensions, third coordinate apart", {0, 0, 0, 0, 0, 1}, 3, 3, 0, {}},
        {"only the first two of three coordinates", {0, 0, 0, 0, 0, 1}, 3, 2, 1, {0, 1}},
        {"one coordinate of two", {0, 0, 0, 1, 4e-4, 2, 3, 0}, 2, 1, 3, {0, 1, 0, 2, 1, 2}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const found f = run(r.xy, r.n_coord, r.dims, 1e-3);
        EXPECT_EQ(f.count, r.count);
        EXPECT_EQ(f.pairs, r.pairs);
    }
}

TEST(CoincidentNodes, GridColumnsGiveNoPairAndDoublesAreAllFound)
{
    // 200 x 200 grid (columns of equal x), then every 50th node repeated
    std::vector<double> xy;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 200; ++j) xy.insert(xy.end(), {i * 0.01, j * 0.01});
    EXPECT_EQ(run(xy, 2, 2, 1e-9).count, 0);
    for (int k = 0; k < 40000; k += 50) xy.insert(xy.end(), {xy[2 * k], xy[2 * k + 1]});
    const found f = run(xy, 2, 2, 1e-9, 4);
    EXPECT_EQ(f.count, 800);
    EXPECT_EQ(f.pairs, (std::vector<int32_t>{0, 40000, 50, 40001, 100, 40002, 150, 40003}));

    // Doubles of nodes far apart in number (the search splits the nodes
    // into ranges on threads): the first pairs in order of their first
    // node, whichever range found them, and all of them counted.
    xy.resize(2 * 40000);
    for (int k : {39990, 0, 100}) xy.insert(xy.end(), {xy[2 * k], xy[2 * k + 1]});
    EXPECT_EQ(run(xy, 2, 2, 1e-9, 3).pairs, (std::vector<int32_t>{0, 40001, 100, 40002, 39990, 40000}));
    const found first_two = run(xy, 2, 2, 1e-9, 2);
    EXPECT_EQ(first_two.count, 3);
    EXPECT_EQ(first_two.pairs, (std::vector<int32_t>{0, 40001, 100, 40002}));
}

TEST(CoincidentNodes, AllPairsOfRandomCloudsAsTheirDistancesTellThem)
{
    // nodes at random, a quarter of them repeated or moved by about tol,
    // in one, two and three dimensions: every pair closer than tol and no
    // other, against all pairs compared one by one
    uint64_t state = 12345;
    auto uniform = [&state] {
        state = state * 6364136223846793005ull + 1442695040888963407ull;
        return static_cast<double>(state >> 11) / 9007199254740992.0;
    };
    const double tol = 1e-3;
    for (int32_t dims = 1; dims <= 3; ++dims) {
        SCOPED_TRACE(dims);
        std::vector<double> xy;
        const int32_t n = 3000;
        for (int32_t k = 0; k < n; ++k) {
            const int32_t source = static_cast<int32_t>(uniform() * k);
            const bool near = k > 0 && uniform() < 0.25;
            for (int32_t d = 0; d < 3; ++d) {
                const double shift = uniform() < 0.5 ? 0.0 : (uniform() - 0.5) * 2.4 * tol;
                xy.push_back(near ? xy[3 * source + d] + shift : uniform());
            }
        }
        std::vector<int32_t> want;
        for (int32_t i = 0; i < n; ++i)
            for (int32_t j = i + 1; j < n; ++j) {
                double s = 0.0;
                for (int32_t d = 0; d < dims; ++d) s += (xy[3 * i + d] - xy[3 * j + d]) * (xy[3 * i + d] - xy[3 * j + d]);
                if (std::sqrt(s) < tol) want.insert(want.end(), {i, j});
            }
        ASSERT_GT(want.size(), 100u);
        const found f = run(xy, 3, dims, tol, static_cast<int32_t>(want.size() / 2) + 8);
        EXPECT_EQ(f.count, static_cast<int64_t>(want.size() / 2));
        EXPECT_EQ(f.pairs, want);
    }
}

}  // namespace
