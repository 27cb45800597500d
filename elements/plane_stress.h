// The plane-stress law shared by the plane elements' results.
#pragma once

// sigma = D*eps for plane stress: eps = (ex, ey, gxy), sigma = (sx, sy, txy),
// D = E/(1 - nu^2) * [[1, nu, 0], [nu, 1, 0], [0, 0, (1 - nu)/2]].
void plane_stress(double E, double nu, const double eps[3], double sigma[3]);
