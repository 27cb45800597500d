#include "host/output_copy.h"

void copy_band_to_output(const double* band_matrix, int32_t n_eq, int32_t band_width, double* output)
{
    for (int64_t r = 0; r < n_eq; ++r)
        for (int64_t j = 0; j < band_width; ++j) output[j * n_eq + r] = band_matrix[r * band_width + j];
}
