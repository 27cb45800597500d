#pragma once

#include <cstdint>

// Z = X*Y for row-major X (m x k), Y (k x n), Z (m x n). Each entry is summed
// from 0.0 in ascending l. Nothing is written when m < 1 or n < 1; Z is all
// zeros when k < 1. Z must not overlap X or Y.
void mat_product(const double* X, const double* Y, double* Z, int32_t m, int32_t k, int32_t n);
