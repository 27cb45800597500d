#include "elements/gauss_3x3.h"

#include <cmath>

void gauss_3x3(double a[9], double b[9], double weight[9])
{
    // Products of the one-dimensional weights 8/9 and 5/9; each quotient is
    // correctly rounded, so these are the nearest doubles.
    constexpr double w_centre = 64.0 / 81.0;
    constexpr double w_edge = 40.0 / 81.0;
    constexpr double w_corner = 25.0 / 81.0;
    const double s = std::sqrt(0.6);

    const double pa[9] = {0.0, 0.0, s, 0.0, -s, s, s, -s, -s};
    const double pb[9] = {0.0, s, 0.0, -s, 0.0, s, -s, -s, s};
    const double pw[9] = {w_centre, w_edge, w_edge, w_edge, w_edge, w_corner, w_corner, w_corner, w_corner};
    for (int g = 0; g < 9; ++g) {
        a[g] = pa[g];
        b[g] = pb[g];
        weight[g] = pw[g];
    }
}
