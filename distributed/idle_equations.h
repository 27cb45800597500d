// Equations without stiffness, which no solver can solve.
#pragma once

#include <vector>

#include <petscmat.h>

#include "distributed/dof_layout.h"

// The equations (1-based, old numbering, increasing) whose row of K holds
// no nonzero value, at most the first limit of them, on every rank alike.
// Collective.
PetscErrorCode idle_equations(Mat K, const dof_layout& layout, int limit, std::vector<int32_t>* idle);
