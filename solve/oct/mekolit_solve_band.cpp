// The oct-file mekolit_solve_band: the direct path of mekolit_solve for the
// band of mekolit, banded Cholesky (LAPACK dpbtrf and dpbtrs) on the band as
// it is, without a sparse matrix in between.
//
//   [u, status, mu, x] = mekolit_solve_band (B, f, n_iter)
//
// B is n_eq x w, column-major, B(r, o+1) the entry (r, r+o): its transpose
// is LAPACK's lower band storage, so the factor is the band transposed into
// its own w x n_eq array (the one array the call adds) and factored there.
// status 1: u solves the system column by column, mu and x as for
// mekolit_solve_chol (the smallest eigenvalue of the diagonally scaled
// matrix, by n_iter steps of inverse iteration, and its motion); status 0:
// a pivot was not positive (not positive definite), u, mu and x empty.
// The factor runs in a worker thread (solve/oct/child_solve.h): Ctrl-C ends
// the call at once with Octave's interrupt (an abandoned factor runs on to
// its end and then gives its memory back), a lack of memory with
// mekolit:memory.
#include <octave/oct.h>
#include <octave/f77-fcn.h>
#include <octave/lo-lapack-proto.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "solve/inverse_iteration.h"
#include "solve/oct/blas_threads.h"
#include "solve/oct/child_solve.h"

namespace {

struct band_factor {
    const double* ab;
    F77_INT n, w;
};

void band_solve(const band_factor& f, double* x, F77_INT ncol)
{
    F77_INT info = 0;
    F77_FUNC(dpbtrs, DPBTRS)(F77_CONST_CHAR_ARG2("L", 1), f.n, f.w - 1, ncol, const_cast<double*>(f.ab), f.w, x, f.n,
                             info F77_CHAR_ARG_LEN(1));
}

// The work of the child: the factor, the solves and the inverse iteration;
// then status (1 factored, 0 a pivot not positive), mu, u and x.
int band_work(child_output& out, const Matrix& B, const Matrix& F, int n_iter)
{
    const octave_idx_type n = B.rows(), w = B.cols(), n_case = F.cols();
    // the factor: the band transposed, in blocks of rows that stay in cache
    std::vector<double> ab(static_cast<std::size_t>(n) * static_cast<std::size_t>(w));
    const double* b = B.data();
    const octave_idx_type block = 64;
    for (octave_idx_type r0 = 0; r0 < n; r0 += block) {
        const octave_idx_type r1 = std::min(n, r0 + block);
        for (octave_idx_type o = 0; o < w; ++o)
            for (octave_idx_type r = r0; r < r1; ++r)
                ab[static_cast<std::size_t>(r) * static_cast<std::size_t>(w) + static_cast<std::size_t>(o)] =
                    b[static_cast<std::size_t>(o) * static_cast<std::size_t>(n) + static_cast<std::size_t>(r)];
    }
    std::vector<double> root(static_cast<std::size_t>(n), 1.0);
    for (octave_idx_type r = 0; r < n; ++r)
        if (b[r] > 0.0) root[static_cast<std::size_t>(r)] = std::sqrt(b[r]);

    const band_factor factor{ab.data(), static_cast<F77_INT>(n), static_cast<F77_INT>(w)};
    F77_INT info = 0;
    if (n > 0)
        F77_FUNC(dpbtrf, DPBTRF)(F77_CONST_CHAR_ARG2("L", 1), factor.n, factor.w - 1, ab.data(), factor.w,
                                 info F77_CHAR_ARG_LEN(1));
    double status = info == 0 ? 1.0 : 0.0;
    if (info != 0) return out.put(&status, sizeof status) ? child_done : child_memory;

    // the load cases and the first step of inverse iteration in one solve
    const std::size_t size = static_cast<std::size_t>(n);
    std::vector<double> sol(size * static_cast<std::size_t>(n_case + 1));
    std::copy_n(F.data(), n * n_case, sol.data());
    inverse_iteration_first(root.data(), n, sol.data() + n * n_case);
    bool finite_load = true;
    for (std::size_t k = 0; k < size * static_cast<std::size_t>(n_case); ++k)
        finite_load = finite_load && std::isfinite(sol[k]);
    if (n > 0) band_solve(factor, sol.data(), static_cast<F77_INT>(n_case + 1));
    // pivots so small that the solve overflows from finite loads: as good as
    // not positive definite
    bool finite = true;
    for (double v : sol) finite = finite && std::isfinite(v);
    if (finite_load && !finite) {
        status = 0.0;
        return out.put(&status, sizeof status) ? child_done : child_memory;
    }

    std::vector<double> z(size), work(size);
    const double mu = inverse_iteration(
        [](void* context, double* rhs, double* x) {
            const band_factor& f = *static_cast<const band_factor*>(context);
            std::copy_n(rhs, f.n, x);
            band_solve(f, x, 1);
        },
        const_cast<band_factor*>(&factor), root.data(), n, n_iter, sol.data() + n * n_case, work.data(),
        z.data());
    const bool ok = out.put(&status, sizeof status) && out.put(&mu, sizeof mu) &&
                    out.put(sol.data(), size * static_cast<std::size_t>(n_case) * sizeof(double)) &&
                    out.put(z.data(), size * sizeof(double));
    return ok ? child_done : child_memory;
}

}  // namespace

DEFUN_DLD(mekolit_solve_band, args, ,
          "-*- texinfo -*-\n"
          "[u, status, mu, x] = mekolit_solve_band (B, f, n_iter)\n\n"
          "The banded direct path of mekolit_solve (called by mekolit_solve;\n"
          "help mekolit_solve).")
{
    blas_threads::apply();
    if (args.length() != 3 || args(0).issparse() || !args(0).isreal() || !args(1).isreal()
        || !(args(0).isnumeric() || args(0).islogical()) || !(args(1).isnumeric() || args(1).islogical()))
        error_with_id("mekolit:badBand", "mekolit_solve_band: B (reell, voll), f und n_iter erwartet.");
    if (!args(2).is_real_scalar() || !std::isfinite(args(2).double_value()))
        error_with_id("mekolit:badBand", "mekolit_solve_band: n_iter ist eine endliche reelle Zahl.");
    const Matrix B = args(0).matrix_value();
    Matrix F = args(1).matrix_value();
    const int n_iter = static_cast<int>(std::max(1.0, std::min(1000.0, args(2).double_value())));
    const octave_idx_type n = B.rows(), w = B.cols();
    if (F.rows() != n || w < 1)
        error_with_id("mekolit:badLoad", "mekolit_solve_band: f muss %ld Zeilen haben.", static_cast<long>(n));
    if (n > std::numeric_limits<F77_INT>::max() / 2 || w > std::numeric_limits<F77_INT>::max() / 2)
        error_with_id("mekolit:badBand", "mekolit_solve_band: das Band ist fuer LAPACK zu gross.");
    const octave_idx_type n_case = F.cols();
    octave_value_list out(4);

    bool finite = true;
    for (octave_idx_type k = 0; k < n * w && finite; ++k) finite = std::isfinite(B.data()[k]);
    if (!finite)
        error_with_id("mekolit:notFinite",
                      "Die Systemmatrix enthaelt Werte, die keine endlichen Zahlen sind (NaN oder Inf).");

    child_run run;
    run.start_thread([B, F, n_iter](child_output& o) { return band_work(o, B, F, n_iter); });
    double status = 0.0, mu = 0.0;
    if (!run.read(&status, sizeof status))
        error_with_id("mekolit:solveFailed", "Die Zerlegung der Bandmatrix hat kein Ergebnis geliefert.");
    if (status != 1.0) {
        out(0) = Matrix();
        out(1) = 0.0;
        out(2) = Matrix();
        out(3) = Matrix();
        return out;
    }
    F = Matrix();
    Matrix sol(n, n_case);
    ColumnVector z(n);
    if (!run.read(&mu, sizeof mu) || !run.read(sol.fortran_vec(), static_cast<std::size_t>(n * n_case) * sizeof(double)) ||
        !run.read(z.fortran_vec(), static_cast<std::size_t>(n) * sizeof(double)))
        error_with_id("mekolit:solveFailed", "Die Zerlegung der Bandmatrix hat kein vollstaendiges Ergebnis geliefert.");
    out(0) = sol;
    out(1) = 1.0;
    out(2) = mu;
    out(3) = z;
    return out;
}
