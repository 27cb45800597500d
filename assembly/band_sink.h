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
    int32_t n_eq;
    int32_t band_width;
    int32_t first;
    int32_t end;

    void add(int32_t r, int32_t s, double value) const
    {
        if (r >= first && r < end) band_matrix[band_entry(r, s - r, n_eq, band_width)] += value;
    }
    void add_load(int32_t g, double value) const
    {
        if (g >= first && g < end) load_vector[g] += value;
    }
    // The band rows to zero, at every position; the loads stay (they hold
    // the nodal loads).
    void clear() const
    {
        for (int32_t o = 0; o < band_width; ++o)
            zero_doubles(band_matrix + band_entry(first, o, n_eq, band_width), end - first);
    }
};

// The symmetric band of band_index.h (n_eq rows, band_width positions) and
// the load vector. The owner of an entry (r, s) is its row r, of a load g
// its equation g.
struct band_sink {
    double* band_matrix;
    double* load_vector;
    int32_t n_eq;
    int32_t band_width;

    band_sink(double* band, double* load, int32_t rows, int32_t width)
        : band_matrix(band), load_vector(load), n_eq(rows), band_width(width)
    {
    }

    void add(int32_t r, int32_t s, double value) const
    {
        band_matrix[band_entry(r, s - r, n_eq, band_width)] += value;
    }
    void add_load(int32_t g, double value) const { load_vector[g] += value; }
    band_rows_sink part(int32_t first, int32_t end) const
    {
        return {band_matrix, load_vector, n_eq, band_width, first, end};
    }
};

// The rows first .. end-1 of a band_matrix_sink.
struct band_matrix_rows_sink {
    double* band_matrix;
    int32_t n_eq;
    int32_t band_width;
    int32_t first;
    int32_t end;

    void add(int32_t r, int32_t s, double value) const
    {
        if (r >= first && r < end) band_matrix[band_entry(r, s - r, n_eq, band_width)] += value;
    }
    void add_load(int32_t, double) const {}
    void clear() const
    {
        for (int32_t o = 0; o < band_width; ++o)
            zero_doubles(band_matrix + band_entry(first, o, n_eq, band_width), end - first);
    }
};

// The symmetric band alone (n_eq rows, band_width positions): a matrix
// without a right-hand side (the mass). The owner of an entry (r, s) is its
// row r.
struct band_matrix_sink {
    double* band_matrix;
    int32_t n_eq;
    int32_t band_width;

    void add(int32_t r, int32_t s, double value) const
    {
        band_matrix[band_entry(r, s - r, n_eq, band_width)] += value;
    }
    void add_load(int32_t, double) const {}
    band_matrix_rows_sink part(int32_t first, int32_t end) const
    {
        return {band_matrix, n_eq, band_width, first, end};
    }
};
