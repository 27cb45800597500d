/*
 * Adds one member's translational and rotary bending mass into a larger matrix at the positions
 * its DOF list gives.
 */
#include "elements/bending_mass.h"

void add_bending_mass(double L, double mu, double rot, double sign, const int32_t dof[4], int32_t m, double* M)
{
    const double t = mu * L / 420.0;
    const double r = rot / (30.0 * L);
    // s multiplies the entries that couple a deflection with a rotation; between two rotations it
    // would enter squared, as 1, and drops out.
    const double s = sign;
    const double B[4][4] = {
        {156 * t + 36 * r, s * (22 * L * t + 3 * L * r), 54 * t - 36 * r, s * (-13 * L * t + 3 * L * r)},
        {s * (22 * L * t + 3 * L * r), 4 * L * L * (t + r), s * (13 * L * t - 3 * L * r), -3 * L * L * t - L * L * r},
        {54 * t - 36 * r, s * (13 * L * t - 3 * L * r), 156 * t + 36 * r, s * (-22 * L * t - 3 * L * r)},
        {s * (-13 * L * t + 3 * L * r), -3 * L * L * t - L * L * r, s * (-22 * L * t - 3 * L * r), 4 * L * L * (t + r)},
    };
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) M[dof[i] * m + dof[j]] += B[i][j];
}
