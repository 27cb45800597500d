// Gauss rules of the reference solids, points as (r, s, t) or (a, b, c)
// triples, weights summing to the reference volume (1/6 for the
// tetrahedron, 8 for the cube).
#pragma once

#include <cstdint>

// Tetrahedron, count 1, 4 or 5 points: count 1 is the centroid (exact for
// linear integrands); count 4 the points with one volume coordinate
// (5 + 3 sqrt 5)/20 and three (5 - sqrt 5)/20, point i having the large
// one in L_i, weight 1/24 each (exact for quadratics); count 5 the centroid
// with weight -2/15 and the points with one volume coordinate 1/2 and three
// 1/6, point 1 + i having the large one in L_i, weight 3/40 each (exact for
// cubics). Returns the count, 0 (nothing written) for any other.
int32_t gauss_tet(int32_t count, double point[][3], double weight[]);

// Cube, n = 2 or 3 points per direction (n^3 points, exact for degree
// 2n - 1 in each coordinate): point (i, j, k) at index (k*n + j)*n + i
// with the one-dimensional points in ascending order. Returns n^3, 0
// (nothing written) for any other n.
int32_t gauss_hex(int32_t n, double point[][3], double weight[]);
