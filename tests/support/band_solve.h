// Dense helpers for tests that solve a returned band system: expand the
// symmetric band to a full matrix and solve it by Gaussian elimination with
// partial pivoting. Written independently of the module's own code.
#pragma once

#include <cmath>
#include <cstddef>
#include <utility>
#include <vector>

#include "tests/support/call.h"

namespace band_solve {

// Full n x n matrix, row-major, from a row-major band of width w (position o
// of row r is the entry (r, r+o)); the lower triangle is mirrored.
inline std::vector<double> dense_from_band(const std::vector<double>& band, std::size_t n, std::size_t w)
{
    std::vector<double> a(n * n, 0.0);
    for (std::size_t r = 0; r < n; ++r)
        for (std::size_t o = 0; o < w && r + o < n; ++o) {
            a[r * n + r + o] = band[r * w + o];
            a[(r + o) * n + r] = band[r * w + o];
        }
    return a;
}

// The band output of a call (n_eq x band_width, column 0 the diagonal) as a
// row-major band.
inline std::vector<double> band_rows(const matrix& band)
{
    std::vector<double> b(band.m * band.n);
    for (std::size_t r = 0; r < band.m; ++r)
        for (std::size_t o = 0; o < band.n; ++o) b[r * band.n + o] = band(r, o);
    return b;
}

// Solves a x = b for a full row-major n x n matrix.
inline std::vector<double> solve(std::vector<double> a, std::vector<double> b)
{
    const std::size_t n = b.size();
    for (std::size_t c = 0; c < n; ++c) {
        std::size_t p = c;
        for (std::size_t r = c + 1; r < n; ++r)
            if (std::fabs(a[r * n + c]) > std::fabs(a[p * n + c])) p = r;
        if (p != c) {
            for (std::size_t j = 0; j < n; ++j) std::swap(a[c * n + j], a[p * n + j]);
            std::swap(b[c], b[p]);
        }
        for (std::size_t r = c + 1; r < n; ++r) {
            const double f = a[r * n + c] / a[c * n + c];
            for (std::size_t j = c; j < n; ++j) a[r * n + j] -= f * a[c * n + j];
            b[r] -= f * b[c];
        }
    }
    std::vector<double> x(n, 0.0);
    for (std::size_t i = n; i-- > 0;) {
        double s = b[i];
        for (std::size_t j = i + 1; j < n; ++j) s -= a[i * n + j] * x[j];
        x[i] = s / a[i * n + i];
    }
    return x;
}

// Solves the system a call returned.
inline std::vector<double> solve_call(const call_result& r)
{
    return solve(dense_from_band(band_rows(r.band), r.band.m, r.band.n), r.load.values);
}

}  // namespace band_solve
