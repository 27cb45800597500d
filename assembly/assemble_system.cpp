#include "assembly/assembly.h"
#include "assembly/band_sink.h"
#include "assembly/element_block.h"
#include "assembly/scatter_element.h"
#include "elements/element_table.h"
#include "model/trace_point.h"

namespace {

int32_t assemble(double* band_matrix, double* load_vector, int32_t n_eq, int32_t band_width, int32_t n_elem,
                 int32_t n_coord, int32_t n_dof, int32_t n_enode, int32_t n_epar, const double* xy,
                 const int32_t* km, const int32_t* et, const double* ep, const int32_t* link_table,
                 bool clear_band, skipped_elements* skipped)
{
    // 1. The element buffers, a block of elements at a time.
    element_block block;
    if (!element_block_alloc(&block, n_dof * n_enode)) {
        trace_point(400, 410);
        return 0;
    }

    // 2. A clear band, unless it is fresh zero-filled memory.
    if (clear_band) zero_doubles(band_matrix, n_eq * band_width);
    bool ties = false;
    for (int32_t g = 0; g < n_eq && !ties; ++g) ties = link_table[g] > g;
    const band_sink sink(band_matrix, load_vector, n_eq, band_width);
    const int32_t derived = element_type_of(n_coord, n_dof, n_enode, n_epar);
    const int32_t n = block.n;

    // 3. Per block: compute its elements, then scatter them in element
    //    order. An element that added nothing is reported here, on the
    //    scatter side, so that the computing writes only its own buffers.
    trace_point(0, 0, 0);
    for (int32_t first = 0; first < n_elem; first += block.capacity) {
        const int32_t count = n_elem - first < block.capacity ? n_elem - first : block.capacity;
        compute_element_block(&block, first, count, xy, km, et, ep, n_coord, n_dof, n_enode, n_epar);
        for (int32_t k = 0; k < count; ++k) {
            const int32_t e = first + k;
            const element_slot& slot = block.slot[k];
            if (slot.result == 0) {
                // A failed element has written nothing and would add only zeros.
                if (slot.msg[0] != '\0') trace_point("Element wird nicht verwendet!", slot.msg);
                if (skipped != nullptr)
                    note_skipped(skipped, e + 1, et[e * 5] != 0 ? et[e * 5] : derived, slot.msg, xy, km, n_enode,
                                 n_coord);
                continue;
            }
            const double* ke = block.ke + static_cast<int64_t>(k) * n * n;
            const double* fe = block.fe + static_cast<int64_t>(k) * n;
            const int32_t* row = km + static_cast<int64_t>(e) * n_enode;
            if (ties)
                scatter_element<true>(sink, link_table, ke, fe, row, slot.ndof, slot.nnode, n_dof);
            else
                scatter_element<false>(sink, link_table, ke, fe, row, slot.ndof, slot.nnode, n_dof);
        }
    }
    trace_point(1000, 0, 0);
    element_block_free(&block);
    return 1;
}

}  // namespace

int32_t assemble_system(double* band_matrix, double* load_vector, int32_t n_eq, int32_t band_width,
                        int32_t n_elem, int32_t n_node, int32_t n_coord, int32_t n_dof, int32_t n_enode,
                        int32_t n_epar, const double* xy, const int32_t* km, const int32_t* et,
                        const double* ep, const int32_t* link_table, skipped_elements* skipped)
{
    (void)n_node;
    return assemble(band_matrix, load_vector, n_eq, band_width, n_elem, n_coord, n_dof, n_enode, n_epar, xy, km,
                    et, ep, link_table, true, skipped);
}

int32_t assemble_system_zeroed(double* band_matrix, double* load_vector, int32_t n_eq, int32_t band_width,
                               int32_t n_elem, int32_t n_node, int32_t n_coord, int32_t n_dof, int32_t n_enode,
                               int32_t n_epar, const double* xy, const int32_t* km, const int32_t* et,
                               const double* ep, const int32_t* link_table, skipped_elements* skipped)
{
    (void)n_node;
    return assemble(band_matrix, load_vector, n_eq, band_width, n_elem, n_coord, n_dof, n_enode, n_epar, xy, km,
                    et, ep, link_table, false, skipped);
}
