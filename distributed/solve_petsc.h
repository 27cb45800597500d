// The solve of the constrained distributed system.
#pragma once

#include <string>

#include <petscksp.h>

#include "distributed/dof_layout.h"

struct solve_report {
    PetscInt iterations = 0;
    PetscReal residual = 0.0;        // ||f - K u||, unpreconditioned
    PetscReal load_norm = 0.0;       // ||f||
    KSPConvergedReason reason = KSP_CONVERGED_ITERATING;
    PetscInt null_pivots = 0;        // MUMPS: pivots found zero (a singular system)
};

// Solves K u = f. solver "cg": conjugate gradients with GAMG, the columns of
// modes (n_modes columns of this rank's rows, column-major, as
// near_null_modes forms them) as its near-null space when n_modes > 0; "mumps": a direct factorization
// by MUMPS (Cholesky). rtol is the relative tolerance of CG; the options
// database (-ksp_*, -pc_*, ...) has the last word. u is created here.
// Collective.
PetscErrorCode solve_petsc(Mat K, Vec f, const dof_layout& layout, const std::string& solver, PetscReal rtol,
                           const double* modes, int32_t n_modes, Vec* u, solve_report* report);
