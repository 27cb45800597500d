// The smallest eigenvalue of a symmetric positive-definite matrix K scaled
// to a unit diagonal, S = D^-1/2 K D^-1/2, estimated from a factorization of
// K by inverse iteration, and its vector: what tells a mechanism (a motion
// without strain, an eigenvalue at rounding level) from a sound but
// ill-conditioned structure.
//
// The estimate mu = 1/|S^-1 y| for a unit y lies above the smallest
// eigenvalue and comes down to it at every step, the faster the further
// that eigenvalue lies below the next one; for a mechanism (an eigenvalue
// at rounding level under physical ones) two steps find both.
#pragma once

#include <cstdint>

// x = K^-1 b for one column b of n entries (b may be overwritten).
using inverse_apply = void (*)(void* context, double* b, double* x);

// The start vector of the iteration, entry i of n before scaling: both
// signs, spread over (-0.5, 0.5), so that no mode lies orthogonal to it by a
// symmetry of the mesh. The same sequence as the toolbox's own iteration.
double inverse_iteration_start(int64_t i);

// Fills y (n entries) with D^1/2 times the unit start vector: the first
// right-hand side, which a caller may solve together with its load cases.
void inverse_iteration_first(const double* root, int64_t n, double* y);

// Runs the iteration on from w = K^-1 y of the first right-hand side, for
// n_step steps in all (at least 1, the first already solved): root holds
// D^1/2 (n entries), work n doubles of scratch. Writes the free motion,
// D^-1/2 times the unit vector of S scaled to a largest entry of 1, into
// x, and returns mu (0 when a solve gave a vector of zero or not finite
// length).
double inverse_iteration(inverse_apply apply, void* context, const double* root, int64_t n, int32_t n_step,
                         double* w, double* work, double* x);
