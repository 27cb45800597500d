/*
 * Multiplies strains by the plane-stress matrix; nu*nu must not be 1, which would make the divisor
 * zero.
 */
#include "elements/plane_stress.h"

void plane_stress(double E, double nu, const double eps[3], double sigma[3])
{
    const double Ev = E / (1.0 - nu * nu);
    sigma[0] = Ev * (eps[0] + nu * eps[1]);
    sigma[1] = Ev * (nu * eps[0] + eps[1]);
    sigma[2] = (1.0 - nu) * Ev * 0.5 * eps[2];
}
