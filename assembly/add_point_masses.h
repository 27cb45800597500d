// Adds the point masses (n_node*n_dof, node-major, point_mass[i*n_dof + a]
// for DOF a of node i) to the diagonal of the mass, on the representative
// of each DOF, in DOF order; zeros add nothing.
#pragma once

#include <cstdint>

#include "assembly/representative.h"

template <typename Storage>
void add_point_masses(const Storage& M, const double* point_mass, const int32_t* link_table)
{
    const int32_t N = M.size();
    for (int32_t g = 0; g < N; ++g)
        if (point_mass[g] != 0.0) M.diagonal(representative(link_table, g)) += point_mass[g];
}
