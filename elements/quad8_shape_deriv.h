#pragma once

// Derivatives of the eight serendipity shape functions of the plane
// quadrilateral at the natural point (a, b): dNa[k] = dN(k+1)/da,
// dNb[k] = dN(k+1)/db. Local nodes in natural coordinates:
//   corners 1 (1,1), 2 (1,-1), 3 (-1,1), 4 (-1,-1);
//   mid-sides 5 (1,0), 6 (-1,0), 7 (0,1), 8 (0,-1).
void quad8_shape_deriv(double a, double b, double dNa[8], double dNb[8]);
