// The graph partition of a model's nodes over the ranks of comm.
#pragma once

#include <petscmat.h>

#include "distributed/dof_layout.h"
#include "model/fem_model.h"

// Partitions the node graph of m (two nodes adjacent when an element with a
// routine uses both) with MatPartitioning (PT-Scotch unless the options
// name another type) and fills layout: the nodes of each part numbered in
// their old order. Each rank hands the partitioner the adjacency of one
// block of consecutive old nodes. On one rank the numbering stays as it is.
// derived is the type of elements whose code is 0. Collective.
PetscErrorCode partition_nodes(MPI_Comm comm, const fem_model& m, int32_t derived, dof_layout* layout);

// The nodes of element e (0-based) that its type uses (none without a
// routine), as 1-based numbers from km, and their count.
int32_t element_nodes(const fem_model& m, int32_t e, int32_t derived, const int32_t** nodes, int32_t* ndof);
