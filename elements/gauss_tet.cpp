/*
 * Fills a 1-, 4- or 5-point rule on the unit tetrahedron and returns its count, or 0 with the
 * arrays untouched for another count; the weights sum to the volume 1/6.
 */
#include "elements/solid_gauss.h"

#include <cmath>

int32_t gauss_tet(int32_t count, double point[][3], double weight[])
{
    if (count == 1) {
        point[0][0] = point[0][1] = point[0][2] = 0.25;
        weight[0] = 1.0 / 6.0;
        return 1;
    }
    if (count == 5) {
        point[0][0] = point[0][1] = point[0][2] = 0.25;
        // The centroid's weight is negative, yet the sum holds: -2/15 + 4 * 3/40 = 1/6.
        weight[0] = -2.0 / 15.0;
        for (int i = 0; i < 4; ++i) {
            for (int c = 0; c < 3; ++c) point[1 + i][c] = i == c + 1 ? 0.5 : 1.0 / 6.0;
            weight[1 + i] = 3.0 / 40.0;
        }
        return 5;
    }
    if (count != 4) return 0;
    // About 0.5854 and 0.1382; a + 3b = 1, as the four volume coordinates of a point must sum to
    // 1.
    const double a = (5.0 + 3.0 * std::sqrt(5.0)) / 20.0, b = (5.0 - std::sqrt(5.0)) / 20.0;
    for (int i = 0; i < 4; ++i) {
        // volume coordinate L_i = a, the others b; (r, s, t) = (L1, L2, L3)
        for (int c = 0; c < 3; ++c) point[i][c] = i == c + 1 ? a : b;
        weight[i] = 1.0 / 24.0;
    }
    return 4;
}
