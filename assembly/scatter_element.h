// The scatter of one computed element into a sink (band_sink.h), onto
// representatives of tied DOFs. Ties tells whether any DOF of the model is
// tied: without ties every DOF is its own representative and the look-ups
// are left out (same entries, same sums).
#pragma once

#include <cstdint>

#include "assembly/representative.h"
#include "model/trace_point.h"

template <bool Ties>
inline int32_t rep_of(const int32_t* link_table, int32_t g)
{
    return Ties ? representative(link_table, g) : g;
}

// Adds element entry (r, s), r < s, whose global DOFs are p and q, onto their
// representatives. Only the upper triangle of the element is read, so its
// mirror (s, r) is accounted for here: it lands on the same stored entry, and
// when p and q share a representative both fall on the same diagonal, which
// therefore receives the entry twice.
template <bool Ties, typename Sink>
inline void add_pair(const Sink& sink, const int32_t* link_table, int32_t p, int32_t q, double value)
{
    const int32_t rp = rep_of<Ties>(link_table, p);
    const int32_t rq = rep_of<Ties>(link_table, q);
    const int32_t r = rp < rq ? rp : rq;
    const int32_t s = rp < rq ? rq : rp;
    sink.add(r, s, value);
    if (rp == rq) sink.add(r, s, value);
}

// Adds one element into the sink: the upper triangle of elem_ke (row length
// m = nd*nn) and elem_fe. Traced false leaves out the trace points, for the
// scatter on worker threads. The nodes are row[0..nn-1]; every pair of positions
// is visited once (j >= i). A node named at two positions i < j couples with
// itself through the block of that pair, like two DOFs tied together.
//   1. per node pair (i, j >= i): the node's own block (j == i), or the
//      coupling block with the lower global DOF first; trace (10, Ni, Nj);
//   2. per node: its share of the element vector; trace (20, Ni, N_last).
template <bool Ties, bool Traced = true, typename Sink>
void scatter_element(const Sink& sink, const int32_t* link_table, const double* elem_ke, const double* elem_fe,
                     const int32_t* row, int32_t nd, int32_t nn, int32_t n_dof)
{
    const int32_t m = nd * nn;
    for (int32_t i = 0; i < nn; ++i) {
        const int32_t Ni = row[i];
        const int32_t base_i = (Ni - 1) * n_dof;
        for (int32_t j = i; j < nn; ++j) {
            const int32_t Nj = row[j];
            const int32_t base_j = (Nj - 1) * n_dof;
            if (j == i) {
                for (int32_t a = 0; a < nd; ++a) {
                    const int32_t g = rep_of<Ties>(link_table, base_i + a);
                    sink.add(g, g, elem_ke[(i * nd + a) * m + i * nd + a]);
                    for (int32_t b = a + 1; b < nd; ++b)
                        add_pair<Ties>(sink, link_table, base_i + a, base_i + b,
                                       elem_ke[(i * nd + a) * m + i * nd + b]);
                }
            } else if (Nj >= Ni) {
                for (int32_t a = 0; a < nd; ++a)
                    for (int32_t b = 0; b < nd; ++b)
                        add_pair<Ties>(sink, link_table, base_i + a, base_j + b,
                                       elem_ke[(i * nd + a) * m + j * nd + b]);
            } else {
                // the lower DOF goes first: same entries, loops swapped
                for (int32_t a = 0; a < nd; ++a)
                    for (int32_t b = 0; b < nd; ++b)
                        add_pair<Ties>(sink, link_table, base_j + a, base_i + b,
                                       elem_ke[(i * nd + b) * m + j * nd + a]);
            }
            if (Traced) trace_point(10, Ni, Nj);
        }
        for (int32_t a = 0; a < nd; ++a) sink.add_load(rep_of<Ties>(link_table, base_i + a), elem_fe[i * nd + a]);
        if (Traced) trace_point(20, Ni, row[nn - 1]);
    }
}
