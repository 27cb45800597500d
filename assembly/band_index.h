// Symmetric band storage.
//
// band_matrix holds n_eq rows of band_width doubles, row-major. Position o of
// row r is the entry (r, r+o) of the global matrix; position 0 is the
// diagonal. Entries left of the diagonal are not stored: (r, s) with s < r is
// the stored (s, r). For band_width = 4:
//
//        global matrix               band_matrix
//   | d0 a0 b0 c0  .  . |          | d0 a0 b0 c0 |   row 0
//   |    d1 a1 b1 c1  . |          | d1 a1 b1 c1 |   row 1
//   |       d2 a2 b2 c2 |   --->   | d2 a2 b2 c2 |   row 2
//   |          d3 a3 b3 |          | d3 a3 b3  0 |   row 3
//   |   (symmetric)  .. |          | d4 a4  0  0 |   row 4
//   |                d5 |          | d5  0  0  0 |   row 5
//
// Positions past the last equation stay zero. Every procedure reaches the
// band through band_entry and band_diagonal, so that the layout is decided
// here alone.
//
// The representative of a global DOF g is link_table[g] when that is greater
// than g (g is tied to it), otherwise g itself.
#pragma once

#include <cstdint>

// Index into band_matrix of the entry (r, r+o), 0 <= o < band_width.
inline int64_t band_entry(int32_t r, int32_t o, int32_t band_width)
{
    return static_cast<int64_t>(r) * band_width + o;
}

// Index into band_matrix of the diagonal entry (r, r).
inline int64_t band_diagonal(int32_t r, int32_t band_width)
{
    return band_entry(r, 0, band_width);
}

inline int32_t representative(const int32_t* link_table, int32_t g)
{
    const int32_t target = link_table[g];
    return target > g ? target : g;
}

// Index into band_matrix of the pair of global DOFs p, q (0-based, either
// order), both taken to their representatives: row min, position max - min.
// The caller guarantees that the pair lies inside the band.
inline int64_t band_index(const int32_t* link_table, int32_t p, int32_t q, int32_t band_width)
{
    const int32_t rp = representative(link_table, p);
    const int32_t rq = representative(link_table, q);
    const int32_t r = rp < rq ? rp : rq;
    const int32_t s = rp < rq ? rq : rp;
    return band_entry(r, s - r, band_width);
}
