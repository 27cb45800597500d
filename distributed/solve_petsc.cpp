/*
 * Solves the system by a MUMPS factorization or by conjugate gradients with GAMG, then measures
 * the residual itself. Solver settings come first, the options database next, and the solve and
 * report last. The caller owns the returned u; everything else created here is released at the
 * end.
 */
#include "distributed/solve_petsc.h"

#include <vector>

PetscErrorCode solve_petsc(Mat K, Vec f, const dof_layout& layout, const std::string& solver, PetscReal rtol,
                           const double* modes, int32_t n_modes, Vec* u, solve_report* report)
{
    KSP ksp;
    PC pc;
    PetscFunctionBeginUser;
    PetscCall(MatCreateVecs(K, u, nullptr));
    PetscCall(KSPCreate(PetscObjectComm(reinterpret_cast<PetscObject>(K)), &ksp));
    PetscCall(KSPSetOperators(ksp, K, K));
    PetscCall(KSPGetPC(ksp, &pc));
    std::vector<Vec> basis;
    if (solver == "mumps") {
        PetscCall(KSPSetType(ksp, KSPPREONLY));
        PetscCall(PCSetType(pc, PCCHOLESKY));
        PetscCall(PCFactorSetMatSolverType(pc, MATSOLVERMUMPS));
        // null pivots detected and counted rather than taken as tiny
        PetscCall(PCFactorSetUpMatSolverType(pc));
        Mat F;
        // The factor matrix exists only after the setup call above, and the control must be set
        // before KSPSolve factorizes.
        PetscCall(PCFactorGetMatrix(pc, &F));
        PetscCall(MatMumpsSetIcntl(F, 24, 1));
    } else {
        PetscCall(KSPSetType(ksp, KSPCG));
        // Makes rtol apply to f - K u itself, the same residual that is reported below.
        PetscCall(KSPSetNormType(ksp, KSP_NORM_UNPRECONDITIONED));
        PetscCall(PCSetType(pc, PCGAMG));
        PetscCall(KSPSetTolerances(ksp, rtol, PETSC_DEFAULT, PETSC_DEFAULT, 10000));
        if (n_modes > 0) {
            const PetscInt rows = layout.row_end() - layout.row_begin();
            for (int32_t k = 0; k < n_modes; ++k) {
                Vec v;
                PetscCall(MatCreateVecs(K, &v, nullptr));
                PetscScalar* a;
                PetscCall(VecGetArray(v, &a));
                for (PetscInt r = 0; r < rows; ++r) a[r] = modes[static_cast<int64_t>(k) * rows + r];
                PetscCall(VecRestoreArray(v, &a));
                basis.push_back(v);
            }
            // an orthonormal basis, by Gram-Schmidt twice over
            for (int pass = 0; pass < 2; ++pass)
                for (std::size_t k = 0; k < basis.size(); ++k) {
                    // The second pass removes what rounding left of the earlier vectors;
                    // MatNullSpaceCreate requires orthonormal ones.
                    for (std::size_t j = 0; j < k; ++j) {
                        PetscScalar dot;
                        PetscCall(VecDot(basis[k], basis[j], &dot));
                        PetscCall(VecAXPY(basis[k], -dot, basis[j]));
                    }
                    PetscReal norm;
                    PetscCall(VecNorm(basis[k], NORM_2, &norm));
                    if (norm > 0.0) PetscCall(VecScale(basis[k], 1.0 / norm));
                }
            MatNullSpace space;
            PetscCall(MatNullSpaceCreate(PetscObjectComm(reinterpret_cast<PetscObject>(K)), PETSC_FALSE,
                                         static_cast<PetscInt>(basis.size()), basis.data(), &space));
            PetscCall(MatSetNearNullSpace(K, space));
            // Drops only this reference, as K keeps its own.
            PetscCall(MatNullSpaceDestroy(&space));
        }
    }
    PetscCall(KSPSetFromOptions(ksp));
    PetscCall(KSPSolve(ksp, f, *u));
    PetscCall(KSPGetConvergedReason(ksp, &report->reason));
    PetscCall(KSPGetIterationNumber(ksp, &report->iterations));
    // Read only after a successful solve; otherwise null_pivots keeps its earlier value.
    if (solver == "mumps" && report->reason > 0) {
        Mat F;
        PetscInt null_pivots = 0;
        PetscCall(PCFactorGetMatrix(pc, &F));
        PetscCall(MatMumpsGetInfog(F, 28, &null_pivots));
        report->null_pivots = null_pivots;
    }
    Vec r;
    PetscCall(VecDuplicate(f, &r));
    PetscCall(MatMult(K, *u, r));
    // Forms r = f - r, where r held K u, so the residual does not rest on the solver's own
    // estimate.
    PetscCall(VecAYPX(r, -1.0, f));
    PetscCall(VecNorm(r, NORM_2, &report->residual));
    PetscCall(VecNorm(f, NORM_2, &report->load_norm));
    PetscCall(VecDestroy(&r));
    for (Vec& v : basis) PetscCall(VecDestroy(&v));
    PetscCall(KSPDestroy(&ksp));
    PetscFunctionReturn(0);
}
