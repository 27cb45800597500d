// The compressed columns of csc.h as a storage of the constraint steps
// (constraint_storage.h), both triangles filled (after csc_mirror_lower).
// A DOF whose couplings a step clears is marked in cleared instead: its
// off-diagonal entries count as zero from then on and leave the pattern in
// csc_compact, with every entry whose value is zero. Only entries of the
// pattern are visited, and a cleared coupling not at all: where the band
// takes value times a zero off a right-hand side (a zero of either sign
// may change its sign there, value*0 is NaN for an infinite value), the
// compressed columns leave the right-hand side alone. Apart from these
// two, every value is the band's.
#pragma once

#include <cassert>
#include <cstdint>

#include "assembly/sparse/csc.h"

struct csc_storage {
    csc_matrix K;
    unsigned char* cleared;  // K.n marks, zero on entry

    int32_t size() const { return K.n; }

    double& diagonal(int32_t g) const { return K.values[csc_find(K.col_start, K.row_index, g, g)]; }

    // The entry (r, s), r < s, of the pattern (the skew pair of a node).
    double coupling(int32_t r, int32_t s) const { return K.values[csc_find(K.col_start, K.row_index, r, s)]; }

    // moved(j, K(j, k)) for every coupling of k still held, then k marked.
    template <typename Moved>
    void release(int32_t k, Moved moved) const
    {
        for (int64_t p = K.col_start[k]; p < K.col_start[k + 1]; ++p) {
            const int32_t j = static_cast<int32_t>(K.row_index[p]);
            if (j == k || cleared[k] || cleared[j]) continue;
            moved(j, K.values[p]);
        }
        cleared[k] = 1;
    }

    // The couplings of the skew pair u, v with the other DOFs: u's become
    // cs*K(r, u) + sn*K(r, v) in column u and in their mirrors, v is
    // marked. Columns u and v hold the same rows (the pattern gives both
    // the union), so they are walked side by side. The pattern never holds
    // a coupling of u in the band's last position, where the band leaves
    // out the v term.
    void turn_skew_pair(int32_t u, int32_t v, double cs, double sn) const
    {
        int64_t p = K.col_start[u];
        int64_t q = K.col_start[v];
        assert(K.col_start[u + 1] - p == K.col_start[v + 1] - q && "u and v share their rows");
        for (; p < K.col_start[u + 1]; ++p, ++q) {
            const int32_t r = static_cast<int32_t>(K.row_index[p]);
            if (r == u || r == v || cleared[r]) continue;  // a cleared r: zero in both columns on the band
            const double turned = cs * K.values[p] + sn * K.values[q];
            K.values[p] = turned;
            K.values[csc_find(K.col_start, K.row_index, r, u)] = turned;
        }
        cleared[v] = 1;
    }
};
