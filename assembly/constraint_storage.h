// The constraint steps (impose_constraints.h, constrain_mass.h and the
// steps they call) are written once, over a Storage of the assembled
// symmetric matrix; band_storage.h and sparse/csc_storage.h are the two.
// A Storage is a small view, passed by value or const reference, with
//
//   int32_t size() const                  the equations, n_node*n_dof
//   double& diagonal(int32_t g) const     the entry (g, g), stored always
//   double coupling(int32_t r, int32_t s) const
//                                         the entry (r, s), r < s, of a pair
//                                         the storage holds (the u, v of a
//                                         skew node)
//   void release(int32_t k, Moved moved) const
//                                         calls moved(j, K(j, k)) once for
//                                         every other DOF j that k couples
//                                         with, then clears row and column k
//                                         but the diagonal
//   void turn_skew_pair(int32_t u, int32_t v, double cs, double sn) const
//                                         the couplings of u with every DOF
//                                         but u and v become
//                                         cs*K(r, u) + sn*K(r, v) (in both
//                                         triangles), those of v are cleared,
//                                         and (u, v) too
//
// A storage decides which couplings it visits: the band every position of
// its width, zeros included, the compressed columns the entries of their
// pattern not yet cleared. Inside each step the arithmetic and its order
// are the same for every storage, so a value the storages both hold gets
// the same bits.
#pragma once
