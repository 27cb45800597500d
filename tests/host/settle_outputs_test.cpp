// Every NaN of the outputs becomes the one quiet NaN (positive, payload 0),
// wherever it lies in an array (in a block of eight or in the tail), in
// every layout; every other value keeps its bits, infinities and -0 too.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "host/call_scope.h"

namespace {

double from_bits(uint64_t b)
{
    double v;
    std::memcpy(&v, &b, 8);
    return v;
}

uint64_t bits_of(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, 8);
    return b;
}

}  // namespace

TEST(settle_outputs, every_nan_is_the_quiet_nan_and_nothing_else_changes)
{
    const uint64_t quiet = 0x7ff8000000000000ull;
    const uint64_t nans[] = {0xfff8000000000000ull, 0x7ff0000000000001ull, 0xfff0000000000001ull,
                             0x7ff8000000000123ull, 0x7fffffffffffffffull, quiet};
    const double others[] = {0.0, -0.0, 1.5, -2.0, from_bits(0x7ff0000000000000ull), from_bits(0xfff0000000000000ull),
                             from_bits(1ull), 1e308};
    for (int64_t count : {1, 7, 8, 9, 17, 64}) {
        for (int64_t at : {int64_t{0}, count / 2, count - 1}) {
            for (uint64_t nan : nans) {
                std::vector<double> dense(static_cast<std::size_t>(count));
                for (int64_t k = 0; k < count; ++k) dense[k] = others[k % 8];
                dense[at] = from_bits(nan);
                std::vector<double> sparse_values = dense;
                std::vector<int64_t> col_start = {0, count};
                std::vector<int64_t> rows(static_cast<std::size_t>(count));
                call_outputs out{};
                out.count = 2;
                out.array[0] = {nullptr, layout_dense, count, 1, dense.data()};
                out.array[1] = {nullptr, layout_sparse, count, 1, sparse_values.data(), 1, col_start.data(), rows.data()};
                settle_outputs(out);
                for (const std::vector<double>* v : {&dense, &sparse_values})
                    for (int64_t k = 0; k < count; ++k)
                        EXPECT_EQ(bits_of((*v)[k]), k == at ? quiet : bits_of(others[k % 8]))
                            << "count " << count << ", NaN " << std::hex << nan << " at " << std::dec << at << ", k " << k;
            }
        }
    }
}
