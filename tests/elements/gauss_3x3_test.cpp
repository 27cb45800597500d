/*
 * Checks the nine-point Gauss rule on the square from -1 to 1, first point by point in its fixed
 * order, then by the monomials it must integrate exactly.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "elements/gauss_3x3.h"

namespace {

TEST(Gauss3x3, PointsAndWeightsInTheirOrder)
{
    double a[9], b[9], w[9];
    gauss_3x3(a, b, w);
    const double s = std::sqrt(0.6);
    const double ea[9] = {0, 0, s, 0, -s, s, s, -s, -s};
    const double eb[9] = {0, s, 0, -s, 0, s, -s, -s, s};
    // Products of the one-dimensional weights 8/9 (middle) and 5/9 (ends): centre 64/81, axis
    // points 40/81, corners 25/81.
    const double ew[9] = {64.0 / 81, 40.0 / 81, 40.0 / 81, 40.0 / 81, 40.0 / 81,
                          25.0 / 81, 25.0 / 81, 25.0 / 81, 25.0 / 81};
    for (int g = 0; g < 9; ++g) {
        SCOPED_TRACE(g);
        EXPECT_EQ(a[g], ea[g]);
        EXPECT_EQ(b[g], eb[g]);
        EXPECT_EQ(w[g], ew[g]);
    }
}

// The rule integrates every a^i b^j with i, j <= 5 exactly over the square.
TEST(Gauss3x3, ExactForBiquinticPolynomials)
{
    double a[9], b[9], w[9];
    gauss_3x3(a, b, w);
    // Integral of x^i from -1 to 1, e.g. 2/5 for i = 4.
    auto moment = [](int i) { return i % 2 ? 0.0 : 2.0 / (i + 1); };
    for (int i = 0; i <= 5; ++i) {
        for (int j = 0; j <= 5; ++j) {
            double sum = 0;
            for (int g = 0; g < 9; ++g) sum += w[g] * std::pow(a[g], i) * std::pow(b[g], j);
            EXPECT_NEAR(sum, moment(i) * moment(j), 1e-15) << i << "," << j;
        }
    }
    // For a^6 the rule gives 0.48 instead of 4/7, about 0.571.
    double a6 = 0;
    for (int g = 0; g < 9; ++g) a6 += w[g] * std::pow(a[g], 6);
    EXPECT_GT(std::fabs(a6 - 2 * 2.0 / 7), 1e-3);  // and no further
}

}  // namespace
