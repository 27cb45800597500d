// Shape functions of the solid elements at a point of their reference
// solid, in gmsh's local node order. Each fills N[k] and the derivatives
// dN[3*k + c] of node k with respect to the natural coordinate c.
//
// Tetrahedra: natural coordinates (r, s, t), r, s, t >= 0, r + s + t <= 1;
// volume coordinates L0 = 1 - r - s - t, L1 = r, L2 = s, L3 = t. Corners
// 0 (0,0,0), 1 (1,0,0), 2 (0,1,0), 3 (0,0,1); the ten-node tetrahedron
// adds the mid-edge nodes 4 (0-1), 5 (1-2), 6 (2-0), 7 (3-0), 8 (3-2),
// 9 (3-1).
//
// Hexahedra: natural coordinates (a, b, c) in the cube [-1, 1]^3. Corners
// 0 (-,-,-), 1 (+,-,-), 2 (+,+,-), 3 (-,+,-), 4 (-,-,+), 5 (+,-,+),
// 6 (+,+,+), 7 (-,+,+); the twenty-node hexahedron (serendipity) adds the
// mid-edge nodes 8 (0-1), 9 (0-3), 10 (0-4), 11 (1-2), 12 (1-5), 13 (2-3),
// 14 (2-6), 15 (3-7), 16 (4-5), 17 (4-7), 18 (5-6), 19 (6-7).
//
//            3 ---13--- 2        7 ---19--- 6
//   c = -1:  9          11       17         18    c = +1  (10, 12, 14, 15
//            0 --- 8--- 1        4 ---16--- 5      on the edges between)
#pragma once

// Natural coordinates of the local nodes.
extern const double tet10_node_coords[10][3];
extern const double hex20_node_coords[20][3];

void tet4_shape(const double p[3], double N[4], double dN[12]);
void tet10_shape(const double p[3], double N[10], double dN[30]);
void hex8_shape(const double p[3], double N[8], double dN[24]);
void hex20_shape(const double p[3], double N[20], double dN[60]);
