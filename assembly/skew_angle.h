// The cosine and sine of a skew support's angle. The angle goes to radians
// with pi as the decimal 3.141592654, not the full double, and the double
// nearest to 1/180, in this order: the bits of every result depend on it
// (at 90 degrees the cosine is about -2.05e-10, not 0).
#pragma once

#include <cmath>

inline void skew_angle(double degrees, double* cs, double* sn)
{
    const double decimal_pi = 3.141592654;
    const double one_180th = 1.0 / 180.0;
    const double phi = (decimal_pi * degrees) * one_180th;
    *sn = std::sin(phi);
    *cs = std::cos(phi);
}
