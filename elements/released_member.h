// The shape functions of a frame member with end releases, shared by the
// released frames' mass (codes 22, 24, 123, 125) and geometric stiffness:
// each released end rotation is expressed by the member's other DOFs as
// the static condensation of its bending (and torsion) stiffness does, a
// function of the member's length alone, and a matrix A of the unreleased
// member (global axes, row-major, both triangles) becomes Tg^T*A*Tg, so
// the released rotation carries none of it. Symmetric to the last bit.
#pragma once

#include <cstdint>

// Plane member (DOFs u, w, phi per node, m = 6) of length L along (cx, cy);
// released[2] and released[5] release the end rotations.
void plane_released_transform(double L, double cx, double cy, const bool released[6], double* A);

// Space member (u, v, w, theta_x, theta_y, theta_z per node, m = 12) of
// length L with local axes R (rows ex, ey, ez); released[3..5] and
// released[9..11] release torsion and the two bending rotations.
void space_released_transform(double L, const double R[3][3], const bool released[12], double* A);
