// The motion that the stiffness of a singular distributed system leaves
// free, found as mekolit_solve finds it: three steps of inverse iteration
// on K plus 1e-13 times its diagonal, started from the toolbox's start
// vector, so that the message names the nodes that move most.
#pragma once

#include <vector>

#include <petscmat.h>

#include "distributed/dof_layout.h"

// x: n_eq values in the old numbering, on every rank alike, the motion
// scaled to a largest entry of 1; empty when the shifted matrix cannot be
// factored or the iteration gives no motion. Collective.
PetscErrorCode mechanism_motion(Mat K, const dof_layout& layout, std::vector<double>* x);
