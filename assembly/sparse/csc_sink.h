// The sinks of the scatter (band_sink.h, element_pass.h) for the compressed
// columns: entry (r, s), r <= s, lands in column r at row s, the lower
// triangle, so that the entries of one band row r are the entries of one
// column, and its owner key is r, as on the band. A pair outside the
// pattern (only an element that no table row describes could form one)
// adds nothing.
#pragma once

#include <cstdint>

#include "assembly/sparse/csc.h"

void zero_doubles(double* array, int32_t count);  // assembly.h

// The columns first .. end-1 and their right-hand sides, for the one
// thread that owns them. One position look-up per entry: the scatter adds
// the DOFs of a node pair one after the other, so the row after the last
// one found (or the same again, for a pair sharing its representative) is
// tried before a search of the column.
struct csc_columns_sink {
    const int64_t* col_start;
    const int64_t* row_index;
    double* values;
    double* load_vector;
    int32_t first;
    int32_t end;
    mutable int32_t last_col = -1;  // where the last entry landed
    mutable int64_t last_pos = 0;

    void add(int32_t r, int32_t s, double value) const
    {
        if (r < first || r >= end) return;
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
    void add_load(int32_t g, double value) const
    {
        if (g >= first && g < end) load_vector[g] += value;
    }
    // The columns' values to zero; the loads stay (they hold the nodal loads).
    void clear() const
    {
        for (int64_t p = col_start[first]; p < col_start[end]; p += 1 << 30) {
            const int64_t left = col_start[end] - p;
            zero_doubles(values + p, static_cast<int32_t>(left < (1 << 30) ? left : (1 << 30)));
        }
    }
};

// All columns, shared by the threads of a pass for the elements that lie in
// one part: no state, a search of the column per entry.
struct csc_sink {
    const int64_t* col_start;
    const int64_t* row_index;
    double* values;
    double* load_vector;

    void add(int32_t r, int32_t s, double value) const
    {
        const int64_t p = csc_find(col_start, row_index, r, s);
        if (p >= 0) values[p] += value;
    }
    void add_load(int32_t g, double value) const { load_vector[g] += value; }
    csc_columns_sink part(int32_t first, int32_t end) const
    {
        return {col_start, row_index, values, load_vector, first, end};
    }
};
