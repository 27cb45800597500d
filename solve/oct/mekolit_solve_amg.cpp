// The oct-file mekolit_solve_amg: the multigrid path of mekolit_solve,
// conjugate gradients preconditioned by PETSc's smoothed-aggregation
// algebraic multigrid (GAMG), with the rigid-body motions of the model as
// its near-null space.
//
//   [u, iterations, residual, converged] = mekolit_solve_amg (K, f, xy, tol, maxit)
//
// K sparse symmetric (its columns are taken as the rows of the operator),
// f n x k, xy the node coordinates (empty: no near-null space and block
// size 1), tol the relative residual |f - K*u| / |f| to reach in every load
// case, maxit the most iterations per load case. iterations is the largest
// count over the load cases, residual the largest relative residual of the
// result, converged 1 when every load case reached tol.
#include <octave/oct.h>

#include <petscksp.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "solve/rigid_body_modes.h"

namespace {

void check(PetscErrorCode code, const char* what)
{
    if (code != 0)
        error_with_id("mekolit:multigrid", "Der Mehrgitterloeser ist gescheitert (%s, PETSc-Fehler %d).", what,
                      static_cast<int>(code));
}

// PETSc lives once per process: initialized at the first call, never
// finalized (MPI cannot start twice in one process).
void ensure_petsc()
{
    PetscBool up = PETSC_FALSE;
    PetscInitialized(&up);
    if (up) return;
    check(PetscInitializeNoArguments(), "PetscInitialize");
    PetscPushErrorHandler(PetscReturnErrorHandler, nullptr);
}

// The objects of one call, destroyed on every way out.
struct amg_call {
    Mat A = nullptr;
    KSP ksp = nullptr;
    MatNullSpace near_null = nullptr;
    std::vector<Vec> modes;
    Vec b = nullptr, x = nullptr;
    ~amg_call()
    {
        if (b) VecDestroy(&b);
        if (x) VecDestroy(&x);
        for (Vec& v : modes) VecDestroy(&v);
        if (near_null) MatNullSpaceDestroy(&near_null);
        if (ksp) KSPDestroy(&ksp);
        if (A) MatDestroy(&A);
    }
};

// Orthonormal columns (modified Gram-Schmidt, twice); returns how many
// stay independent, moved to the front.
int32_t orthonormalize(std::vector<double>& q, int64_t n, int32_t count)
{
    int32_t kept = 0;
    for (int32_t k = 0; k < count; ++k) {
        double* v = q.data() + static_cast<std::size_t>(k) * n;
        double before = 0.0;
        for (int64_t i = 0; i < n; ++i) before += v[i] * v[i];
        for (int pass = 0; pass < 2; ++pass)
            for (int32_t j = 0; j < kept; ++j) {
                const double* u = q.data() + static_cast<std::size_t>(j) * n;
                double dot = 0.0;
                for (int64_t i = 0; i < n; ++i) dot += u[i] * v[i];
                for (int64_t i = 0; i < n; ++i) v[i] -= dot * u[i];
            }
        double after = 0.0;
        for (int64_t i = 0; i < n; ++i) after += v[i] * v[i];
        if (!(after > 1e-20 * before) || !(after > 0.0)) continue;
        const double scale = 1.0 / std::sqrt(after);
        double* dest = q.data() + static_cast<std::size_t>(kept) * n;
        for (int64_t i = 0; i < n; ++i) dest[i] = v[i] * scale;
        ++kept;
    }
    return kept;
}

}  // namespace

DEFUN_DLD(mekolit_solve_amg, args, ,
          "-*- texinfo -*-\n"
          "[u, iterations, residual, converged] = mekolit_solve_amg (K, f, xy, tol, maxit)\n\n"
          "The multigrid path of mekolit_solve (called by mekolit_solve;\n"
          "help mekolit_solve).")
{
    if (args.length() != 5 || !args(0).issparse() || !args(0).isreal())
        error_with_id("mekolit:badBand", "mekolit_solve_amg: K (duenn besetzt, reell), f, xy, tol und maxit erwartet.");
    const SparseMatrix K = args(0).sparse_matrix_value();
    const Matrix F = args(1).matrix_value();
    const Matrix xy = args(2).matrix_value();
    const double tol = args(3).double_value();
    const double maxit = args(4).double_value();
    const octave_idx_type n = K.rows();
    if (K.cols() != n || F.rows() != n)
        error_with_id("mekolit:badLoad", "mekolit_solve_amg: f muss %ld Zeilen haben.", static_cast<long>(n));
    if (n > static_cast<octave_idx_type>(PETSC_MAX_INT) / 2 || K.nnz() > static_cast<octave_idx_type>(PETSC_MAX_INT))
        error_with_id("mekolit:multigrid", "Das Gleichungssystem ist fuer den Mehrgitterloeser zu gross.");
    const int64_t n_node = xy.rows(), n_coord = xy.cols();
    int32_t n_dof = 1;
    if (n_node > 0 && n % n_node == 0) n_dof = static_cast<int32_t>(n / n_node);

    for (octave_idx_type k = 0; k < K.nnz(); ++k)
        if (!std::isfinite(K.data(k)))
            error_with_id("mekolit:notFinite",
                          "Die Systemmatrix enthaelt Werte, die keine endlichen Zahlen sind (NaN oder Inf).");
    ensure_petsc();
    amg_call c;
    // The operator: K's columns as rows (K is symmetric), its values read
    // where they are (PETSc only reads them), the indices in PETSc's type.
    std::vector<PetscInt> rows(static_cast<std::size_t>(n) + 1), cols(static_cast<std::size_t>(K.nnz()));
    for (octave_idx_type j = 0; j <= n; ++j) rows[static_cast<std::size_t>(j)] = static_cast<PetscInt>(K.cidx(j));
    for (octave_idx_type k = 0; k < K.nnz(); ++k) cols[static_cast<std::size_t>(k)] = static_cast<PetscInt>(K.ridx(k));
    check(MatCreateSeqAIJWithArrays(PETSC_COMM_SELF, n, n, rows.data(), cols.data(), const_cast<double*>(K.data()),
                                    &c.A),
          "MatCreateSeqAIJWithArrays");
    if (n_dof > 1) check(MatSetBlockSize(c.A, n_dof), "MatSetBlockSize");
    check(MatSetOption(c.A, MAT_SYMMETRIC, PETSC_TRUE), "MatSetOption");
    check(MatSetOption(c.A, MAT_SPD, PETSC_TRUE), "MatSetOption");

    // The near-null space: the rigid-body motions, orthonormal.
    if (n_node > 0 && n_dof * n_node == n) {
        std::vector<double> centred(static_cast<std::size_t>(n_node * n_coord));
        for (int64_t k = 0; k < n_coord; ++k) {
            double mean = 0.0;
            for (int64_t i = 0; i < n_node; ++i) mean += xy(i, k);
            mean /= static_cast<double>(n_node);
            for (int64_t i = 0; i < n_node; ++i) centred[static_cast<std::size_t>(i * n_coord + k)] = xy(i, k) - mean;
        }
        std::vector<double> q(static_cast<std::size_t>(6 * n));
        int32_t count = rigid_body_modes(centred.data(), static_cast<int32_t>(n_node), static_cast<int32_t>(n_coord),
                                         n_dof, q.data(), 6);
        count = orthonormalize(q, n, count);
        for (int32_t k = 0; k < count; ++k) {
            Vec v;
            check(VecCreateSeq(PETSC_COMM_SELF, n, &v), "VecCreateSeq");
            c.modes.push_back(v);
            PetscScalar* a;
            check(VecGetArray(v, &a), "VecGetArray");
            std::copy_n(q.data() + static_cast<std::size_t>(k) * n, n, a);
            check(VecRestoreArray(v, &a), "VecRestoreArray");
        }
        if (count > 0) {
            check(MatNullSpaceCreate(PETSC_COMM_SELF, PETSC_FALSE, count, c.modes.data(), &c.near_null),
                  "MatNullSpaceCreate");
            check(MatSetNearNullSpace(c.A, c.near_null), "MatSetNearNullSpace");
        }
    }

    check(KSPCreate(PETSC_COMM_SELF, &c.ksp), "KSPCreate");
    check(KSPSetOperators(c.ksp, c.A, c.A), "KSPSetOperators");
    check(KSPSetType(c.ksp, KSPCG), "KSPSetType");
    check(KSPSetNormType(c.ksp, KSP_NORM_UNPRECONDITIONED), "KSPSetNormType");
    const PetscInt its_max = static_cast<PetscInt>(std::min(maxit, 1e9));
    check(KSPSetTolerances(c.ksp, tol, 0.0, PETSC_DEFAULT, its_max), "KSPSetTolerances");
    PC pc;
    check(KSPGetPC(c.ksp, &pc), "KSPGetPC");
    check(PCSetType(pc, PCGAMG), "PCSetType");
    check(KSPSetFromOptions(c.ksp), "KSPSetFromOptions");  // PETSC_OPTIONS may tune it
    check(KSPSetUp(c.ksp), "KSPSetUp");

    const octave_idx_type n_case = F.cols();
    Matrix U(n, n_case, 0.0);
    check(VecCreateSeq(PETSC_COMM_SELF, n, &c.b), "VecCreateSeq");
    check(VecCreateSeq(PETSC_COMM_SELF, n, &c.x), "VecCreateSeq");
    PetscInt its_all = 0;
    bool converged = true;
    for (octave_idx_type j = 0; j < n_case; ++j) {
        PetscScalar* a;
        check(VecGetArray(c.b, &a), "VecGetArray");
        std::copy_n(F.data() + j * n, n, a);
        check(VecRestoreArray(c.b, &a), "VecRestoreArray");
        check(VecSet(c.x, 0.0), "VecSet");
        check(KSPSolve(c.ksp, c.b, c.x), "KSPSolve");
        KSPConvergedReason reason;
        PetscInt its = 0;
        check(KSPGetConvergedReason(c.ksp, &reason), "KSPGetConvergedReason");
        check(KSPGetIterationNumber(c.ksp, &its), "KSPGetIterationNumber");
        its_all = std::max(its_all, its);
        if (reason <= 0) converged = false;
        const PetscScalar* r;
        check(VecGetArrayRead(c.x, &r), "VecGetArrayRead");
        std::copy_n(r, n, U.fortran_vec() + j * n);
        check(VecRestoreArrayRead(c.x, &r), "VecRestoreArrayRead");
    }

    // The residual of the result, from K itself.
    double worst = 0.0;
    {
        const octave_idx_type* p = K.cidx();
        const octave_idx_type* ri = K.ridx();
        const double* v = K.data();
        std::vector<double> res(static_cast<std::size_t>(n));
        for (octave_idx_type j = 0; j < n_case; ++j) {
            const double* u = U.data() + j * n;
            const double* f = F.data() + j * n;
            std::copy_n(f, n, res.data());
            for (octave_idx_type col = 0; col < n; ++col)
                for (octave_idx_type k = p[col]; k < p[col + 1]; ++k) res[static_cast<std::size_t>(ri[k])] -= v[k] * u[col];
            double rr = 0.0, ff = 0.0;
            for (octave_idx_type i = 0; i < n; ++i) {
                rr += res[static_cast<std::size_t>(i)] * res[static_cast<std::size_t>(i)];
                ff += f[i] * f[i];
            }
            const double rel = ff > 0.0 ? std::sqrt(rr / ff) : std::sqrt(rr);
            if (!std::isfinite(rel)) converged = false;
            worst = std::max(worst, rel);
        }
    }

    octave_value_list out(4);
    out(0) = U;
    out(1) = static_cast<double>(its_all);
    out(2) = worst;
    out(3) = converged ? 1.0 : 0.0;
    return out;
}
