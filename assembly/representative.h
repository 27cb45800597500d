// The representative of a tied DOF: the one equation that stands for a
// group of DOFs tied together (link_dofs builds the table).
#pragma once

#include <cstdint>

// The representative of global DOF g (0-based, node-major) in link_table
// (n_node*n_dof, as link_dofs leaves it): link_table[g] when that is
// greater than g (g is tied to it), otherwise g itself. The
// representative's own entry never points further, so one look-up is all.
inline int32_t representative(const int32_t* link_table, int32_t g)
{
    const int32_t target = link_table[g];
    return target > g ? target : g;
}
