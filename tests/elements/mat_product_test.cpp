/*
 * Checks mat_product on small row-major matrices, with the sizes passed as m, k, n for an m by k
 * times k by n product. Outputs start at -1, so both stale and excess writes show up.
 */
#include <gtest/gtest.h>

#include <vector>

#include "elements/mat_product.h"

namespace {

TEST(MatProduct, RectangularProductByHand)
{
    // [1 2 3; 4 5 6] * [7 8; 9 10; 11 12] = [58 64; 139 154]
    const double X[6] = {1, 2, 3, 4, 5, 6};
    const double Y[6] = {7, 8, 9, 10, 11, 12};
    double Z[5] = {-1, -1, -1, -1, -1};
    mat_product(X, Y, Z, 2, 3, 2);
    // Row 1 of X times column 1 of Y: 1*7 + 2*9 + 3*11 = 58; small integers are exact in double,
    // so equality is safe to demand.
    EXPECT_EQ(Z[0], 58);
    EXPECT_EQ(Z[1], 64);
    EXPECT_EQ(Z[2], 139);
    EXPECT_EQ(Z[3], 154);
    EXPECT_EQ(Z[4], -1);  // nothing beyond m*n
}

TEST(MatProduct, SumsInAscendingOrderFromZero)
{
    // 1e16 + 1 - 1e16: ascending order gives 0 (the 1 is lost), the reverse order 1.
    const double X[3] = {1e16, 1, -1e16};
    const double Y[3] = {1, 1, 1};
    // A sum added onto the old content would end at -1 instead of 0.
    double Z = -1;
    mat_product(X, Y, &Z, 1, 3, 1);
    EXPECT_EQ(Z, 0.0);
}

TEST(MatProduct, EmptyDimensions)
{
    const double X[4] = {1, 2, 3, 4};
    struct row {
        const char* name;
        int32_t m, k, n;
        std::vector<double> expected;  // Z after the call, from all -1
    };
    // Z holds 8 entries, so the 2 by 3 case must leave the last two at -1.
    const row rows[] = {
        {"k = 0 writes m*n zeros", 2, 0, 3, {0, 0, 0, 0, 0, 0, -1, -1}},
        {"m = 0 writes nothing", 0, 2, 2, {-1, -1, -1, -1, -1, -1, -1, -1}},
        {"n = 0 writes nothing", 2, 2, 0, {-1, -1, -1, -1, -1, -1, -1, -1}},
        {"negative m writes nothing", -1, 2, 2, {-1, -1, -1, -1, -1, -1, -1, -1}},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        std::vector<double> Z(8, -1.0);
        mat_product(X, X, Z.data(), c.m, c.k, c.n);
        EXPECT_EQ(Z, c.expected);
    }
}

}  // namespace
