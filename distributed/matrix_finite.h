// Whether every stored value of the distributed matrix is a finite number.
#pragma once

#include <petscmat.h>

// *finite: true on every rank alike when no stored value of K (this rank's
// rows, then all ranks) is NaN or Inf. Collective.
PetscErrorCode matrix_finite(Mat K, bool* finite);
