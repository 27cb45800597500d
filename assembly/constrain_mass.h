// The mass of the DOFs whose motion is known drops out of an assembled mass
// matrix: the point masses (null for none) are added first; then, after the
// skew turn of plane models (the mass turned as apply_skew_supports turns
// the stiffness), every DOF that the stiffness eliminates gets a zero row,
// column and diagonal, so that the eigenproblem of the two matrices keeps
// only the free DOFs. These are the across-direction DOF v of every skew
// node, the representatives of DOFs with a nonzero prescribed value or a
// support, and the tied DOFs themselves. scratch: n_node*n_dof doubles the
// skew turn may change (null when no node is skew).
#pragma once

#include <cstdint>

#include "assembly/add_point_masses.h"
#include "assembly/apply_skew_supports.h"
#include "assembly/each_known_dof.h"
#include "model/fem_model.h"

// Clears row and column of DOF k and its diagonal.
template <typename Storage>
void clear_dof(const Storage& M, int32_t k)
{
    M.release(k, [](int32_t, double) {});
    M.diagonal(k) = 0.0;
}

template <typename Storage>
void constrain_mass(const fem_model& m, const Storage& M, const double* point_mass, double* scratch)
{
    // 1. Point masses on the diagonals of the representatives.
    if (point_mass != nullptr) add_point_masses(M, point_mass, m.link_table);
    // 2. Skew nodes of plane models: u along the skew direction, v across.
    if (m.n_coord == 2) {
        apply_skew_supports(m, M, scratch);
        for (int32_t i = 0; i < m.n_node; ++i)
            if (m.skew_flag[i] == 1) clear_dof(M, i * m.n_dof + 1);
    }
    // 3. Prescribed values and supports, on representatives; tied DOFs
    //    (their rows received nothing; cleared all the same).
    each_known_dof(m, [&](int32_t k, double) { clear_dof(M, k); });
}
