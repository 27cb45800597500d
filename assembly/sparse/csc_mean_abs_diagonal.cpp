/*
 * Averages the diagonal's absolute values, scanning each column for its diagonal; K.n must not be
 * zero.
 */
#include <cmath>

#include "assembly/sparse/csc.h"

double csc_mean_abs_diagonal(const csc_matrix& K)
{
    double sum = 0.0;
    for (int32_t g = 0; g < K.n; ++g) {
        int64_t p = K.col_start[g];
        while (K.row_index[p] != g) ++p;  // every diagonal is stored
        sum += std::fabs(K.values[p]);
    }
    return sum / K.n;
}
