// Inverse iteration: the estimate lies above the smallest eigenvalue of the
// scaled matrix at every step and comes down to it; the motion is its
// eigenvector; a mechanism's near-zero eigenvalue shows after two steps.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "solve/inverse_iteration.h"

namespace {

// A chain of n springs (stiffness k_i between DOF i-1 and i, the first
// against a support), K tridiagonal; solved by elimination.
struct chain {
    std::vector<double> k;  // n spring stiffnesses
    int64_t n() const { return static_cast<int64_t>(k.size()); }
    double diag(int64_t i) const { return k[i] + (i + 1 < n() ? k[i + 1] : 0.0); }
    static void solve(void* context, double* b, double* x)
    {
        const chain& c = *static_cast<const chain*>(context);
        const int64_t n = c.n();
        std::vector<double> d(n), r(b, b + n);
        for (int64_t i = 0; i < n; ++i) d[i] = c.diag(i);
        for (int64_t i = 1; i < n; ++i) {  // off-diagonal -k[i] between i-1 and i
            const double m = -c.k[i] / d[i - 1];
            d[i] -= m * -c.k[i];
            r[i] -= m * r[i - 1];
        }
        x[n - 1] = r[n - 1] / d[n - 1];
        for (int64_t i = n - 2; i >= 0; --i) x[i] = (r[i] + c.k[i + 1] * x[i + 1]) / d[i];
    }
};

double run(chain& c, int32_t steps, std::vector<double>* motion)
{
    const int64_t n = c.n();
    std::vector<double> root(n), y(n), w(n), work(n);
    for (int64_t i = 0; i < n; ++i) root[i] = std::sqrt(c.diag(i));
    inverse_iteration_first(root.data(), n, y.data());
    chain::solve(&c, y.data(), w.data());
    motion->assign(n, 0.0);
    return inverse_iteration(chain::solve, &c, root.data(), n, steps, w.data(), work.data(), motion->data());
}

TEST(InverseIteration, EstimateFallsToTheSmallestEigenvalue)
{
    // equal springs, the last DOF free: the scaled matrix has the smallest
    // eigenvalue (1 - cos(pi / (2n + 1))) (all diagonals 2 but the last, 1)
    // -- compared against the converged estimate, and every step above it
    chain c{std::vector<double>(50, 3.0)};
    std::vector<double> motion;
    const double converged = run(c, 400, &motion);
    double previous = INFINITY;
    for (int32_t steps = 1; steps <= 8; ++steps) {
        const double mu = run(c, steps, &motion);
        EXPECT_GE(mu, converged * (1 - 1e-12)) << steps;
        EXPECT_LE(mu, previous * (1 + 1e-12)) << steps;
        previous = mu;
    }
    // the motion: the first mode, growing along the chain, largest entry 1
    // (either sign) at the free end
    run(c, 400, &motion);
    const double sign = motion.back() > 0 ? 1.0 : -1.0;
    EXPECT_DOUBLE_EQ(sign * motion.back(), 1.0);
    for (std::size_t i = 1; i < motion.size(); ++i) EXPECT_GT(sign * motion[i], sign * motion[i - 1]);
    // Rayleigh quotient of the converged motion equals the estimate
    double num = 0.0, den = 0.0;
    for (int64_t i = 0; i < c.n(); ++i) {
        double kx = c.diag(i) * motion[i];
        if (i > 0) kx -= c.k[i] * motion[i - 1];
        if (i + 1 < c.n()) kx -= c.k[i + 1] * motion[i + 1];
        num += motion[i] * kx;
        den += c.diag(i) * motion[i] * motion[i];
    }
    EXPECT_NEAR(num / den, converged, 1e-9 * converged);
}

TEST(InverseIteration, NearMechanismShowsAfterTwoSteps)
{
    // one spring 1e-11 of the others: the chain beyond it all but free to
    // move; two steps give the eigenvalue and its motion
    chain c{std::vector<double>(40, 1.0)};
    c.k[25] = 1e-11;
    std::vector<double> motion;
    const double converged = run(c, 50, &motion);
    const double mu = run(c, 2, &motion);
    EXPECT_LT(mu, 1e-11);
    EXPECT_NEAR(mu, converged, 1e-6 * converged);
    for (int64_t i = 25; i < c.n(); ++i) EXPECT_NEAR(std::fabs(motion[i]), 1.0, 1e-6) << i;  // the free part moves as one
    for (int64_t i = 0; i < 25; ++i) EXPECT_LT(std::fabs(motion[i]), 1e-6) << i;
}
}  // namespace
