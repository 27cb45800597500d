#include "assembly/assembly.h"
#include "elements/element_table.h"

int32_t assembled_band_width(const int32_t* km, const int32_t* et, const int32_t* link_table, int32_t n_elem,
                             int32_t n_coord, int32_t n_dof, int32_t n_enode, int32_t n_epar, int32_t n_node,
                             int32_t* n_eq)
{
    // 1. The width from the incidences and ties.
    const int32_t width = compute_band_width(km, et, link_table, n_elem, n_enode, n_dof, n_node, n_eq);
    // 2. The span of the pairs the assembly really forms: wider where the
    //    type's own node count exceeds et's or two DOFs of one node are tied
    //    to distant DOFs.
    const int32_t derived = element_type_of(n_coord, n_dof, n_enode, n_epar);
    const int32_t span = assembled_pair_span(km, et, link_table, n_elem, n_enode, n_dof, derived);
    // 3. The larger of the two.
    return (span + 1) * n_dof > width ? (span + 1) * n_dof : width;
}
