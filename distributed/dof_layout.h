// How the DOFs of a model are spread over the ranks. The nodes are numbered
// anew so that each rank's nodes are consecutive; a DOF keeps its place in
// its node (node-major in the new numbering, as in the old), so the rows of
// a rank are consecutive too. Every rank holds the whole numbering.
#pragma once

#include <cstdint>
#include <vector>

#include <petscsys.h>

struct dof_layout {
    int32_t n_node = 0;
    int32_t n_dof = 0;
    int32_t n_eq = 0;
    std::vector<int32_t> new_node;    // n_node: new number (0-based) of old node i
    std::vector<int32_t> node_owner;  // n_node: rank that owns old node i
    std::vector<int32_t> first_node;  // ranks+1: new nodes of rank r are first_node[r] .. first_node[r+1]-1
    int32_t rank = 0;

    PetscInt new_dof(int32_t g) const { return static_cast<PetscInt>(new_node[g / n_dof]) * n_dof + g % n_dof; }
    PetscInt row_begin() const { return static_cast<PetscInt>(first_node[rank]) * n_dof; }
    PetscInt row_end() const { return static_cast<PetscInt>(first_node[rank + 1]) * n_dof; }
    bool owns(PetscInt row) const { return row >= row_begin() && row < row_end(); }
};
