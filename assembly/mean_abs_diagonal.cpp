// Mean of |diagonal| over the first count equations, zero diagonals (tied
// DOFs) included; summed in increasing order from 0.0.
#include <cmath>

#include "assembly/assembly.h"
#include "assembly/band_index.h"

double mean_abs_diagonal(const double* band_matrix, int32_t n_eq, int32_t band_width, int32_t count)
{
    double sum = 0.0;
    for (int32_t g = 0; g < count; ++g) sum += std::fabs(band_matrix[band_diagonal(g, n_eq, band_width)]);
    return sum / count;
}
