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
//
// PETSc runs in a child process (solve/oct/child_solve.h), started, used
// and finalized there for each call: Ctrl-C ends the call at once with
// Octave's interrupt, in the set-up of the multigrid as between its
// iterations; a lack of memory ends it with mekolit:memory, and whatever
// PETSc held goes with the child. Octave's process never starts MPI.
#include <octave/oct.h>

#include <petscksp.h>

#include <ftw.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <cmath>
#include <vector>

#include "solve/oct/child_solve.h"
#include "solve/rigid_body_modes.h"

namespace {

// A PETSc error in the child: its code and the call that gave it.
struct petsc_failure {
    PetscErrorCode code;
    const char* what;
};

void check(PetscErrorCode code, const char* what)
{
    if (code != 0) throw petsc_failure{code, what};
}

// PETSc's memory, through the C library, with a note when some of it could
// not be had: what tells a lack of memory from PETSc's other errors, whose
// codes after a failed allocation vary.
bool memory_short = false;

PetscErrorCode child_malloc(size_t bytes, PetscBool clear, int, const char[], const char[], void** at)
{
    *at = clear ? std::calloc(1, bytes ? bytes : 1) : std::malloc(bytes ? bytes : 1);
    if (*at) return 0;
    memory_short = true;
    return PETSC_ERR_MEM;
}

PetscErrorCode child_free(void* at, int, const char[], const char[])
{
    std::free(at);
    return 0;
}

PetscErrorCode child_realloc(size_t bytes, int, const char[], const char[], void** at)
{
    void* moved = std::realloc(*at, bytes ? bytes : 1);
    if (!moved) {
        memory_short = true;
        return PETSC_ERR_MEM;
    }
    *at = moved;
    return 0;
}

// PETSc (and MPI, alone) in the child; its session files in a directory of
// their own, which the caller removes.
void start_petsc(const std::string& session_dir)
{
    if (!session_dir.empty()) setenv("OMPI_MCA_orte_tmpdir_base", session_dir.c_str(), 1);
    PetscMallocSet(child_malloc, child_free, child_realloc);
    check(PetscInitializeNoArguments(), "PetscInitialize");
    PetscPushErrorHandler(PetscReturnErrorHandler, nullptr);
}

// Removes a directory and everything in it.
void remove_tree(const char* path)
{
    nftw(
        path, [](const char* at, const struct stat*, int, struct FTW*) { return std::remove(at); }, 16,
        FTW_DEPTH | FTW_PHYS);
}

// What the child writes first: the counts, the residual, and a PETSc error
// (code 0: none) with the call that gave it.
struct amg_header {
    double iterations, residual, converged, code;
    char what[48];
};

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

// The multigrid set up and run on every load case (in the child): u into
// U, the counts into head; a PETSc error thrown as petsc_failure.
void petsc_solve(const SparseMatrix& K, const Matrix& F, const Matrix& xy, double tol, double maxit, int32_t n_dof,
                 std::vector<double>& U, amg_header& head)
{
    const octave_idx_type n = K.rows();
    const int64_t n_node = xy.rows(), n_coord = xy.cols();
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
    U.assign(static_cast<std::size_t>(n * n_case), 0.0);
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
        std::copy_n(r, n, U.data() + j * n);
        check(VecRestoreArrayRead(c.x, &r), "VecRestoreArrayRead");
    }

    head.iterations = static_cast<double>(its_all);
    head.converged = converged ? 1.0 : 0.0;
}

// The work of the child: PETSc started, the solve, PETSc finalized, the
// residual from K; then the header and u (n x n_case).
int amg_work(child_output& out, const SparseMatrix& K, const Matrix& F, const Matrix& xy, double tol, double maxit,
             int32_t n_dof, const std::string& session_dir)
{
    const octave_idx_type n = K.rows();
    amg_header head{};
    std::vector<double> U;
    try {
        start_petsc(session_dir);
        petsc_solve(K, F, xy, tol, maxit, n_dof, U, head);
        PetscFinalize();
    } catch (const petsc_failure& failure) {
        if (memory_short || failure.code == PETSC_ERR_MEM) return child_memory;
        head.code = failure.code;
        std::strncpy(head.what, failure.what, sizeof head.what - 1);
        return out.put(&head, sizeof head) ? child_done : child_memory;
    }

    // The residual of the result, from K itself.
    const octave_idx_type n_case = F.cols();
    bool converged = head.converged == 1.0;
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

    head.residual = worst;
    head.converged = converged ? 1.0 : 0.0;
    const bool ok = out.put(&head, sizeof head) && out.put(U.data(), U.size() * sizeof(double));
    return ok ? child_done : child_memory;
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
    const int64_t n_node = xy.rows();
    int32_t n_dof = 1;
    if (n_node > 0 && n % n_node == 0) n_dof = static_cast<int32_t>(n / n_node);

    for (octave_idx_type k = 0; k < K.nnz(); ++k)
        if (!std::isfinite(K.data(k)))
            error_with_id("mekolit:notFinite",
                          "Die Systemmatrix enthaelt Werte, die keine endlichen Zahlen sind (NaN oder Inf).");
    // The session files of MPI in the child: a directory of the call's own,
    // removed whatever ended the child.
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : P_tmpdir) + "/mekolit-amg-XXXXXX";
    std::vector<char> dir(pattern.begin(), pattern.end());
    dir.push_back('\0');
    const bool made = mkdtemp(dir.data()) != nullptr;
    struct remove_dir {
        const char* path;
        ~remove_dir()
        {
            if (path) remove_tree(path);
        }
    } cleanup{made ? dir.data() : nullptr};
    const std::string session_dir(made ? dir.data() : "");

    child_run run;
    run.start_process([&](child_output& o) { return amg_work(o, K, F, xy, tol, maxit, n_dof, session_dir); });
    amg_header head;
    if (!run.read(&head, sizeof head))
        error_with_id("mekolit:multigrid", "Der Mehrgitterloeser hat kein Ergebnis geliefert.");
    if (head.code != 0.0)
        error_with_id("mekolit:multigrid", "Der Mehrgitterloeser ist gescheitert (%s, PETSc-Fehler %d).", head.what,
                      static_cast<int>(head.code));
    const octave_idx_type n_case = F.cols();
    Matrix U(n, n_case);
    if (!run.read(U.fortran_vec(), static_cast<std::size_t>(n * n_case) * sizeof(double)))
        error_with_id("mekolit:multigrid", "Der Mehrgitterloeser hat kein vollstaendiges Ergebnis geliefert.");
    octave_value_list out(4);
    out(0) = U;
    out(1) = head.iterations;
    out(2) = head.residual;
    out(3) = head.converged;
    return out;
}
