// The distributed stiffness matrix and the load vector of a model.
#pragma once

#include <vector>

#include <petscmat.h>

#include "assembly/skipped_elements.h"
#include "distributed/dof_layout.h"
#include "model/fem_model.h"

// The elements this rank computes: those whose first node it owns (an
// element without nodes falls to rank 0), in increasing order.
std::vector<int32_t> rank_elements(const fem_model& m, const dof_layout& layout);

// Creates K (MATMPIAIJ in the new numbering, block size n_dof) preallocated
// exactly for the pairs of representatives that the elements with a routine
// couple, with every diagonal stored, and adds into it the elements of this
// rank through the module's dispatch and scatter, onto representatives;
// adds their element vectors into load (n_eq doubles in the old numbering,
// this rank's share only: the caller sums the shares). Elements that add
// nothing are noted in skipped. derived is the type of elements whose code
// is 0. Collective; K is assembled on return.
PetscErrorCode assemble_petsc(MPI_Comm comm, const fem_model& m, const dof_layout& layout, int32_t derived,
                              const std::vector<int32_t>& elements, double* load, skipped_elements* skipped,
                              Mat* K);
