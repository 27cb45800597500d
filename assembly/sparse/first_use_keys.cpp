// The nodes numbered by first use in one pass over the elements, then the
// widest reach of an element over the new numbers.
#include "assembly/sparse/node_pattern.h"
#include "elements/element_table.h"

namespace {

// The nodes of element e that its type has, or 0 when it has no routine.
int32_t type_nodes(const int32_t* et, int32_t e, int32_t derived_code, int32_t* last_code, int32_t* last_nodes)
{
    const int32_t code = element_code(et, e, derived_code);
    if (code != *last_code) {
        const element_kind* kind = element_kind_of(code);
        *last_code = code;
        *last_nodes = kind != nullptr ? kind->nnode : 0;
    }
    return *last_nodes;
}

}  // namespace

int32_t first_use_keys(const int32_t* km, const int32_t* et, int32_t n_elem, int32_t n_enode, int32_t n_node,
                       int32_t n_dof, int32_t derived_code, int32_t* key_of)
{
    // 1. New node numbers in key_of[i*n_dof] (-1: not met yet).
    for (int32_t i = 0; i < n_node; ++i) key_of[static_cast<int64_t>(i) * n_dof] = -1;
    int32_t next = 0, last_code = -1, last_nodes = 0;
    for (int32_t e = 0; e < n_elem; ++e) {
        const int32_t nodes = type_nodes(et, e, derived_code, &last_code, &last_nodes);
        const int32_t* row = km + static_cast<int64_t>(e) * n_enode;
        for (int32_t a = 0; a < nodes; ++a) {
            int32_t& number = key_of[static_cast<int64_t>(row[a] - 1) * n_dof];
            if (number < 0) number = next++;
        }
    }
    // 2. The nodes of no element, then every DOF's key.
    for (int32_t i = 0; i < n_node; ++i) {
        int32_t& number = key_of[static_cast<int64_t>(i) * n_dof];
        if (number < 0) number = next++;
        const int32_t base = number * n_dof;
        for (int32_t a = 0; a < n_dof; ++a) key_of[static_cast<int64_t>(i) * n_dof + a] = base + a;
    }
    // 3. The widest reach of an element.
    int32_t reach = 0;
    for (int32_t e = 0; e < n_elem; ++e) {
        const int32_t nodes = type_nodes(et, e, derived_code, &last_code, &last_nodes);
        const int32_t* row = km + static_cast<int64_t>(e) * n_enode;
        int32_t lo = 2147483647, hi = -1;
        for (int32_t a = 0; a < nodes; ++a) {
            const int32_t k = key_of[static_cast<int64_t>(row[a] - 1) * n_dof] / n_dof;
            if (k < lo) lo = k;
            if (k > hi) hi = k;
        }
        if (hi - lo > reach) reach = hi - lo;
    }
    return (reach + 1) * n_dof;
}
