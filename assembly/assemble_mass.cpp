// The consistent mass matrix of the model, assembled like the stiffness: the
// same blocks of elements, the same scatter in element order onto
// representatives, only through the mass routines and without loads.
#include "assembly/assembly.h"
#include "assembly/band_sink.h"
#include "assembly/element_block.h"
#include "assembly/scatter_element.h"
#include "elements/element_table.h"
#include "model/trace_point.h"

int32_t assemble_mass(double* mass_band, int32_t n_eq, int32_t band_width, int32_t n_elem, int32_t n_coord,
                      int32_t n_dof, int32_t n_enode, int32_t n_epar, const double* xy, const int32_t* km,
                      const int32_t* et, const double* ep, const int32_t* link_table, skipped_elements* skipped)
{
    // 1. The element buffers, a block of elements at a time.
    element_block block;
    if (!element_block_alloc(&block, n_dof * n_enode)) {
        trace_point(400, 410);
        return 0;
    }

    // 2. The band arrives zero-filled; ties decide the scatter's look-ups.
    bool ties = false;
    for (int32_t g = 0; g < n_eq && !ties; ++g) ties = link_table[g] > g;
    const band_matrix_sink sink = {mass_band, band_width};
    const int32_t derived = element_type_of(n_coord, n_dof, n_enode, n_epar);
    const int32_t n = block.n;

    // 3. Per block: compute the mass matrices, then scatter them in element
    //    order. Types without a mass routine add nothing and are no fault;
    //    degenerate elements and elements without any routine are noted as
    //    the stiffness notes them.
    for (int32_t first = 0; first < n_elem; first += block.capacity) {
        const int32_t count = n_elem - first < block.capacity ? n_elem - first : block.capacity;
        compute_mass_block(&block, first, count, xy, km, et, ep, n_coord, n_dof, n_enode, n_epar);
        for (int32_t k = 0; k < count; ++k) {
            const int32_t e = first + k;
            const element_slot& slot = block.slot[k];
            if (slot.result == 0) {
                const int32_t code = et[e * 5] != 0 ? et[e * 5] : derived;
                const element_kind* kind = element_kind_of(code);
                if (kind != nullptr && kind->mass == nullptr) continue;
                if (slot.msg[0] != '\0') trace_point("Element wird nicht verwendet!", slot.msg);
                if (skipped != nullptr) note_skipped(skipped, e + 1, code, slot.msg, xy, km, n_enode, n_coord);
                continue;
            }
            const double* mass = block.ke + static_cast<int64_t>(k) * n * n;
            const double* fe = block.fe + static_cast<int64_t>(k) * n;
            const int32_t* row = km + static_cast<int64_t>(e) * n_enode;
            if (ties)
                scatter_element<true>(sink, link_table, mass, fe, row, slot.ndof, slot.nnode, n_dof);
            else
                scatter_element<false>(sink, link_table, mass, fe, row, slot.ndof, slot.nnode, n_dof);
        }
    }
    element_block_free(&block);
    return 1;
}
