#include "elements/mat_product.h"

void mat_product(const double* X, const double* Y, double* Z, int32_t m, int32_t k, int32_t n)
{
    // Row i of Z is built as a whole: every entry still sums its products
    // from 0.0 in ascending l, but the n independent sums of one row run side
    // by side instead of one after another.
    for (int32_t i = 0; i < m; ++i) {
        double* __restrict z = Z + i * n;
        for (int32_t j = 0; j < n; ++j) z[j] = 0.0;
        for (int32_t l = 0; l < k; ++l) {
            const double x = X[i * k + l];
            const double* __restrict y = Y + l * n;
            for (int32_t j = 0; j < n; ++j) z[j] += x * y[j];
        }
    }
}
