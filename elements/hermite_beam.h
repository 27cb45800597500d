// Pieces of the two-node line beam that its stiffness routines (codes 15,
// 17, 10015) and its consistent mass matrix share. The beam's DOFs are
// (w1, phi1, w2, phi2), phi = dw/dx; its matrices are 4 x 4, row-major,
// all 16 entries.
#pragma once

#include <cstdint>

// x2 - x1: the first coordinate of element e's local node 2 less that of
// its local node 1. e is 1-based; xy and km are the model arrays with their
// strides n_coord and n_enode, as for the element routines.
double beam_span(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord);

// M = f*Mpattern, all 16 entries; Mpattern is that of the cubic shape
// functions, the integral of N^T*N along the element times 420/L.
void beam_pattern_matrix(double L, double f, double* M);

// The beam's matrices and vectors are first formed with the slope taken
// from local node 1 towards local node 2. Where node 1 lies at the larger x
// (span < 0) that slope is -dw/dx; these turn it into dw/dx: M becomes
// T*M*T and v becomes T*v, T = diag(1, -1, 1, -1), by exact negation of the
// entries that couple a slope with a deflection (resp. of v[1] and v[3]).
void beam_matrix_to_global_slope(double* M);
void beam_vector_to_global_slope(double* v);
