// Where the scatter of an element lands. A sink takes the sums of the
// assembly onto representatives: add(r, s, v) adds v to the global entry
// (r, s) with r <= s, add_load(g, v) adds v to the right-hand side of
// equation g. The scatter is a template over its sink, so the choice costs
// nothing in the hot loop.
#pragma once

#include <cstdint>

#include "assembly/band_index.h"

// The symmetric band of band_index.h (n_eq rows, band_width positions) and
// the load vector.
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
};
