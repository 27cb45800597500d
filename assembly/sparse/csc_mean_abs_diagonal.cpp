#include <cmath>

#include "assembly/sparse/csc.h"

double csc_mean_abs_diagonal(const csc_matrix& K)
{
    double sum = 0.0;
    for (int32_t g = 0; g < K.n; ++g) sum += std::fabs(K.values[csc_find(K.col_start, K.row_index, g, g)]);
    return sum / K.n;
}
