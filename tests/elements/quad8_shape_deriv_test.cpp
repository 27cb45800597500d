#include <gtest/gtest.h>

#include "elements/quad8_shape_deriv.h"

namespace {

const double na[8] = {1, 1, -1, -1, 1, -1, 0, 0};
const double nb[8] = {1, -1, 1, -1, 0, 0, 1, -1};

// The serendipity shape functions themselves.
double shape(int k, double a, double b)
{
    if (k < 4) return (1 + na[k] * a) * (1 + nb[k] * b) * (na[k] * a + nb[k] * b - 1) / 4;
    if (na[k] == 0) return (1 - a * a) * (1 + nb[k] * b) / 2;
    return (1 + na[k] * a) * (1 - b * b) / 2;
}

// The derivatives match central differences of the shape functions, which
// are quadratic along each axis so that the difference quotient is exact up
// to rounding; they sum to zero and reproduce the gradient of a and of b.
TEST(Quad8ShapeDeriv, DerivativesOfTheShapeFunctions)
{
    const double points[][2] = {{0, 0}, {0.3, -0.7}, {-1, 1}, {0.77, 0.5}, {1, 0}};
    const double h = 1e-3;
    for (const auto& p : points) {
        SCOPED_TRACE(testing::Message() << "(" << p[0] << ", " << p[1] << ")");
        double dNa[8], dNb[8];
        quad8_shape_deriv(p[0], p[1], dNa, dNb);
        double sa = 0, sb = 0, aa = 0, ab = 0, ba = 0, bb = 0;
        for (int k = 0; k < 8; ++k) {
            const double da = (shape(k, p[0] + h, p[1]) - shape(k, p[0] - h, p[1])) / (2 * h);
            const double db = (shape(k, p[0], p[1] + h) - shape(k, p[0], p[1] - h)) / (2 * h);
            EXPECT_NEAR(dNa[k], da, 1e-10) << "node " << k + 1;
            EXPECT_NEAR(dNb[k], db, 1e-10) << "node " << k + 1;
            sa += dNa[k];
            sb += dNb[k];
            aa += dNa[k] * na[k];
            ab += dNb[k] * na[k];
            ba += dNa[k] * nb[k];
            bb += dNb[k] * nb[k];
        }
        EXPECT_NEAR(sa, 0, 1e-15);
        EXPECT_NEAR(sb, 0, 1e-15);
        EXPECT_NEAR(aa, 1, 1e-15);
        EXPECT_NEAR(ab, 0, 1e-15);
        EXPECT_NEAR(ba, 0, 1e-15);
        EXPECT_NEAR(bb, 1, 1e-15);
    }
}

}  // namespace
