// What rank 0 writes, gathered from every rank.
#pragma once

#include <petscmat.h>

#include "assembly/skipped_elements.h"
#include "distributed/dof_layout.h"
#include "distributed/matrix_file.h"

// The elements that every rank skipped, as one record: the counts summed,
// the first few of all ranks in element order. Valid on rank 0. Collective.
skipped_elements gather_skipped(MPI_Comm comm, const skipped_elements& mine);

// count values of each rank as the rows of a ranks x count matrix (rank 0).
named_matrix gather_per_rank(MPI_Comm comm, const char* name, const double* values, int count);

// The distributed vector v (new numbering) as an n_eq x 1 matrix in the old
// numbering, on rank 0. Collective.
PetscErrorCode gather_vector(Vec v, const dof_layout& layout, const char* name, named_matrix* out);

// The stored entries of K as an nnz x 3 matrix of 1-based row, column (old
// numbering) and value, on rank 0. Collective.
PetscErrorCode gather_matrix(Mat K, const dof_layout& layout, const char* name, named_matrix* out);
