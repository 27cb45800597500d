/*
 * Fills the upper triangle from uncoupled axial, torsional and two bending parts, then mirrors it.
 * L must be nonzero, since every stiffness term divides by it.
 */
#include "elements/frame3d_local_stiffness.h"

void frame3d_local_stiffness(double EA, double EIy, double EIz, double GIt, double L, double K[144])
{
    for (int i = 0; i < 144; ++i) K[i] = 0.0;
    auto at = [K](int r, int c) -> double& { return K[12 * r + c]; };
    const double L2 = L * L;
    const double L3 = L * L * L;
    at(0, 0) = EA / L;          at(0, 6) = -EA / L;
    at(1, 1) = 12 * EIz / L3;   at(1, 5) = 6 * EIz / L2;    at(1, 7) = -12 * EIz / L3;  at(1, 11) = 6 * EIz / L2;
    // The coupling signs are opposite to the EIz row: a positive turn about ey lowers w along ex
    // (w' = -ry), whereas v' = +rz.
    at(2, 2) = 12 * EIy / L3;   at(2, 4) = -6 * EIy / L2;   at(2, 8) = -12 * EIy / L3;  at(2, 10) = -6 * EIy / L2;
    at(3, 3) = GIt / L;         at(3, 9) = -GIt / L;
    at(4, 4) = 4 * EIy / L;     at(4, 8) = 6 * EIy / L2;    at(4, 10) = 2 * EIy / L;
    at(5, 5) = 4 * EIz / L;     at(5, 7) = -6 * EIz / L2;   at(5, 11) = 2 * EIz / L;
    at(6, 6) = EA / L;
    at(7, 7) = 12 * EIz / L3;   at(7, 11) = -6 * EIz / L2;
    at(8, 8) = 12 * EIy / L3;   at(8, 10) = 6 * EIy / L2;
    at(9, 9) = GIt / L;
    at(10, 10) = 4 * EIy / L;
    at(11, 11) = 4 * EIz / L;
    for (int r = 0; r < 11; ++r)
        for (int j = r + 1; j < 12; ++j) at(j, r) = at(r, j);
}
