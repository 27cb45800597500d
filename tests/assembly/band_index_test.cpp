// The band mapping: row = lower representative, position = difference.
#include <gtest/gtest.h>

#include <vector>

#include "assembly/band_index.h"

// The layout: column-major n_eq x band_width, position o of row r at
// o*n_eq + r, the diagonal first.
TEST(BandIndex, EntriesColumnMajor)
{
    EXPECT_EQ(band_entry(0, 0, 10, 4), 0);
    EXPECT_EQ(band_entry(9, 0, 10, 4), 9);
    EXPECT_EQ(band_entry(0, 1, 10, 4), 10);
    EXPECT_EQ(band_entry(3, 2, 10, 4), 23);
    EXPECT_EQ(band_entry(9, 3, 10, 4), 39);
    EXPECT_EQ(band_diagonal(7, 10, 4), 7);
    // beyond the 32-bit range
    EXPECT_EQ(band_entry(2000000000, 2, 2100000000, 3), int64_t{6200000000});
}

TEST(BandIndex, PairsOfUntiedDofs)
{
    const int32_t n = 10;
    const std::vector<int32_t> none(n, 0);
    // Band width 10: DOFs 0 and 9 are row 0, position 9, the last one.
    EXPECT_EQ(band_index(none.data(), 0, 9, n, 10), band_entry(0, 9, n, 10));
    EXPECT_EQ(band_index(none.data(), 9, 0, n, 10), band_entry(0, 9, n, 10));
    // Row 3, position 2 of a band of width 4.
    EXPECT_EQ(band_index(none.data(), 3, 5, n, 4), band_entry(3, 2, n, 4));
    EXPECT_EQ(band_index(none.data(), 5, 3, n, 4), band_entry(3, 2, n, 4));
    // The diagonal of 7 in a band of width 3.
    EXPECT_EQ(band_index(none.data(), 7, 7, n, 3), band_diagonal(7, n, 3));
}

TEST(BandIndex, TiedDofsMapOntoTheirRepresentatives)
{
    // DOFs 1 and 4 tied to 6, DOF 2 tied to 3.
    const std::vector<int32_t> ties = {0, 6, 3, 0, 6, 0, 0, 0};
    const int32_t n = 8, w = 7;
    EXPECT_EQ(band_index(ties.data(), 1, 1, n, w), band_diagonal(6, n, w));  // the diagonal of 6
    EXPECT_EQ(band_index(ties.data(), 1, 4, n, w), band_diagonal(6, n, w));  // both tied to 6
    EXPECT_EQ(band_index(ties.data(), 4, 6, n, w), band_diagonal(6, n, w));
    EXPECT_EQ(band_index(ties.data(), 0, 1, n, w), band_entry(0, 6, n, w));  // (0, 6)
    EXPECT_EQ(band_index(ties.data(), 1, 0, n, w), band_entry(0, 6, n, w));
    EXPECT_EQ(band_index(ties.data(), 2, 7, n, w), band_entry(3, 4, n, w));  // (3, 7)
    EXPECT_EQ(band_index(ties.data(), 7, 4, n, w), band_entry(6, 1, n, w));  // (6, 7): the lower goes first
    EXPECT_EQ(representative(ties.data(), 2), 3);
    EXPECT_EQ(representative(ties.data(), 3), 3);
    EXPECT_EQ(representative(ties.data(), 5), 5);
}
