// The module's constraint steps on the distributed system, in the module's
// order and with its semantics: loads and springs of tied DOFs onto their
// representatives; a support wins over a prescribed value; no spring on a
// prescribed DOF; skew supports of plane models (their mean taken before the
// first); prescribed values, supports and tied DOFs eliminated with the mean
// absolute diagonal taken after the skew supports; springs last.
#pragma once

#include <petscmat.h>

#include "distributed/dof_layout.h"
#include "model/fem_model.h"

// K: the assembled system (new numbering), constrained in place. load: the whole load vector, old
// numbering, on every rank alike; changed in place on every rank alike.
// m.pu and m.sc are changed as by the module's steps. Collective.
PetscErrorCode constrain_petsc(MPI_Comm comm, fem_model& m, const dof_layout& layout, Mat* K, double* load);
