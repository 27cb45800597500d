// The oct-file mekolit_solve_chol: the direct path of mekolit_solve for a
// sparse symmetric matrix, one sparse Cholesky factorization (CHOLMOD, the
// library Octave's own backslash uses) held once, for the load cases and
// for the estimate of the smallest eigenvalue that tells a mechanism.
//
//   [u, status, mu, x] = mekolit_solve_chol (K, f, n_iter)
//
// K is taken as it is, no copy: only its upper triangle is read (status 2,
// nothing solved, when the matrix is not symmetric). status 1: u solves
// K*u = f column by column; mu estimates the smallest eigenvalue of the
// diagonally scaled matrix S = D^-1/2 K D^-1/2 (D the diagonal of K) by
// n_iter steps of inverse iteration, the first one solved with the load
// cases; x is its motion in displacements, D^-1/2 times the vector of S,
// scaled to a largest entry of 1.
// The estimate lies above the smallest eigenvalue (1/|S^-1 y| for a unit y)
// and comes down to it, quickly for an eigenvalue far below the others.
// status 0: the factorization met a pivot that is not positive (K is not
// positive definite); u, mu and x are empty.
#include <octave/oct.h>

#include <suitesparse/cholmod.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "solve/inverse_iteration.h"

namespace {

// True when the sparse matrix equals its transpose (pattern and values,
// columns sorted as Octave keeps them).
bool is_symmetric(const SparseMatrix& K)
{
    const octave_idx_type n = K.cols();
    const octave_idx_type* p = K.cidx();
    const octave_idx_type* r = K.ridx();
    const double* v = K.data();
    for (octave_idx_type j = 0; j < n; ++j) {
        for (octave_idx_type k = p[j]; k < p[j + 1]; ++k) {
            const octave_idx_type i = r[k];
            if (i == j) continue;
            const octave_idx_type* first = r + p[i];
            const octave_idx_type* last = r + p[i + 1];
            const octave_idx_type* hit = std::lower_bound(first, last, j);
            if (hit == last || *hit != j) {
                if (v[k] != 0.0) return false;
                continue;
            }
            if (v[hit - r] != v[k]) return false;
        }
    }
    return true;
}

struct cholmod_session {
    cholmod_common common;
    cholmod_factor* factor = nullptr;
    cholmod_dense* y_work = nullptr;
    cholmod_dense* e_work = nullptr;
    cholmod_session()
    {
        cholmod_l_start(&common);
        common.print = 0;
        common.final_ll = 1;
    }
    ~cholmod_session()
    {
        if (y_work) cholmod_l_free_dense(&y_work, &common);
        if (e_work) cholmod_l_free_dense(&e_work, &common);
        if (factor) cholmod_l_free_factor(&factor, &common);
        cholmod_l_finish(&common);
    }
    // x = K \ b for the n x ncol matrix b, written into the memory of x.
    void solve(double* b, double* x, octave_idx_type n, octave_idx_type ncol)
    {
        cholmod_dense rhs = dense_view(b, n, ncol);
        cholmod_dense out = dense_view(x, n, ncol);
        cholmod_dense* handle = &out;
        const int ok =
            cholmod_l_solve2(CHOLMOD_A, factor, &rhs, nullptr, &handle, nullptr, &y_work, &e_work, &common);
        if (!ok) error_with_id("mekolit:memory", "Nicht genuegend Speicher fuer die Loesung des Gleichungssystems.");
        if (handle != &out) {  // a result in memory of its own: copied over
            std::copy_n(static_cast<const double*>(handle->x), n * ncol, x);
            cholmod_l_free_dense(&handle, &common);
        }
    }
    static cholmod_dense dense_view(double* data, octave_idx_type n, octave_idx_type ncol)
    {
        cholmod_dense d;
        d.nrow = static_cast<size_t>(n);
        d.ncol = static_cast<size_t>(ncol);
        d.nzmax = static_cast<size_t>(n * ncol);
        d.d = static_cast<size_t>(n);
        d.x = data;
        d.z = nullptr;
        d.xtype = CHOLMOD_REAL;
        d.dtype = CHOLMOD_DOUBLE;
        return d;
    }
};

}  // namespace

DEFUN_DLD(mekolit_solve_chol, args, ,
          "-*- texinfo -*-\n"
          "[u, status, mu, x] = mekolit_solve_chol (K, f, n_iter)\n\n"
          "The direct path of mekolit_solve for a sparse symmetric K (called by\n"
          "mekolit_solve; help mekolit_solve).")
{
    if (args.length() != 3 || !args(0).issparse() || !args(0).isreal() || !args(1).isreal()
        || !(args(1).isnumeric() || args(1).islogical()))
        error_with_id("mekolit:badBand", "mekolit_solve_chol: K (duenn besetzt, reell), f und n_iter erwartet.");
    const SparseMatrix K = args(0).sparse_matrix_value();
    Matrix F = args(1).matrix_value();
    if (!args(2).is_real_scalar() || !std::isfinite(args(2).double_value()))
        error_with_id("mekolit:badBand", "mekolit_solve_chol: n_iter ist eine endliche reelle Zahl.");
    const int n_iter = static_cast<int>(std::max(1.0, std::min(1000.0, args(2).double_value())));
    const octave_idx_type n = K.rows();
    if (K.cols() != n || F.rows() != n)
        error_with_id("mekolit:badLoad", "mekolit_solve_chol: K muss quadratisch sein und f %ld Zeilen haben.",
                      static_cast<long>(n));
    const octave_idx_type n_case = F.cols();
    octave_value_list out(4);
    for (octave_idx_type k = 0; k < K.nnz(); ++k)
        if (!std::isfinite(K.data(k)))
            error_with_id("mekolit:notFinite",
                          "Die Systemmatrix enthaelt Werte, die keine endlichen Zahlen sind (NaN oder Inf).");
    if (!is_symmetric(K)) {
        out(0) = Matrix();
        out(1) = 2.0;
        out(2) = Matrix();
        out(3) = Matrix();
        return out;
    }

    cholmod_session s;
    cholmod_sparse A;
    A.nrow = static_cast<size_t>(n);
    A.ncol = static_cast<size_t>(n);
    A.nzmax = static_cast<size_t>(K.nnz());
    A.p = const_cast<octave_idx_type*>(K.cidx());
    A.i = const_cast<octave_idx_type*>(K.ridx());
    A.nz = nullptr;
    A.x = const_cast<double*>(K.data());
    A.z = nullptr;
    A.stype = 1;  // the upper triangle
    A.itype = CHOLMOD_LONG;
    A.xtype = CHOLMOD_REAL;
    A.dtype = CHOLMOD_DOUBLE;
    A.sorted = 1;
    A.packed = 1;

    s.factor = cholmod_l_analyze(&A, &s.common);
    if (!s.factor) error_with_id("mekolit:memory", "Nicht genuegend Speicher fuer die Zerlegung der Systemmatrix.");
    cholmod_l_factorize(&A, s.factor, &s.common);
    if (s.common.status == CHOLMOD_OUT_OF_MEMORY)
        error_with_id("mekolit:memory", "Nicht genuegend Speicher fuer die Zerlegung der Systemmatrix.");
    if (s.common.status == CHOLMOD_NOT_POSDEF || s.factor->minor < static_cast<size_t>(n)) {
        out(0) = Matrix();
        out(1) = 0.0;
        out(2) = Matrix();
        out(3) = Matrix();
        return out;
    }

    // The scaling D^1/2 of the eigenvalue estimate.
    std::vector<double> root(static_cast<std::size_t>(n), 1.0);
    {
        const octave_idx_type* p = K.cidx();
        const octave_idx_type* r = K.ridx();
        const double* v = K.data();
        for (octave_idx_type j = 0; j < n; ++j)
            for (octave_idx_type k = p[j]; k < p[j + 1]; ++k)
                if (r[k] == j && v[k] > 0.0) root[static_cast<std::size_t>(j)] = std::sqrt(v[k]);
    }

    // The load cases and the first step of inverse iteration in one solve:
    // the start vector of S, times D^1/2, as the last column.
    Matrix rhs(n, n_case + 1);
    std::copy_n(F.data(), n * n_case, rhs.fortran_vec());
    F = Matrix();
    inverse_iteration_first(root.data(), n, rhs.fortran_vec() + n * n_case);
    Matrix sol(n, n_case + 1);
    bool finite_load = true;
    for (octave_idx_type k = 0; k < n * n_case; ++k) finite_load = finite_load && std::isfinite(rhs(k));
    s.solve(rhs.fortran_vec(), sol.fortran_vec(), n, n_case + 1);
    rhs = Matrix();
    // pivots so small that the solve overflows: as good as not positive definite
    bool finite = true;
    for (octave_idx_type k = 0; k < n * (n_case + 1); ++k) finite = finite && std::isfinite(sol(k));
    if (finite_load && !finite) {
        out(0) = Matrix();
        out(1) = 0.0;
        out(2) = Matrix();
        out(3) = Matrix();
        return out;
    }

    ColumnVector z(n);
    std::vector<double> work(static_cast<std::size_t>(n));
    const double mu = inverse_iteration(
        [](void* context, double* b, double* x) {
            cholmod_session* session = static_cast<cholmod_session*>(context);
            session->solve(b, x, static_cast<octave_idx_type>(session->factor->n), 1);
        },
        &s, root.data(), n, n_iter, sol.fortran_vec() + n * n_case, work.data(), z.fortran_vec());

    sol.resize(n, n_case);
    out(0) = sol;
    out(1) = 1.0;
    out(2) = mu;
    out(3) = z;
    return out;
}
