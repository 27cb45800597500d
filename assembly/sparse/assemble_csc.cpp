// The value pass, as the band's assembly runs it (assemble_system.cpp): on
// one thread, blocks of elements computed and then scattered in element
// order with every trace point; on several, the element pass of
// element_pass.h, whose parts own consecutive columns. Either way each
// entry sums the same terms in the same order as the band entry, whatever
// the thread count.
#include "assembly/element_block.h"
#include "assembly/element_pass.h"
#include "assembly/scatter_element.h"
#include "assembly/sparse/csc.h"
#include "assembly/sparse/csc_sink.h"
#include "elements/element_table.h"
#include "model/call_interrupt.h"
#include "model/trace_point.h"

namespace {

// An element that added nothing, reported on the caller's thread.
void report_failed(const element_slot& slot, int32_t e, int32_t derived, const double* xy, const int32_t* km,
                   const int32_t* et, int32_t n_enode, int32_t n_coord, skipped_elements* skipped,
                   const mass_options* mass)
{
    // In a mass pass, an element that massless_silently accepts leaves neither a trace nor a
    // warning.
    if (mass != nullptr && massless_silently(slot, e, derived, et, mass)) return;
    if (slot.msg[0] != '\0') trace_point("Element wird nicht verwendet!", slot.msg);
    // e is 0-based here, while note_skipped expects a 1-based number, hence e + 1.
    if (skipped != nullptr)
        note_skipped(skipped, e + 1, element_code(et, e, derived),
                     slot.msg, xy, km, n_enode, n_coord);
}

int32_t assemble_in_order(const csc_matrix& K, double* load_vector, const element_pass_model& m, bool ties,
                          skipped_elements* skipped, const mass_options* mass)
{
    element_block block;
    // Slots are sized for the largest element, n_dof * n_enode. On failure nothing has been added
    // to K or the load vector yet.
    if (!element_block_alloc(&block, m.n_dof * m.n_enode)) {
        trace_point(400, 410);
        return 0;
    }
    block.mass = mass;
    const csc_columns_sink sink = {K.col_start, K.row_index, K.values, load_vector, 0, K.n};
    const int32_t derived = element_type_of(m.n_coord, m.n_dof, m.n_enode, m.n_epar);
    const int32_t n = block.n;
    trace_point(0, 0, 0);
    for (int32_t first = 0; first < m.n_elem; first += block.capacity) {
        // An interrupt is noticed between blocks only. The function still frees the block and
        // returns 1, so the return value does not tell the caller that the sums are incomplete.
        if (call_interrupted()) break;  // the caller discards what was added
        // The last block may be short: with a capacity of 64, 150 elements would run as 64, 64 and
        // 22.
        const int32_t count = m.n_elem - first < block.capacity ? m.n_elem - first : block.capacity;
        m.compute(&block, first, count, m.xy, m.km, m.et, m.ep, m.n_coord, m.n_dof, m.n_enode, m.n_epar);
        for (int32_t k = 0; k < count; ++k) {
            const int32_t e = first + k;
            const element_slot& slot = block.slot[k];
            if (slot.result == 0) {
                report_failed(slot, e, derived, m.xy, m.km, m.et, m.n_enode, m.n_coord, skipped, mass);
                continue;
            }
            // Matrices lie n * n apart whatever the element's own size, whereas scatter_element
            // reads rows of length slot.ndof * slot.nnode. A smaller element therefore fills only
            // the front of its space.
            const double* ke = block.ke + static_cast<int64_t>(k) * n * n;
            const double* fe = block.fe + static_cast<int64_t>(k) * n;
            const int32_t* row = m.km + static_cast<int64_t>(e) * m.n_enode;
            // ties is a run-time value but a template argument of the scatter, so both variants
            // are instantiated and the untied one skips the look-ups.
            if (ties)
                scatter_element<true>(sink, m.link_table, ke, fe, row, slot.ndof, slot.nnode, m.n_dof);
            else
                scatter_element<false>(sink, m.link_table, ke, fe, row, slot.ndof, slot.nnode, m.n_dof);
        }
    }
    trace_point(1000, 0, 0);
    element_block_free(&block);
    return 1;
}

// Computes and scatters in the element pass first, then reports failures from this thread in
// increasing element order, which keeps the list in skipped independent of the thread count.
int32_t assemble_on_threads(const csc_matrix& K, double* load_vector, const element_pass_model& m, bool ties,
                            skipped_elements* skipped, const mass_options* mass, int32_t threads)
{
    element_pass pass;
    if (!element_pass_alloc(&pass, threads, m.n_elem, m.n_eq, m.n_dof * m.n_enode)) {
        trace_point(400, 410);
        return 0;
    }
    for (int32_t t = 0; t < pass.threads; ++t) pass.block[t].mass = mass;
    trace_point(0, 0, 0);
    element_pass_run(&pass, m, ties, false, csc_sink{K.col_start, K.row_index, K.values, load_vector, m.key_of, K.n});
    const int32_t derived = element_type_of(m.n_coord, m.n_dof, m.n_enode, m.n_epar);
    // The pass leaves a flag per failed element, so the element is computed again here to get the
    // slot and message that report_failed needs. An interrupt ends the reporting early.
    for (int32_t e = 0; e < m.n_elem && !call_interrupted(); ++e)
        if (pass.failed[e] != 0)
            report_failed(element_pass_recompute(&pass, m, e), e, derived, m.xy, m.km, m.et, m.n_enode, m.n_coord,
                          skipped, mass);
    trace_point(1000, 0, 0);
    element_pass_free(&pass);
    return 1;
}

}  // namespace

// Returns 1, or 0 when the scratch for the chosen path cannot be had; an interrupted run also
// returns 1.
int32_t assemble_csc(const fem_model& fm, const csc_matrix& K, double* load_vector, int32_t key_span,
                     skipped_elements* skipped, const mass_options* mass, const int32_t* key_of)
{
    bool ties = false;
    // The same test as representative(): an entry of 0 or the DOF's own index is no tie. The scan
    // stops at the first tie found.
    for (int32_t g = 0; g < K.n && !ties; ++g) ties = fm.link_table[g] > g;
    element_pass_model m = element_pass_model_of(fm, K.n);
    // Swapping the compute routine is what turns this into a mass assembly; the scatter stays the
    // same.
    if (mass != nullptr) m.compute = compute_mass_block;
    m.key_of = key_of;
    // An empty system goes straight to the single-thread path without asking for a thread count.
    const int32_t threads = K.n > 0 ? element_pass_threads(fm.n_elem, fm.n_dof * fm.n_enode, K.n, key_span) : 1;
    if (threads > 1) return assemble_on_threads(K, load_vector, m, ties, skipped, mass, threads);
    return assemble_in_order(K, load_vector, m, ties, skipped, mass);
}
