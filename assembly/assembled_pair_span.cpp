#include "assembly/assembly.h"
#include "assembly/representative.h"
#include "elements/element_table.h"

int32_t assembled_pair_span(const int32_t* km, const int32_t* et, const int32_t* link_table, int32_t n_elem,
                            int32_t n_enode, int32_t n_dof, int32_t derived_code)
{
    // The assembly pairs every DOF it uses of an element with every other one,
    // so the span of an element is its highest owner node minus its lowest.
    int32_t span = 0;
    if (n_dof < 1) return 0;
    for (int32_t e = 0; e < n_elem; ++e) {
        const int32_t code = element_code(et, e, derived_code);
        const element_kind* kind = element_kind_of(code);
        if (kind == nullptr) continue;
        const int32_t* row = km + e * n_enode;
        // Only owners count: a node whose DOFs are all tied elsewhere pairs
        // nothing of its own.
        int32_t low = representative(link_table, (row[0] - 1) * n_dof) / n_dof;
        int32_t high = low;
        for (int32_t i = 0; i < kind->nnode; ++i) {
            const int32_t base = (row[i] - 1) * n_dof;
            for (int32_t a = 0; a < kind->ndof; ++a) {
                const int32_t owner = representative(link_table, base + a) / n_dof;
                if (owner < low) low = owner;
                if (owner > high) high = owner;
            }
        }
        if (high - low > span) span = high - low;
    }
    return span;
}
