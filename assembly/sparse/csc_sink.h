// The sinks of the scatter (band_sink.h, element_pass.h) for the compressed
// columns: entry (r, s), r <= s, lands in column r at row s, the lower
// triangle, so that the entries of one band row r are the entries of one
// column, and its owner key is r, as on the band (or key_of[r], when the
// pass runs on other keys). A pair outside the
// pattern (only an element that no table row describes could form one)
// adds nothing.
#pragma once

#include <cstdint>

#include "assembly/sparse/csc.h"

void zero_doubles(double* array, int32_t count);  // assembly.h

// The columns first .. end-1 and their right-hand sides, for the one
// thread that owns them. One position look-up per entry: the scatter adds
// the DOFs of a node pair one after the other, and the columns of the DOFs
// of one node hold the same rows, so the entry lies where it would lie if
// its column were laid out as the last one's: as far from the last
// entry's position as its row from the last row, in the column's own
// positions. Only when that position holds another row is the column
// searched.
struct csc_columns_sink {
    const int64_t* col_start;
    const int64_t* row_index;
    double* values;
    double* load_vector;
    int32_t first;
    int32_t end;
    const int32_t* key_of = nullptr;  // the owner key of column g, or null for g itself
    int32_t n_columns = 0;            // with key_of: the columns
    mutable int32_t last_col = -1;  // where the last entry landed
    mutable int64_t last_offset = 0;  // its position within its column
    mutable int32_t last_row = 0;

    bool owns(int32_t g) const
    {
        const int32_t key = key_of != nullptr ? key_of[g] : g;
        return key >= first && key < end;
    }
    void add(int32_t r, int32_t s, double value) const
    {
        if (!owns(r)) return;
        const int64_t begin = col_start[r];
        int64_t p = begin + last_offset + (s - last_row);
        if (last_col < 0 || p < begin || p >= col_start[r + 1] || row_index[p] != s) {
            p = csc_find(col_start, row_index, r, s);
            if (p < 0) return;
        }
        values[p] += value;
        last_col = r;
        last_offset = p - begin;
        last_row = s;
    }
    void add_load(int32_t g, double value) const
    {
        if (owns(g)) load_vector[g] += value;
    }
    // The columns' values to zero; the loads stay (they hold the nodal loads).
    void clear() const
    {
        if (key_of != nullptr) {
            for (int32_t g = 0; g < n_columns; ++g)
                if (owns(g)) zero_doubles(values + col_start[g], static_cast<int32_t>(col_start[g + 1] - col_start[g]));
            return;
        }
        for (int64_t p = col_start[first]; p < col_start[end]; p += 1 << 30) {
            const int64_t left = col_start[end] - p;
            zero_doubles(values + p, static_cast<int32_t>(left < (1 << 30) ? left : (1 << 30)));
        }
    }
};

// All columns, shared by the threads of a pass. Its add holds no state and
// searches the column per entry, so the pass scatters every element through
// its part (part_remembers), whose add finds most entries without a search.
struct csc_sink {
    static constexpr bool part_remembers = true;

    const int64_t* col_start;
    const int64_t* row_index;
    double* values;
    double* load_vector;
    const int32_t* key_of = nullptr;  // the owner key of column g, or null for g itself
    int32_t n_columns = 0;

    void add(int32_t r, int32_t s, double value) const
    {
        const int64_t p = csc_find(col_start, row_index, r, s);
        if (p >= 0) values[p] += value;
    }
    void add_load(int32_t g, double value) const { load_vector[g] += value; }
    csc_columns_sink part(int32_t first, int32_t end) const
    {
        return {col_start, row_index, values, load_vector, first, end, key_of, n_columns};
    }
};
