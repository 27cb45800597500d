// The sink of the scatter (band_sink.h) for the compressed columns: entry
// (r, s), r <= s, lands in column r at row s, the lower triangle, so that
// the entries of one band row r are the entries of one column. One position
// look-up per entry: the scatter adds the DOFs of a node pair one after the
// other, so the row after the last one found (or the same again, for a pair
// sharing its representative) is tried before a search of the column. A
// pair outside the pattern (only an element that no table row describes
// could form one) adds nothing. A sink belongs to one thread.
#pragma once

#include <cstdint>

#include "assembly/sparse/csc.h"

struct csc_sink {
    const int64_t* col_start;
    const int64_t* row_index;
    double* values;
    double* load_vector;
    mutable int32_t last_col = -1;  // where the last entry landed
    mutable int64_t last_pos = 0;

    void add(int32_t r, int32_t s, double value) const
    {
        int64_t p;
        if (r == last_col && row_index[last_pos] == s)
            p = last_pos;
        else if (r == last_col && last_pos + 1 < col_start[r + 1] && row_index[last_pos + 1] == s)
            p = last_pos + 1;
        else
            p = csc_find(col_start, row_index, r, s);
        if (p < 0) return;
        values[p] += value;
        last_col = r;
        last_pos = p;
    }
    void add_load(int32_t g, double value) const { load_vector[g] += value; }
};

// The part of csc_sink that one thread owns: the columns whose stripe
// (column >> shift) the owner table gives to it, and their right-hand
// sides. Every entry of a column lands through its owner, so threads never
// write the same memory. Stripes are dealt out in turn, so that the
// elements of one stretch of the mesh keep every thread busy.
struct csc_stripe_sink {
    csc_sink sink;
    const unsigned char* owner;  // per stripe: its thread
    int32_t shift;
    unsigned char part;

    bool owns(int32_t g) const { return owner[g >> shift] == part; }
    void add(int32_t r, int32_t s, double value) const
    {
        if (owns(r)) sink.add(r, s, value);
    }
    void add_load(int32_t g, double value) const
    {
        if (owns(g)) sink.add_load(g, value);
    }
};
