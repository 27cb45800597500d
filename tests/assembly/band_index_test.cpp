// The band mapping: row = lower representative, position = difference.
#include <gtest/gtest.h>

#include <vector>

#include "assembly/band_index.h"

TEST(BandIndex, PairsOfUntiedDofs)
{
    const std::vector<int32_t> none(10, 0);
    // Band width 10: DOFs 0 and 9 are row 0, position 9, the last one.
    EXPECT_EQ(band_index(none.data(), 0, 9, 10), 9);
    EXPECT_EQ(band_index(none.data(), 9, 0, 10), 9);
    // Row 3, position 2 of a band of width 4: 3*4 + 2.
    EXPECT_EQ(band_index(none.data(), 3, 5, 4), 14);
    EXPECT_EQ(band_index(none.data(), 5, 3, 4), 14);
    // The diagonal of 7 in a band of width 3.
    EXPECT_EQ(band_index(none.data(), 7, 7, 3), 21);
}

TEST(BandIndex, TiedDofsMapOntoTheirRepresentatives)
{
    // DOFs 1 and 4 tied to 6, DOF 2 tied to 3.
    const std::vector<int32_t> ties = {0, 6, 3, 0, 6, 0, 0, 0};
    const int32_t w = 6;
    EXPECT_EQ(band_index(ties.data(), 1, 1, w), 6 * w);      // the diagonal of 6
    EXPECT_EQ(band_index(ties.data(), 1, 4, w), 6 * w);      // both tied to 6
    EXPECT_EQ(band_index(ties.data(), 4, 6, w), 6 * w);
    EXPECT_EQ(band_index(ties.data(), 0, 1, w), 0 * w + 6);  // (0, 6)
    EXPECT_EQ(band_index(ties.data(), 1, 0, w), 0 * w + 6);
    EXPECT_EQ(band_index(ties.data(), 2, 7, w), 3 * w + 4);  // (3, 7)
    EXPECT_EQ(band_index(ties.data(), 7, 4, w), 6 * w + 1);  // (6, 7): the lower goes first
    EXPECT_EQ(representative(ties.data(), 2), 3);
    EXPECT_EQ(representative(ties.data(), 3), 3);
    EXPECT_EQ(representative(ties.data(), 5), 5);
}
