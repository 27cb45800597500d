#include "assembly/assembly.h"
#include "assembly/band_sink.h"
#include "assembly/element_block.h"
#include "assembly/element_pass.h"
#include "assembly/scatter_element.h"
#include "elements/element_table.h"
#include "model/call_interrupt.h"
#include "model/trace_point.h"

namespace {

// An element that added nothing, reported on the caller's thread.
void report_failed(const element_slot& slot, int32_t e, int32_t derived, const double* xy, const int32_t* km,
                   const int32_t* et, int32_t n_enode, int32_t n_coord, skipped_elements* skipped)
{
    if (slot.msg[0] != '\0') trace_point("Element wird nicht verwendet!", slot.msg);
    if (skipped != nullptr)
        note_skipped(skipped, e + 1, et[e * 5] != 0 ? et[e * 5] : derived, slot.msg, xy, km, n_enode, n_coord);
}

// The assembly on one thread: blocks of elements computed, then scattered in
// element order, with the trace points of every node pair.
int32_t assemble_in_order(double* band_matrix, double* load_vector, int32_t n_eq, int32_t band_width,
                          int32_t n_elem, int32_t n_coord, int32_t n_dof, int32_t n_enode, int32_t n_epar,
                          const double* xy, const int32_t* km, const int32_t* et, const double* ep,
                          const int32_t* link_table, bool ties, bool clear_band, skipped_elements* skipped)
{
    // 1. The element buffers, a block of elements at a time.
    element_block block;
    if (!element_block_alloc(&block, n_dof * n_enode)) {
        trace_point(400, 410);
        return 0;
    }

    // 2. A clear band, unless it is fresh zero-filled memory.
    if (clear_band) zero_doubles(band_matrix, n_eq * band_width);
    const band_sink sink(band_matrix, load_vector, n_eq, band_width);
    const int32_t derived = element_type_of(n_coord, n_dof, n_enode, n_epar);
    const int32_t n = block.n;

    // 3. Per block: compute its elements, then scatter them in element
    //    order. An element that added nothing is reported here, on the
    //    scatter side, so that the computing writes only its own buffers.
    trace_point(0, 0, 0);
    for (int32_t first = 0; first < n_elem; first += block.capacity) {
        if (call_interrupted()) break;  // the caller discards what was added
        const int32_t count = n_elem - first < block.capacity ? n_elem - first : block.capacity;
        compute_element_block(&block, first, count, xy, km, et, ep, n_coord, n_dof, n_enode, n_epar);
        for (int32_t k = 0; k < count; ++k) {
            const int32_t e = first + k;
            const element_slot& slot = block.slot[k];
            if (slot.result == 0) {
                // A failed element has written nothing and would add only zeros.
                report_failed(slot, e, derived, xy, km, et, n_enode, n_coord, skipped);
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

// The assembly on threads threads (element_pass.h): the same sums in the
// same order; the trace points of the node pairs are left out, the failed
// elements are reported afterwards in element order.
int32_t assemble_on_threads(double* band_matrix, double* load_vector, int32_t n_eq, int32_t band_width,
                            int32_t n_elem, int32_t n_coord, int32_t n_dof, int32_t n_enode, int32_t n_epar,
                            const double* xy, const int32_t* km, const int32_t* et, const double* ep,
                            const int32_t* link_table, bool ties, bool clear_band, skipped_elements* skipped,
                            int32_t threads)
{
    // 1. The buffers of the pass: every thread's element buffers, the keys
    //    of the elements, the parts.
    element_pass pass;
    if (!element_pass_alloc(&pass, threads, n_elem, n_eq, n_dof * n_enode)) {
        trace_point(400, 410);
        return 0;
    }

    // 2. The elements on the threads, each part of the rows cleared by its
    //    owner first unless the band is fresh zero-filled memory; then the
    //    elements that added nothing.
    trace_point(0, 0, 0);
    const element_pass_model m = {n_elem, n_coord, n_dof, n_enode, n_epar, n_eq, xy, km, et, ep, link_table};
    element_pass_run(&pass, m, ties, clear_band, band_sink(band_matrix, load_vector, n_eq, band_width));
    const int32_t derived = element_type_of(n_coord, n_dof, n_enode, n_epar);
    for (int32_t e = 0; e < n_elem && !call_interrupted(); ++e)
        if (pass.failed[e] != 0)
            report_failed(element_pass_recompute(&pass, m, e), e, derived, xy, km, et, n_enode, n_coord, skipped);
    trace_point(1000, 0, 0);
    element_pass_free(&pass);
    return 1;
}

int32_t assemble(double* band_matrix, double* load_vector, int32_t n_eq, int32_t band_width, int32_t n_elem,
                 int32_t n_coord, int32_t n_dof, int32_t n_enode, int32_t n_epar, const double* xy,
                 const int32_t* km, const int32_t* et, const double* ep, const int32_t* link_table,
                 bool clear_band, skipped_elements* skipped)
{
    bool ties = false;
    for (int32_t g = 0; g < n_eq && !ties; ++g) ties = link_table[g] > g;
    const int32_t threads = n_eq > 0 ? element_pass_threads(n_elem, n_dof * n_enode, n_eq, band_width) : 1;
    if (threads > 1)
        return assemble_on_threads(band_matrix, load_vector, n_eq, band_width, n_elem, n_coord, n_dof, n_enode,
                                   n_epar, xy, km, et, ep, link_table, ties, clear_band, skipped, threads);
    return assemble_in_order(band_matrix, load_vector, n_eq, band_width, n_elem, n_coord, n_dof, n_enode, n_epar,
                             xy, km, et, ep, link_table, ties, clear_band, skipped);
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
