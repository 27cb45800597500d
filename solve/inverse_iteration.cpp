/*
 * Builds a repeatable start vector and refines it by repeated solves with K. The iteration works
 * on unit vectors of S, and root converts between them and K's right-hand sides and solutions. The
 * caller makes the first solve, so w must already hold its result; later solves overwrite w and
 * work.
 */
#include "solve/inverse_iteration.h"

#include <cmath>

double inverse_iteration_start(int64_t i)
{
    const double golden = 0.6180339887498949;
    // Entry 0 gives 0.618 - 0.5 = 0.118, entry 1 gives 0.236 - 0.5 = -0.264.
    const double t = static_cast<double>(i + 1) * golden;
    return t - std::floor(t) - 0.5;
}

void inverse_iteration_first(const double* root, int64_t n, double* y)
{
    double sum = 0.0;
    for (int64_t i = 0; i < n; ++i) sum += inverse_iteration_start(i) * inverse_iteration_start(i);
    const double norm = std::sqrt(sum);
    for (int64_t i = 0; i < n; ++i) y[i] = inverse_iteration_start(i) / norm * root[i];
}

double inverse_iteration(inverse_apply apply, void* context, const double* root, int64_t n, int32_t n_step,
                         double* w, double* work, double* x)
{
    double mu = 0.0;
    for (int32_t step = 1;; ++step) {
        // S^-1 y = D^1/2 w; its length gives mu, its direction the next y
        double sum = 0.0;
        for (int64_t i = 0; i < n; ++i) sum += (w[i] * root[i]) * (w[i] * root[i]);
        const double length = std::sqrt(sum);
        // The negated comparison also catches NaN, and n = 0 ends here.
        if (!(length > 0.0) || !std::isfinite(length)) {
            for (int64_t i = 0; i < n; ++i) x[i] = 0.0;
            return 0.0;
        }
        mu = 1.0 / length;
        for (int64_t i = 0; i < n; ++i) x[i] = w[i] * root[i] / length;
        // Leaving before the solve means n_step = 3 calls apply twice.
        if (step >= n_step) break;
        for (int64_t i = 0; i < n; ++i) work[i] = x[i] * root[i];
        apply(context, work, w);
    }
    double big = 0.0;
    for (int64_t i = 0; i < n; ++i) {
        x[i] /= root[i];
        big = std::fmax(big, std::fabs(x[i]));
    }
    if (big > 0.0)
        for (int64_t i = 0; i < n; ++i) x[i] /= big;
    return mu;
}
