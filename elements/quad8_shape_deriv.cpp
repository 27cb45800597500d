/*
 * Evaluates the derivatives in closed form, corners first, then mid-sides.
 */
#include "elements/quad8_shape_deriv.h"

void quad8_shape_deriv(double a, double b, double dNa[8], double dNb[8])
{
    // The eight functions sum to 1, so each set of derivatives sums to 0: at (1, 1) the nonzero
    // a-derivatives are 1.5, 0.5 and -2, for nodes 1, 3 and 7.
    dNa[0] = (1.0 + b) * (2.0 * a + b) / 4.0;
    dNb[0] = (1.0 + a) * (2.0 * b + a) / 4.0;
    dNa[1] = (1.0 - b) * (2.0 * a - b) / 4.0;
    dNb[1] = (1.0 + a) * (2.0 * b - a) / 4.0;
    dNa[2] = (1.0 + b) * (2.0 * a - b) / 4.0;
    dNb[2] = (1.0 - a) * (2.0 * b - a) / 4.0;
    dNa[3] = (1.0 - b) * (2.0 * a + b) / 4.0;
    dNb[3] = (1.0 - a) * (2.0 * b + a) / 4.0;
    dNa[4] = (1.0 - b * b) / 2.0;
    dNb[4] = -(1.0 + a) * b;
    dNa[5] = -(1.0 - b * b) / 2.0;
    dNb[5] = -(1.0 - a) * b;
    dNa[6] = -(1.0 + b) * a;
    dNb[6] = (1.0 - a * a) / 2.0;
    dNa[7] = -(1.0 - b) * a;
    dNb[7] = -(1.0 - a * a) / 2.0;
}
