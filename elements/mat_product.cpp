#include "elements/mat_product.h"

void mat_product(const double* X, const double* Y, double* Z, int32_t m, int32_t k, int32_t n)
{
    for (int32_t i = 0; i < m; ++i) {
        for (int32_t j = 0; j < n; ++j) {
            double sum = 0.0;
            for (int32_t l = 0; l < k; ++l) sum += X[i * k + l] * Y[l * n + j];
            Z[i * n + j] = sum;
        }
    }
}
