#pragma once

#include <cstdint>

// Writes the row-major band (n_eq rows of band_width) into the host's
// column-major n_eq x band_width output.
void copy_band_to_output(const double* band_matrix, int32_t n_eq, int32_t band_width, double* output);
