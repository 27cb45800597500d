// End forces of a straight two-node member from its nodal forces in global
// axes, shared by the line elements' result routines.
#pragma once

#include <cstdint>

// Turns elem_force (2*nd values, global axes, node-major) into local member
// axes: at each node every group of three values (translations, then the
// rotations of a space member) is multiplied by R (3 x 3, rows = the local
// axes); with nd below 3 only the first nd rows and columns of R count.
// Keeps the first nv local values of each node: end_forces gets node 1's nv
// values, then node 2's. *axial becomes the normal force at the middle,
// (N2 - N1)/2 with N the first local value of a node, tension positive.
void member_end_forces(const double* elem_force, int32_t nd, const double R[3][3], int32_t nv,
                       double* end_forces, double* axial);
