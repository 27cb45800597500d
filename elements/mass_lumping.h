// Diagonal (lumped) forms of an element's consistent mass matrix that keep
// its total mass, shared by the mass routines (contract in element_table.h).
// Both work in place on an m x m row-major matrix and leave a diagonal one.
#pragma once

#include <cstdint>

// Row sums: each diagonal entry becomes the sum of its row, every other
// entry 0. For elements with linear shape functions, whose rows sum to
// positive masses (bars, the constant-strain triangle).
void lump_row_sums(double* mass, int32_t m);

// Diagonal scaling: for each DOF direction a (DOF a of each of the nnode
// nodes, ndof per node), the diagonal entries of that direction are scaled
// so that they sum to the direction's total mass (the sum of every entry
// coupling two DOFs of direction a); every other entry becomes 0. For
// elements whose DOFs are all translations and whose row sums are negative
// at the corners (quadratic continua). A direction whose diagonal sums to 0
// keeps zeros.
void lump_diagonal_scaling(double* mass, int32_t ndof, int32_t nnode);
