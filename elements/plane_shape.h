// Shape functions of the plane element family, by node count, in the local
// node orders every plane type of that shape shares.
//
// Triangles (3 or 6 nodes): natural coordinates a = L2, b = L3 (area
// coordinates, L1 = 1 - a - b); corners 1 (0, 0), 2 (1, 0), 3 (0, 1), then
// the mid-side nodes 4 (edge 1-2), 5 (edge 2-3), 6 (edge 3-1).
// Quadrilaterals (4 or 8 nodes): -1 <= a, b <= 1 with the corners
// 1 (1, 1), 2 (1, -1), 3 (-1, 1), 4 (-1, -1), so corners 1 and 4 lie
// diagonally opposite, and the mid-side nodes 5 (1, 0), 6 (-1, 0), 7 (0, 1),
// 8 (0, -1) (quad8_shape_deriv.h).
#pragma once

#include <cstdint>

// Most nodes and most integration points of a plane element.
inline constexpr int plane_max_nodes = 8;
inline constexpr int plane_max_points = 9;

// N[k], dN[k]/da and dN[k]/db of the nnode shape functions (nnode 3, 4, 6
// or 8) at (a, b).
void plane_shape(int32_t nnode, double a, double b, double* N, double* dNa, double* dNb);

// Natural coordinates of local node k (0-based) of the nnode-node shape.
void plane_node_point(int32_t nnode, int32_t k, double* a, double* b);

// The integration rule of the nnode-node elements into a, b, w
// (plane_max_points each); returns the number of points. Triangles: 3 nodes
// the three-point rule exact for polynomials of degree 2, 6 nodes the six-point rule exact for polynomials of degree
// 4 (weights sum to the reference area 1/2); quadrilaterals: 4 nodes 2 x 2
// Gauss, 8 nodes the 3 x 3 rule of gauss_3x3.
int32_t plane_rule(int32_t nnode, double* a, double* b, double* w);
