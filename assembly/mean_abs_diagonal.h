// Mean of |diagonal| over the first count equations of a storage
// (constraint_storage.h), zero diagonals (tied DOFs) included; summed in
// increasing order from 0.0, divided by count.
#pragma once

#include <cmath>
#include <cstdint>

template <typename Storage>
double mean_abs_diagonal(const Storage& K, int32_t count)
{
    double sum = 0.0;
    for (int32_t g = 0; g < count; ++g) sum += std::fabs(K.diagonal(g));
    return sum / count;
}
