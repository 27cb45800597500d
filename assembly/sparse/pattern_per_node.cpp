/*
 * Two scans that stop at the first obstacle: one over link_table for a tied DOF, one over the
 * elements for a type whose DOFs per node differ from n_dof.
 */
#include "assembly/sparse/node_pattern.h"
#include "elements/element_table.h"

bool pattern_per_node(const int32_t* et, const int32_t* link_table, int32_t n_elem, int32_t n_dof, int32_t n_eq,
                      int32_t derived_code)
{
    for (int32_t g = 0; g < n_eq; ++g)
        if (link_table[g] > g) return false;
    int32_t last_code = -1;
    for (int32_t e = 0; e < n_elem; ++e) {
        const int32_t code = element_code(et, e, derived_code);
        // Runs of one code cost a single type lookup.
        if (code == last_code) continue;
        last_code = code;
        const element_kind* kind = element_kind_of(code);
        if (kind != nullptr && kind->ndof != n_dof) return false;
    }
    return true;
}
