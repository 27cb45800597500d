// Symmetric band storage.
//
// band_matrix holds band_width columns of n_eq doubles each, column-major:
// position o of row r is the entry (r, r+o) of the global matrix, stored at
// o*n_eq + r; column 0 is the diagonal. Entries left of the diagonal are not
// stored: (r, s) with s < r is the stored (s, r). This is the layout of the
// hosts' n_eq x band_width output, so the band is handed back as it was
// assembled, without a rearrangement. For band_width = 4:
//
//        global matrix               band (n_eq x band_width)
//   | d0 a0 b0 c0  .  . |          | d0 a0 b0 c0 |   row 0
//   |    d1 a1 b1 c1  . |          | d1 a1 b1 c1 |   row 1
//   |       d2 a2 b2 c2 |   --->   | d2 a2 b2 c2 |   row 2
//   |          d3 a3 b3 |          | d3 a3 b3  0 |   row 3
//   |   (symmetric)  .. |          | d4 a4  0  0 |   row 4
//   |                d5 |          | d5  0  0  0 |   row 5
//
//   in memory: d0 .. d5, a0 .. a4 0, b0 .. b3 0 0, c0 .. c2 0 0 0
//
// Positions past the last equation stay zero. Every procedure reaches the
// band through band_entry and band_diagonal, so that the layout is decided
// here alone. (Assembled row-major, as before, the scatter was no faster and
// the hosts needed a rearrangement of the whole band in place afterwards.)
#pragma once

#include <cstdint>

#include "assembly/representative.h"

// Index into band_matrix (n_eq rows, band_width positions) of the entry
// (r, r+o), 0 <= r < n_eq, 0 <= o < band_width.
inline int64_t band_entry(int32_t r, int32_t o, int32_t n_eq, int32_t band_width)
{
    (void)band_width;
    return static_cast<int64_t>(o) * n_eq + r;
}

// Index into band_matrix of the diagonal entry (r, r).
inline int64_t band_diagonal(int32_t r, int32_t n_eq, int32_t band_width)
{
    return band_entry(r, 0, n_eq, band_width);
}

// Index into band_matrix of the pair of global DOFs p, q (0-based, either
// order), both taken to their representatives: row min, position max - min.
// The caller guarantees that the pair lies inside the band.
inline int64_t band_index(const int32_t* link_table, int32_t p, int32_t q, int32_t n_eq, int32_t band_width)
{
    const int32_t rp = representative(link_table, p);
    const int32_t rq = representative(link_table, q);
    const int32_t r = rp < rq ? rp : rq;
    const int32_t s = rp < rq ? rq : rp;
    return band_entry(r, s - r, n_eq, band_width);
}
