#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "host/output_copy.h"

// Every entry lands at its column-major place, for sizes at and around the
// tile edges, and nothing outside the output is written.
TEST(CopyBandToOutput, TransposesEveryEntry)
{
    const std::vector<std::pair<int32_t, int32_t>> sizes = {
        {0, 4}, {1, 1}, {1, 7}, {5, 1}, {63, 15}, {64, 16}, {65, 17}, {130, 33}, {200, 100}, {7, 300},
    };
    for (const auto& size : sizes) {
        const int32_t n = size.first, w = size.second;
        SCOPED_TRACE(std::to_string(n) + " x " + std::to_string(w));
        std::vector<double> band(static_cast<std::size_t>(n) * w);
        for (std::size_t i = 0; i < band.size(); ++i) band[i] = 0.5 + static_cast<double>(i);
        const double guard = -1.0;
        std::vector<double> out(band.size() + 2, guard);
        copy_band_to_output(band.data(), n, w, out.data() + 1);
        EXPECT_EQ(out.front(), guard);
        EXPECT_EQ(out.back(), guard);
        for (int32_t r = 0; r < n; ++r)
            for (int32_t j = 0; j < w; ++j)
                ASSERT_EQ(out[1 + static_cast<std::size_t>(j) * n + r], band[static_cast<std::size_t>(r) * w + j]);
    }
}

// The band turned in its own memory: sizes below one block, whole blocks
// only (row counts with a divisor in the block range), and whole blocks with
// rows left over (prime row counts), narrow and wide bands.
TEST(TransposeBandInPlace, EveryEntryAtItsColumnMajorPlace)
{
    const std::vector<std::pair<int32_t, int32_t>> sizes = {
        {0, 5}, {3, 0}, {1, 1}, {10, 4}, {1024, 46}, {1025, 46}, {5000, 46}, {3000, 1},
        {2016, 130}, {2017, 130}, {200, 3000}, {129, 2048}, {4099, 7}, {756, 628}, {1031, 628}, {70056, 46},
    };
    for (const auto& size : sizes) {
        const int32_t n = size.first, w = size.second;
        SCOPED_TRACE(std::to_string(n) + " x " + std::to_string(w));
        const std::size_t count = static_cast<std::size_t>(n) * w;
        std::vector<double> band(count);
        for (std::size_t i = 0; i < count; ++i) band[i] = 0.25 + static_cast<double>(i);
        std::vector<double> work = band;
        std::vector<double> scratch(band_transpose_scratch(n, w), -7.0);
        transpose_band_in_place(work.data(), n, w, scratch.data());
        for (int32_t r = 0; r < n; ++r)
            for (int32_t j = 0; j < w; ++j)
                ASSERT_EQ(work[static_cast<std::size_t>(j) * n + r], band[static_cast<std::size_t>(r) * w + j])
                    << "row " << r << ", position " << j;
    }
}
