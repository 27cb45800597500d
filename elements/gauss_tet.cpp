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
        weight[0] = -2.0 / 15.0;
        for (int i = 0; i < 4; ++i) {
            for (int c = 0; c < 3; ++c) point[1 + i][c] = i == c + 1 ? 0.5 : 1.0 / 6.0;
            weight[1 + i] = 3.0 / 40.0;
        }
        return 5;
    }
    if (count == 11) {
        // the centroid with weight -74/5625, the four points with one volume
        // coordinate 11/14 and three 1/14 (weight 343/45000), and the six
        // with two volume coordinates (1 + sqrt(5/14))/4 and two
        // (1 - sqrt(5/14))/4 (weight 56/2250)
        point[0][0] = point[0][1] = point[0][2] = 0.25;
        weight[0] = -74.0 / 5625.0;
        for (int i = 0; i < 4; ++i) {
            for (int c = 0; c < 3; ++c) point[1 + i][c] = i == c + 1 ? 11.0 / 14.0 : 1.0 / 14.0;
            weight[1 + i] = 343.0 / 45000.0;
        }
        const double a = (1.0 + std::sqrt(5.0 / 14.0)) / 4.0, b = (1.0 - std::sqrt(5.0 / 14.0)) / 4.0;
        // the pair of volume coordinates (of L0..L3) that take a
        const int pair[6][2] = {{0, 1}, {0, 2}, {0, 3}, {1, 2}, {1, 3}, {2, 3}};
        for (int q = 0; q < 6; ++q) {
            for (int c = 0; c < 3; ++c) point[5 + q][c] = (pair[q][0] == c + 1 || pair[q][1] == c + 1) ? a : b;
            weight[5 + q] = 56.0 / 2250.0;
        }
        return 11;
    }
    if (count != 4) return 0;
    const double a = (5.0 + 3.0 * std::sqrt(5.0)) / 20.0, b = (5.0 - std::sqrt(5.0)) / 20.0;
    for (int i = 0; i < 4; ++i) {
        // volume coordinate L_i = a, the others b; (r, s, t) = (L1, L2, L3)
        for (int c = 0; c < 3; ++c) point[i][c] = i == c + 1 ? a : b;
        weight[i] = 1.0 / 24.0;
    }
    return 4;
}
