// The oct-file mekolit_solve_chol: the direct path of mekolit_solve for a
// sparse symmetric matrix, one sparse Cholesky factorization (CHOLMOD, the
// library Octave's own backslash uses) held once, for the load cases and
// for the estimate of the smallest eigenvalue that tells a mechanism.
//
//   [u, status, mu, x] = mekolit_solve_chol (K, f, n_iter)
//   [u, status, mu, x, L, q] = mekolit_solve_chol (K, f, n_iter)
//   [u, status, mu, x] = mekolit_solve_chol (K, f, n_iter, ordering)
//   [u, status, mu, x, cost] = mekolit_solve_chol (K, f, n_iter, ordering, seconds)
//   [lnz, flops, status] = mekolit_solve_chol (K, 'analyze', ordering)
//   [blas, threads] = mekolit_solve_chol ('blas')
//   mekolit_solve_chol ('trim')
//
// K is taken as it is, no copy: only its upper triangle is read (status 2,
// nothing solved, when the matrix is not symmetric). status 1: u solves
// K*u = f column by column; mu estimates the smallest eigenvalue of the
// diagonally scaled matrix S = D^-1/2 K D^-1/2 (D the diagonal of K) by
// n_iter steps of inverse iteration, the first one solved with the load
// cases; x is its motion in displacements, D^-1/2 times the vector of S,
// scaled to a largest entry of 1. With six outputs also the factor itself:
// L lower triangular and sparse, q the ordering, K(q, q) = L*L'.
// The estimate lies above the smallest eigenvalue (1/|S^-1 y| for a unit y)
// and comes down to it, quickly for an eigenvalue far below the others.
// status 0: the factorization met a pivot that is not positive (K is not
// positive definite); u, mu and x are empty.
// ordering: 'auto' (CHOLMOD's choice, what the others use), 'amd', 'metis'
// or 'nesdis' (CHOLMOD's nested dissection), for measuring them.
// seconds: the factor is made only when its predicted time (its flops
// from the symbolic factor over the rate of the BLAS, factor_rate below)
// stays below seconds and its entries fit into the memory available
// (MemAvailable of the system); otherwise status 3, nothing solved. The
// cost comes from AMD's symbolic factor first, then, where that does not
// settle it, from CHOLMOD's own choice. cost holds the predicted seconds
// and bytes of the factor looked at last (with status 3 too).
// 'analyze': only the ordering and symbolic factor, lnz the entries of L
// and flops the floating-point operations of its factorization.
// 'blas': the name of the BLAS the factors run on and its thread count
// (solve/oct/blas_threads.h: set at the first call of the process).
// 'trim': the memory the process has freed goes back to the system (after
// a call of mekolit_modes that ran out of it in Octave's own functions).
//
// The factor runs in a worker thread (solve/oct/child_solve.h): Ctrl-C ends
// the call at once with Octave's interrupt (an abandoned factor runs on to
// its end and then gives its memory back), a lack of memory with
// mekolit:memory.
#include <octave/oct.h>

#include <suitesparse/cholmod.h>

#include <malloc.h>

#include <algorithm>
#include <string>
#include <cmath>
#include <cstdio>
#include <vector>

#include "solve/inverse_iteration.h"
#include "solve/oct/blas_threads.h"
#include "solve/oct/child_solve.h"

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
    // The orderings tried: CHOLMOD's default, or one alone.
    bool order(const std::string& name)
    {
        if (name == "auto") return true;
        common.nmethods = 1;
        if (name == "amd")
            common.method[0].ordering = CHOLMOD_AMD;
        else if (name == "metis")
            common.method[0].ordering = CHOLMOD_METIS;
        else if (name == "nesdis")
            common.method[0].ordering = CHOLMOD_NESDIS;
        else
            return false;
        common.postorder = 1;
        return true;
    }
    ~cholmod_session()
    {
        if (y_work) cholmod_l_free_dense(&y_work, &common);
        if (e_work) cholmod_l_free_dense(&e_work, &common);
        if (factor) cholmod_l_free_factor(&factor, &common);
        cholmod_l_finish(&common);
    }
    // x = K \ b for the n x ncol matrix b, written into the memory of x.
    bool solve(double* b, double* x, octave_idx_type n, octave_idx_type ncol)
    {
        cholmod_dense rhs = dense_view(b, n, ncol);
        cholmod_dense out = dense_view(x, n, ncol);
        cholmod_dense* handle = &out;
        const int ok =
            cholmod_l_solve2(CHOLMOD_A, factor, &rhs, nullptr, &handle, nullptr, &y_work, &e_work, &common);
        if (!ok) return false;
        if (handle != &out) {  // a result in memory of its own: copied over
            std::copy_n(static_cast<const double*>(handle->x), n * ncol, x);
            cholmod_l_free_dense(&handle, &common);
        }
        return true;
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

// K's upper triangle as CHOLMOD reads it, on K's own arrays.
cholmod_sparse upper_view(const SparseMatrix& K)
{
    cholmod_sparse A;
    A.nrow = static_cast<size_t>(K.rows());
    A.ncol = static_cast<size_t>(K.cols());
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
    return A;
}

// What the worker writes first: status (1 factored, 0 not positive
// definite, 3 not factored at its cost), mu, and the symbolic factor's size
// and work.
struct chol_header {
    double status, mu, lnz, flops;
};

// The rate of the supernodal factor in flop/s, measured on the 3-D
// Laplacian of 56^3 equations (1.3e11 flops): 4.3e9 on the reference BLAS,
// 3.7e10 on one thread of OpenBLAS, 9.6e10 on seven; taken lower, as the
// factors of elasticity reach less.
double factor_rate()
{
    if (blas_threads::name().rfind("Referenz", 0) == 0) return 4e9;
    return blas_threads::count() > 1 ? 6e10 : 3e10;
}

// The memory the system has available (bytes), infinite where unknown.
double memory_available()
{
    std::FILE* f = std::fopen("/proc/meminfo", "r");
    if (!f) return HUGE_VAL;
    char line[256];
    double kib = -1.0;
    while (std::fgets(line, sizeof line, f))
        if (std::sscanf(line, "MemAvailable: %lf kB", &kib) == 1) break;
    std::fclose(f);
    return kib > 0.0 ? kib * 1024.0 : HUGE_VAL;
}

// The factor's predicted seconds and bytes (its values and row indices).
void factor_cost(const chol_header& head, double* cost)
{
    cost[0] = head.flops / factor_rate();
    cost[1] = head.lnz * (sizeof(double) + sizeof(octave_idx_type));
}

// The work of the child: the factor, the solves, the inverse iteration;
// then the header, u (n x n_case), x (n) and, when asked, the factor.
int chol_work(child_output& out, const SparseMatrix& K, const Matrix& F, int n_iter, const std::string& ordering,
              bool analyze_only, bool want_factor, double seconds)
{
    const octave_idx_type n = K.rows(), n_case = F.cols();
    cholmod_session s;
    cholmod_sparse A = upper_view(K);
    double cost[2];
    if (std::isfinite(seconds)) {
        // The cost first from AMD's symbolic factor, a fraction of the time
        // of METIS's: a factor that fits in time on it is made on it; one
        // whose AMD cost is three times the time (METIS's factor of 3-D
        // meshes needs a third of AMD's flops) is not made.
        s.order("amd");
        s.factor = cholmod_l_analyze(&A, &s.common);
        if (!s.factor) return child_memory;
        chol_header amd{1.0, 0.0, s.common.lnz, s.common.fl};
        factor_cost(amd, cost);
        const bool fits = cost[1] <= 0.8 * memory_available();
        if (cost[0] > 3.0 * seconds) {
            amd.status = 3.0;
            return out.put(&amd, sizeof amd) ? child_done : child_memory;
        }
        if (cost[0] > seconds || !fits) {
            cholmod_l_free_factor(&s.factor, &s.common);
            s.common.nmethods = 0;  // CHOLMOD's choice after all
        }
    } else {
        s.order(ordering);
    }
    if (!s.factor) s.factor = cholmod_l_analyze(&A, &s.common);
    if (!s.factor) return child_memory;
    chol_header head{1.0, 0.0, s.common.lnz, s.common.fl};
    if (analyze_only) return out.put(&head, sizeof head) ? child_done : child_memory;
    factor_cost(head, cost);
    if (cost[0] > seconds || cost[1] > 0.8 * memory_available()) {
        head.status = 3.0;
        return out.put(&head, sizeof head) ? child_done : child_memory;
    }
    cholmod_l_factorize(&A, s.factor, &s.common);
    if (s.common.status == CHOLMOD_OUT_OF_MEMORY) return child_memory;
    if (s.common.status == CHOLMOD_NOT_POSDEF || s.factor->minor < static_cast<size_t>(n)) {
        head.status = 0.0;
        return out.put(&head, sizeof head) ? child_done : child_memory;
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
    const std::size_t size = static_cast<std::size_t>(n);
    std::vector<double> sol(size * static_cast<std::size_t>(n_case + 1));
    {
        std::vector<double> rhs(sol.size());
        std::copy_n(F.data(), n * n_case, rhs.data());
        inverse_iteration_first(root.data(), n, rhs.data() + n * n_case);
        bool finite_load = true;
        for (std::size_t k = 0; k < size * static_cast<std::size_t>(n_case); ++k)
            finite_load = finite_load && std::isfinite(rhs[k]);
        if (!s.solve(rhs.data(), sol.data(), n, n_case + 1)) return child_memory;
        // pivots so small that the solve overflows from finite loads: as good
        // as not positive definite
        bool finite = true;
        for (double v : sol) finite = finite && std::isfinite(v);
        if (finite_load && !finite) {
            head.status = 0.0;
            return out.put(&head, sizeof head) ? child_done : child_memory;
        }
    }
    std::vector<double> z(size), work(size);
    struct context {
        cholmod_session* session;
        bool ok;
    } c{&s, true};
    head.mu = inverse_iteration(
        [](void* at, double* b, double* x) {
            context* c = static_cast<context*>(at);
            c->ok = c->session->solve(b, x, static_cast<octave_idx_type>(c->session->factor->n), 1) && c->ok;
        },
        &c, root.data(), n, n_iter, sol.data() + n * n_case, work.data(), z.data());
    if (!c.ok) return child_memory;
    if (!out.put(&head, sizeof head) || !out.put(sol.data(), size * static_cast<std::size_t>(n_case) * sizeof(double)) ||
        !out.put(z.data(), size * sizeof(double)))
        return child_memory;
    if (!want_factor) return child_done;

    // The factor as a sparse lower triangle: simplicial, LL', packed.
    sol = std::vector<double>();
    if (!cholmod_l_change_factor(CHOLMOD_REAL, 1, 0, 1, 1, s.factor, &s.common)) return child_memory;
    const octave_idx_type* lp = static_cast<const octave_idx_type*>(s.factor->p);
    const octave_idx_type nz = lp[n];
    const bool ok = out.put(s.factor->p, (size + 1) * sizeof(octave_idx_type)) &&
                    out.put(s.factor->i, static_cast<std::size_t>(nz) * sizeof(octave_idx_type)) &&
                    out.put(s.factor->x, static_cast<std::size_t>(nz) * sizeof(double)) &&
                    out.put(s.factor->Perm, size * sizeof(octave_idx_type));
    return ok ? child_done : child_memory;
}

}  // namespace

DEFUN_DLD(mekolit_solve_chol, args, nargout,
          "-*- texinfo -*-\n"
          "[u, status, mu, x, L, q] = mekolit_solve_chol (K, f, n_iter, ordering)\n"
          "[lnz, flops, status] = mekolit_solve_chol (K, 'analyze')\n"
          "[blas, threads] = mekolit_solve_chol ('blas')\n\n"
          "The direct path of mekolit_solve for a sparse symmetric K (called by\n"
          "mekolit_solve and mekolit_modes; help mekolit_solve).")
{
    blas_threads::apply();
    if (args.length() == 1 && args(0).is_string() && args(0).string_value() == "blas") {
        octave_value_list out(2);
        out(0) = blas_threads::name();
        out(1) = static_cast<double>(blas_threads::count());
        return out;
    }
    if (args.length() == 1 && args(0).is_string() && args(0).string_value() == "trim") {
        malloc_trim(0);
        return octave_value_list();
    }
    const bool analyze_only = (args.length() == 2 || args.length() == 3) && args(1).is_string() &&
                              args(1).string_value() == "analyze";
    if ((!analyze_only && (args.length() < 3 || args.length() > 5)) || !args(0).issparse() || !args(0).isreal() ||
        (!analyze_only && !args(1).isreal()) || (!analyze_only && !(args(1).isnumeric() || args(1).islogical())))
        error_with_id("mekolit:badBand", "mekolit_solve_chol: K (duenn besetzt, reell), f und n_iter erwartet.");
    if (!analyze_only && (!args(2).is_real_scalar() || !std::isfinite(args(2).double_value())))
        error_with_id("mekolit:badBand", "mekolit_solve_chol: n_iter ist eine endliche reelle Zahl.");
    const SparseMatrix K = args(0).sparse_matrix_value();
    Matrix F = analyze_only ? Matrix(K.rows(), 0) : args(1).matrix_value();
    const int n_iter = analyze_only ? 1 : static_cast<int>(std::max(1.0, std::min(1000.0, args(2).double_value())));
    const int at = analyze_only ? 2 : 3;  // the ordering's place
    if (args.length() > at && !args(at).isempty() && !args(at).is_string())
        error_with_id("mekolit:badOption", "mekolit_solve_chol: die Ordnung ist 'auto', 'amd', 'metis' oder 'nesdis'.");
    if (!analyze_only && args.length() == 5 && !args(4).is_real_scalar())
        error_with_id("mekolit:badOption", "mekolit_solve_chol: die Zeitgrenze ist eine reelle Zahl.");
    const std::string ordering =
        args.length() > at && !args(at).isempty() ? args(at).string_value() : std::string("auto");
    const double seconds = !analyze_only && args.length() == 5 ? args(4).double_value() : HUGE_VAL;
    if (!cholmod_session().order(ordering))
        error_with_id("mekolit:badOption", "mekolit_solve_chol: die Ordnung ist 'auto', 'amd', 'metis' oder 'nesdis'.");
    const octave_idx_type n = K.rows();
    if (K.cols() != n || F.rows() != n)
        error_with_id("mekolit:badLoad", "mekolit_solve_chol: K muss quadratisch sein und f %ld Zeilen haben.",
                      static_cast<long>(n));
    const octave_idx_type n_case = F.cols();
    const bool with_cost = !analyze_only && args.length() == 5;
    const bool want_factor = !analyze_only && !with_cost && nargout > 4;
    octave_value_list out(want_factor ? 6 : with_cost ? 5 : 4);
    for (octave_idx_type k = 0; k < K.nnz(); ++k)
        if (!std::isfinite(K.data(k)))
            error_with_id("mekolit:notFinite",
                          "Die Systemmatrix enthaelt Werte, die keine endlichen Zahlen sind (NaN oder Inf).");
    if (!is_symmetric(K)) {
        if (analyze_only) {
            out(0) = Matrix();
            out(1) = Matrix();
            out(2) = 2.0;
            return out;
        }
        for (int k = 0; k < out.length(); ++k) out(k) = Matrix();
        out(1) = 2.0;
        return out;
    }

    child_run run;
    run.start_thread([K, F, n_iter, ordering, analyze_only, want_factor, seconds](child_output& o) {
        return chol_work(o, K, F, n_iter, ordering, analyze_only, want_factor, seconds);
    });
    chol_header head;
    if (!run.read(&head, sizeof head))
        error_with_id("mekolit:solveFailed", "Die Zerlegung der Systemmatrix hat kein Ergebnis geliefert.");
    if (analyze_only) {
        out(0) = head.lnz;
        out(1) = head.flops;
        out(2) = 1.0;
        return out;
    }
    for (int k = 0; k < out.length(); ++k) out(k) = Matrix();
    if (with_cost) {
        RowVector cost(2);
        factor_cost(head, cost.fortran_vec());
        out(4) = cost;
    }
    if (head.status != 1.0) {
        out(1) = head.status;
        return out;
    }
    F = Matrix();
    Matrix sol(n, n_case);
    ColumnVector z(n);
    bool ok = run.read(sol.fortran_vec(), static_cast<std::size_t>(n * n_case) * sizeof(double)) &&
              run.read(z.fortran_vec(), static_cast<std::size_t>(n) * sizeof(double));
    if (ok && want_factor) {
        std::vector<octave_idx_type> lp(static_cast<std::size_t>(n) + 1);
        ok = run.read(lp.data(), lp.size() * sizeof(octave_idx_type));
        if (ok) {
            const octave_idx_type nz = lp[static_cast<std::size_t>(n)];
            SparseMatrix L(n, n, nz);
            std::copy(lp.begin(), lp.end(), L.cidx());
            std::vector<octave_idx_type> perm(static_cast<std::size_t>(n));
            ok = run.read(L.ridx(), static_cast<std::size_t>(nz) * sizeof(octave_idx_type)) &&
                 run.read(L.data(), static_cast<std::size_t>(nz) * sizeof(double)) &&
                 run.read(perm.data(), perm.size() * sizeof(octave_idx_type));
            ColumnVector q(n);
            for (octave_idx_type k = 0; k < n; ++k) q(k) = static_cast<double>(perm[static_cast<std::size_t>(k)] + 1);
            out(4) = L;
            out(5) = q;
        }
    }
    if (!ok) error_with_id("mekolit:solveFailed", "Die Zerlegung der Systemmatrix hat kein vollstaendiges Ergebnis geliefert.");
    out(0) = sol;
    out(1) = 1.0;
    out(2) = head.mu;
    out(3) = z;
    return out;
}
