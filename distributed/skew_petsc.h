// Skew supports of a plane model on the distributed system.
#pragma once

#include <petscmat.h>

#include "distributed/dof_layout.h"
#include "model/fem_model.h"

// The module's skew step, row by row on the rank that owns the row, with
// the module's arithmetic in the module's order: the mean M of the absolute
// diagonal first; then node after node (increasing), for each skew node i
// with u, v its first two DOFs and phi its angle, every coupling of u with
// a DOF r not yet cleared becomes cs*K(r,u) + sn*K(r,v) (both triangles),
// K(u,u) becomes the turned diagonal, v is cleared (row and column zero,
// diagonal M) and the loads turn: f(u) = cs*f(u) + sn*f(v), f(v) = 0.
// load: the whole load vector on every rank, old numbering. Collective.
PetscErrorCode skew_petsc(const fem_model& m, const dof_layout& layout, Mat K, double* load);

// The mean of the absolute diagonal of K over n_eq equations. Collective.
PetscErrorCode mean_abs_diagonal_petsc(Mat K, PetscInt n_eq, double* mean);
