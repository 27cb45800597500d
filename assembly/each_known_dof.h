// The eliminations of the constraint steps, in their order, for every
// storage (apply_supports.h, constrain_mass.h) and the distributed system.
#pragma once

#include <cstdint>

#include "assembly/representative.h"
#include "model/fem_model.h"

// Calls visit(k, value) for every elimination of the constraint steps, in
// their order: per node its nonzero prescribed values (value pu), then its
// supports from the least significant digit (the highest DOF) down (value
// 0), on representatives, since a tied DOF's stiffness sits on the DOF it
// is tied to; last every tied DOF itself (value 0), whose row received
// nothing from the elements. A value that is not a number is neither below
// nor above zero: it prescribes nothing. A DOF may be visited more than
// once.
template <typename Visit>
void each_known_dof(const fem_model& m, Visit visit)
{
    const int32_t N = m.n_node * m.n_dof;
    for (int32_t i = 0; i < m.n_node; ++i) {
        const int32_t d0 = i * m.n_dof;
        for (int32_t a = 0; a < m.n_dof; ++a) {
            const int32_t g = d0 + a;
            if (m.pu[g] < 0.0 || m.pu[g] > 0.0) visit(representative(m.link_table, g), m.pu[g]);
        }
        for (int32_t code = m.support_code[i]; code > 0; code /= 10) {
            const int32_t digit = code % 10;
            if (digit >= 1 && digit <= m.n_dof) visit(representative(m.link_table, d0 + digit - 1), 0.0);
        }
    }
    for (int32_t g = 0; g < N; ++g)
        if (m.link_table[g] > g) visit(g, 0.0);
}
