/*
 * Builds the tensor-product Gauss rule on the cube -1 to 1 in each direction from a
 * one-dimensional rule of 2 or 3 points and returns the number of points, 8 or 27.
 */
#include "elements/solid_gauss.h"

#include <cmath>

int32_t gauss_hex(int32_t n, double point[][3], double weight[])
{
    double x[3], w[3];
    if (n == 2) {
        x[0] = -1.0 / std::sqrt(3.0);
        x[1] = -x[0];
        w[0] = w[1] = 1.0;
    } else if (n == 3) {
        x[0] = -std::sqrt(0.6);
        x[1] = 0.0;
        x[2] = -x[0];
        w[0] = w[2] = 5.0 / 9.0;
        w[1] = 8.0 / 9.0;
    } else {
        // Another n leaves both arrays untouched.
        return 0;
    }
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i) {
                // The first direction runs fastest: n = 3 with i = 2, j = 1, k = 0 gives g = 5.
                const int g = (k * n + j) * n + i;
                point[g][0] = x[i];
                point[g][1] = x[j];
                point[g][2] = x[k];
                weight[g] = w[i] * w[j] * w[k];
            }
    return n * n * n;
}
