// A band large enough for the MEX host to take it from mxMalloc and zero it
// with zero_fresh_block (huge pages, several threads) instead of mxCalloc:
// the same outputs as the assembly on a band cleared apart, for every thread
// count, and nothing left behind.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "assembly/assembly.h"
#include "model/fresh_block.h"
#include "tests/support/call.h"
#include "tests/support/thread_env.h"

namespace {

// A strip of bars: 2*(n+1) nodes numbered across, per cell a bar along each
// edge, a post and a diagonal; band width 8. Node 1 and 2 held.
std::vector<matrix> strip(int32_t n)
{
    const int32_t nodes = 2 * (n + 1), bars = 4 * n;
    matrix xy = matrix::zeros(nodes, 2), km = matrix::zeros(bars, 2), ep = matrix::zeros(bars, 1);
    matrix kr = matrix::zeros(nodes, 2), bk = matrix::zeros(nodes, 2);
    for (int32_t i = 0; i <= n; ++i) {
        xy(2 * i, 0) = i + 0.01 * (i % 7);
        xy(2 * i + 1, 0) = i;
        xy(2 * i + 1, 1) = 1.0 + 0.02 * (i % 5);
    }
    for (int32_t c = 0; c < n; ++c) {
        const double b = 2 * c + 1;  // 1-based bottom node of the cell
        const double ends[4][2] = {{b, b + 2}, {b + 1, b + 3}, {b, b + 1}, {b, b + 3}};
        for (int k = 0; k < 4; ++k) {
            km(4 * c + k, 0) = ends[k][0];
            km(4 * c + k, 1) = ends[k][1];
            ep(4 * c + k, 0) = 1000.0 + (4 * c + k) % 13;
        }
    }
    kr(0, 0) = kr(0, 1) = kr(1, 0) = 1;
    for (int32_t i = 0; i < nodes; ++i) bk(i, 1) = -0.001 * (i % 3);
    return {xy, km, ep, kr, bk};
}

}  // namespace

TEST(LargeBand, FreshBlockOfTheMexHostGivesTheAssembledBand)
{
    const int32_t n = 40000;  // n_eq 160004, band 8 wide: 10 MiB
    const std::vector<matrix> in = strip(n);
    const int32_t n_eq = 4 * (n + 1), w = 8;
    ASSERT_GE(static_cast<std::size_t>(n_eq) * w * 8, 2 * fresh_block_threshold);

    // the reference: the elements assembled onto a band cleared apart
    std::vector<int32_t> km(in[1].values.size()), et(5 * static_cast<std::size_t>(4 * n), 0), links(n_eq, 0);
    std::vector<double> xy(in[0].values.size()), ep = in[2].values;
    for (std::size_t r = 0; r < in[1].m; ++r)
        for (std::size_t c = 0; c < 2; ++c) km[r * 2 + c] = static_cast<int32_t>(in[1](r, c));
    for (std::size_t r = 0; r < in[0].m; ++r)
        for (std::size_t c = 0; c < 2; ++c) xy[r * 2 + c] = in[0](r, c);
    std::vector<double> band(static_cast<std::size_t>(n_eq) * w, 5.0), load(n_eq, 0.0);
    fem_model m = {};
    m.n_coord = m.n_dof = m.n_enode = 2;
    m.n_epar = 1;
    m.n_elem = 4 * n;
    m.n_node = 2 * (n + 1);
    m.xy = xy.data();
    m.km = km.data();
    m.et = et.data();
    m.ep = ep.data();
    m.link_table = links.data();
    ASSERT_EQ(assemble_system(m, band_storage{band.data(), n_eq, w}, load.data()), 1);

    call_result first;
    for (const char* threads : std::vector<const char*>{"1", "2", "3", "7", nullptr}) {
        SCOPED_TRACE(threads != nullptr ? threads : "unset");
        thread_env env(threads);
        const call_result r = run_mekolit(in);
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_EQ(mx_live_blocks(), 0u);
        ASSERT_EQ(r.band.m, static_cast<std::size_t>(n_eq));
        ASSERT_EQ(r.band.n, static_cast<std::size_t>(w));
        // rows and columns of the free DOFs are the assembly's; the held
        // DOFs 0, 1 and 2 were eliminated
        std::size_t differ = 0;
        for (int32_t o = 0; o < w; ++o)
            for (int32_t row = 3 + w; row < n_eq; ++row)
                differ += r.band(row, o) != band[static_cast<std::size_t>(o) * n_eq + row];
        EXPECT_EQ(differ, 0u);
        if (first.band.values.empty()) {
            first = r;
            continue;
        }
        EXPECT_EQ(r.band.values, first.band.values);
        EXPECT_EQ(r.load.values, first.load.values);
    }
}
