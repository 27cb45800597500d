// Eliminates DOF k with the known value u: every coupling of row and column
// k that the storage holds (constraint_storage.h) is moved to the
// right-hand side as u times the entry, then cleared; the diagonal becomes
// the given one and the right-hand side u times it, so the solved system
// returns u at k.
#pragma once

#include <cstdint>

template <typename Storage>
void eliminate_dof(const Storage& K, double* load_vector, int32_t k, double value, double diagonal)
{
    K.diagonal(k) = diagonal;
    K.release(k, [&](int32_t j, double coupling) { load_vector[j] = load_vector[j] - value * coupling; });
    load_vector[k] = value * diagonal;
}
