// Where the scatter of an element lands. A sink takes the sums of the
// assembly onto representatives: add(r, s, v) adds v to the global entry
// (r, s) with r <= s, add_load(g, v) adds v to the right-hand side of
// equation g. The scatter is a template over its sink, so the choice costs
// nothing in the hot loop.
#pragma once

#include <cstdint>

#include "assembly/band_index.h"

void zero_doubles(double* array, int32_t count);  // assembly.h

// The rows first .. end-1 of a band_sink: the entries of those rows and
// their loads, nothing else (for the element pass on threads, where each
// part of the rows has one owner).
struct band_rows_sink {
    double* band_matrix;
    double* load_vector;
    int32_t band_width;
    int32_t first;
    int32_t end;

    void add(int32_t r, int32_t s, double value) const
    {
        if (r >= first && r < end) band_matrix[band_entry(r, s - r, band_width)] += value;
    }
    void add_load(int32_t g, double value) const
    {
        if (g >= first && g < end) load_vector[g] += value;
    }
    // The band rows to zero; the loads stay (they hold the nodal loads).
    void clear() const
    {
        zero_doubles(band_matrix + band_entry(first, 0, band_width), (end - first) * band_width);
    }
};

// The symmetric band of band_index.h and the load vector. The owner of an
// entry (r, s) is its row r, of a load g its equation g.
struct band_sink {
    double* band_matrix;
    double* load_vector;
    int32_t band_width;

    void add(int32_t r, int32_t s, double value) const { band_matrix[band_entry(r, s - r, band_width)] += value; }
    void add_load(int32_t g, double value) const { load_vector[g] += value; }
    band_rows_sink part(int32_t first, int32_t end) const
    {
        return {band_matrix, load_vector, band_width, first, end};
    }
};
