// The band of band_index.h as a storage of the constraint steps
// (constraint_storage.h): the diagonal, the couplings of a DOF within the
// band width, the turn of a skew pair. Every position the band holds is
// visited, zero or not, so that a step changes the band as it always has:
// an eliminated DOF takes value times each position of its row and column
// off the right-hand sides, also where the position holds a zero.
#pragma once

#include <cstdint>

#include "assembly/band_index.h"

struct band_storage {
    double* band_matrix;  // n_eq x band_width, the layout of band_index.h
    int32_t n_eq;
    int32_t band_width;

    int32_t size() const { return n_eq; }

    double& diagonal(int32_t g) const { return band_matrix[band_diagonal(g, n_eq, band_width)]; }

    // The entry (r, s), r < s, s - r < band_width.
    double coupling(int32_t r, int32_t s) const { return band_matrix[band_entry(r, s - r, n_eq, band_width)]; }

    // Every position of row and column k but the diagonal: moved(j, entry)
    // for the DOF j it couples k with (j inside the system), then the
    // position is set to zero.
    template <typename Moved>
    void release(int32_t k, Moved moved) const
    {
        const int32_t w = band_width;
        for (int32_t o = 1; o < w; ++o) {
            // (k, k+o) in row k, (k-o, k) in row k-o
            const int64_t right = band_entry(k, o, n_eq, w);
            if (k + o < n_eq) moved(k + o, band_matrix[right]);
            band_matrix[right] = 0.0;
            if (k - o >= 0) {
                const int64_t above = band_entry(k - o, o, n_eq, w);
                moved(k - o, band_matrix[above]);
                band_matrix[above] = 0.0;
            }
        }
    }

    // The couplings of the skew pair u, v = u+1 with the other DOFs: u's
    // become cs*K(r, u) + sn*K(r, v), v's are cleared, so is (u, v).
    void turn_skew_pair(int32_t u, int32_t v, double cs, double sn) const
    {
        const int32_t w = band_width;
        const int32_t N = n_eq;
        double* K = band_matrix;
        // Column entries above the node. In the last band position v would
        // lie beyond the band.
        for (int32_t o = 1; o < w; ++o) {
            const int32_t r = u - o;
            if (r < 0) break;
            if (o < w - 1) {
                K[band_entry(r, o, N, w)] = cs * K[band_entry(r, o, N, w)] + sn * K[band_entry(r, o + 1, N, w)];
                K[band_entry(r, o + 1, N, w)] = 0.0;
            } else {
                K[band_entry(r, o, N, w)] = cs * K[band_entry(r, o, N, w)];  // K(r, v) lies beyond the band
            }
        }
        // Row entries right of the node, the same way.
        for (int32_t t = u + 2; t < u + w && t < N; ++t) {
            K[band_entry(u, t - u, N, w)] = cs * K[band_entry(u, t - u, N, w)] + sn * K[band_entry(v, t - v, N, w)];
            K[band_entry(v, t - v, N, w)] = 0.0;
        }
        K[band_entry(u, 1, N, w)] = 0.0;
    }
};
