// Known displacements on the assembled system, with one mean absolute
// diagonal M taken before any change: the eliminations of each_known_dof.h
// in their order (per node its nonzero prescribed values, then its
// supports; last every tied DOF, which gets M*x = 0). Where several rules
// meet one DOF, the last elimination decides its right-hand side.
#pragma once

#include "assembly/each_known_dof.h"
#include "assembly/eliminate_dof.h"
#include "assembly/mean_abs_diagonal.h"
#include "model/fem_model.h"

template <typename Storage>
void apply_supports(const fem_model& m, const Storage& K, double* load_vector)
{
    const double M = mean_abs_diagonal(K, K.size());
    each_known_dof(m, [&](int32_t k, double value) { eliminate_dof(K, load_vector, k, value, M); });
}
