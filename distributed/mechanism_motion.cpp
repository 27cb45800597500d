/*
 * Factors a copy of K with a slightly enlarged diagonal and lets inverse_iteration call that
 * factorization through apply, to find a motion that K hardly resists. The iteration works on full
 * vectors in the old numbering, alike on every rank, while the solves run on distributed vectors
 * in the new one; solve_old and to_old translate between them. The result stays empty when the
 * first solve fails or the iteration returns no positive value.
 */
#include "distributed/mechanism_motion.h"

#include <petscksp.h>

#include <cmath>

#include "solve/inverse_iteration.h"

namespace {

// Carries everything apply needs through its untyped context. status keeps the first PETSc error,
// since the callback itself returns nothing.
struct shifted_solve {
    KSP ksp;
    Vec b, x;
    VecScatter to_all;
    Vec all;
    const dof_layout* layout;
    PetscErrorCode status;
};

// The distributed vector v on every rank, in the old numbering.
PetscErrorCode to_old(shifted_solve* s, Vec v, double* out)
{
    PetscFunctionBeginUser;
    PetscCall(VecScatterBegin(s->to_all, v, s->all, INSERT_VALUES, SCATTER_FORWARD));
    PetscCall(VecScatterEnd(s->to_all, v, s->all, INSERT_VALUES, SCATTER_FORWARD));
    const PetscScalar* a;
    PetscCall(VecGetArrayRead(s->all, &a));
    for (int32_t g = 0; g < s->layout->n_eq; ++g) out[g] = a[s->layout->new_dof(g)];
    PetscCall(VecRestoreArrayRead(s->all, &a));
    PetscFunctionReturn(0);
}

// Each rank fills only its own part, at local positions: with row_begin 6, new DOF 8 goes to a[2].
// The solve is collective, so all ranks must make the same calls.
PetscErrorCode solve_old(shifted_solve* s, const double* b, double* x)
{
    PetscFunctionBeginUser;
    PetscScalar* a;
    PetscCall(VecGetArray(s->b, &a));
    for (int32_t g = 0; g < s->layout->n_eq; ++g)
        if (s->layout->owns(s->layout->new_dof(g))) a[s->layout->new_dof(g) - s->layout->row_begin()] = b[g];
    PetscCall(VecRestoreArray(s->b, &a));
    PetscCall(KSPSolve(s->ksp, s->b, s->x));
    PetscCall(to_old(s, s->x, x));
    PetscFunctionReturn(0);
}

// After an error further solves are skipped and x is left as it was, so status has to be checked
// once the iteration returns.
void apply(void* context, double* b, double* x)
{
    shifted_solve* s = static_cast<shifted_solve*>(context);
    if (s->status == 0) s->status = solve_old(s, b, x);
}

}  // namespace

PetscErrorCode mechanism_motion(Mat K, const dof_layout& layout, std::vector<double>* x)
{
    PetscFunctionBeginUser;
    x->clear();
    const int32_t n = layout.n_eq;
    shifted_solve s = {};
    s.layout = &layout;
    Mat Ks;
    Vec d;
    PetscCall(MatCreateVecs(K, &d, &s.b));
    PetscCall(VecDuplicate(s.b, &s.x));
    PetscCall(MatGetDiagonal(K, d));
    // Built from d but used for s.x as well, which works because both are spread over the ranks
    // alike.
    PetscCall(VecScatterCreateToAll(d, &s.to_all, &s.all));
    std::vector<double> diagonal(n), root(n), y(n), w(n), work(n), motion(n);
    PetscCall(to_old(&s, d, diagonal.data()));
    // A diagonal entry that is zero or negative gets 1 in place of a root: 4 gives 2, 0 gives 1.
    for (int32_t g = 0; g < n; ++g) root[g] = diagonal[g] > 0.0 ? std::sqrt(diagonal[g]) : 1.0;
    PetscCall(MatDuplicate(K, MAT_COPY_VALUES, &Ks));
    // d turns from the diagonal into the shift here, so its values had to be copied out before.
    // The shift is relative: an entry of 2e5 grows by 2e-8.
    PetscCall(VecScale(d, 1e-13));
    PetscCall(MatDiagonalSet(Ks, d, ADD_VALUES));
    PetscCall(KSPCreate(PetscObjectComm(reinterpret_cast<PetscObject>(K)), &s.ksp));
    PetscCall(KSPSetOperators(s.ksp, Ks, Ks));
    // No Krylov iteration: each solve is one application of the Cholesky factors.
    PetscCall(KSPSetType(s.ksp, KSPPREONLY));
    PC pc;
    PetscCall(KSPGetPC(s.ksp, &pc));
    PetscCall(PCSetType(pc, PCCHOLESKY));
    PetscCall(PCFactorSetMatSolverType(pc, MATSOLVERMUMPS));
    // A factorization that breaks down then shows as a reason that is not positive, instead of
    // ending the call with an error.
    PetscCall(KSPSetErrorIfNotConverged(s.ksp, PETSC_FALSE));
    inverse_iteration_first(root.data(), n, y.data());
    // This first solve also triggers the factorization, so the reason read next tells whether the
    // factors can be used.
    PetscCall(solve_old(&s, y.data(), w.data()));
    KSPConvergedReason reason;
    PetscCall(KSPGetConvergedReason(s.ksp, &reason));
    if (reason > 0) {
        const double mu = inverse_iteration(apply, &s, root.data(), n, 3, w.data(), work.data(), motion.data());
        PetscCall(s.status);
        if (mu > 0.0) x->swap(motion);
    }
    PetscCall(KSPDestroy(&s.ksp));
    PetscCall(MatDestroy(&Ks));
    PetscCall(VecScatterDestroy(&s.to_all));
    PetscCall(VecDestroy(&s.all));
    PetscCall(VecDestroy(&s.x));
    PetscCall(VecDestroy(&s.b));
    PetscCall(VecDestroy(&d));
    PetscFunctionReturn(0);
}
