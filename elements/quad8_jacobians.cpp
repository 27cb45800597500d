/*
 * Fills derivatives, Jacobians and determinants point by point and remembers which signs occurred,
 * so the return value can tell a reversed numbering from a folded element.
 */
#include "elements/quad8_jacobians.h"

#include <cmath>

#include "elements/quad8_shape_deriv.h"

int32_t quad8_jacobians(const double a[9], const double b[9], const double x[8], const double y[8],
                        double dNa[9][8], double dNb[9][8], double J[9][4], double det[9])
{
    bool positive = false, negative = false;
    for (int g = 0; g < 9; ++g) {
        quad8_shape_deriv(a[g], b[g], dNa[g], dNb[g]);
        double J11 = 0.0, J12 = 0.0, J21 = 0.0, J22 = 0.0;
        for (int k = 0; k < 8; ++k) {
            J11 += dNa[g][k] * x[k];
            J12 += dNa[g][k] * y[k];
            J21 += dNb[g][k] * x[k];
            J22 += dNb[g][k] * y[k];
        }
        J[g][0] = J11;
        J[g][1] = J12;
        J[g][2] = J21;
        J[g][3] = J22;
        det[g] = J11 * J22 - J21 * J12;
        // Stops at the first zero or NaN, so rows after g stay unwritten while row g itself is
        // filled. An infinite determinant is not stopped here.
        if (det[g] == 0.0 || std::isnan(det[g])) return 0;
        if (det[g] > 0.0)
            positive = true;
        else
            negative = true;
    }
    if (positive && negative) return 0;
    return positive ? 1 : -1;
}
