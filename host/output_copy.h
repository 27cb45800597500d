#pragma once

#include <cstddef>
#include <cstdint>

// Writes the row-major band (n_eq rows of band_width) into the host's
// column-major n_eq x band_width output.
void copy_band_to_output(const double* band_matrix, int32_t n_eq, int32_t band_width, double* output);

// Doubles of scratch that transpose_band_in_place needs for this band.
std::size_t band_transpose_scratch(int32_t n_eq, int32_t band_width);

// Rearranges the row-major band (n_eq rows of band_width) in its own memory
// into the column-major n_eq x band_width layout of the host's output: entry
// (r, j) moves from r*band_width + j to j*n_eq + r. scratch holds
// band_transpose_scratch(n_eq, band_width) doubles; the values are moved,
// never recomputed.
void transpose_band_in_place(double* band_matrix, int32_t n_eq, int32_t band_width, double* scratch);
