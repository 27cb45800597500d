// The consistent mass of a member bent in one plane, shared by the frames'
// mass routines: deflection w and rotation theta at both ends, DOFs (w1,
// theta1, w2, theta2) with theta = sign*dw/dx (sign +1 or -1), cubic shape
// functions. Translation: mu*L/420 times the pattern (156, 22L, 54, -13L;
// 4L^2, 13L, -3L^2; ...); rotary inertia of the section, rot = mu*I/A per
// unit length: rot/(30L) times (36, 3L, -36, 3L; 4L^2, -3L, -L^2; ...).
// Writes the 4 x 4 block, both triangles, into M at rows and columns dof[0..3]
// of a matrix with row length m, adding to what is there.
#pragma once

#include <cstdint>

void add_bending_mass(double L, double mu, double rot, double sign, const int32_t dof[4], int32_t m, double* M);
