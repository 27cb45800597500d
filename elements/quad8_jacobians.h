#pragma once

#include <cstdint>

// The geometry of the eight-node quadrilateral (nodes in the order of
// quad8_shape_deriv.h, coordinates x, y) at the nine points of gauss_3x3 in
// its order: the natural derivatives dNa[g], dNb[g] of the shape functions,
// the Jacobian J[g] = (dx/da, dy/da, dx/db, dy/db), each entry summed over
// the nodes in ascending order from 0.0, and its determinant det[g]. Returns
// 1 when every determinant is positive, -1 when every one is negative (the
// element numbered in the other sense), 0 as soon as one is zero or not a
// number, and 0 when they have both signs (a folded element); the arrays are
// then not all filled.
int32_t quad8_jacobians(const double a[9], const double b[9], const double x[8], const double y[8],
                        double dNa[9][8], double dNb[9][8], double J[9][4], double det[9]);
