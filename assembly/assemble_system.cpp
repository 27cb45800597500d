// The band's element loop, one for the stiffness and the mass: blocks of
// elements computed, then scattered in element order onto representatives,
// on the caller's thread with the trace points of every node pair, or on
// the threads of the element pass (element_pass.h) with the same sums in
// the same order. The stiffness adds its element vectors to the loads; the
// mass has none.
#include <cstring>

#include "assembly/assembly.h"
#include "assembly/band_sink.h"
#include "assembly/element_block.h"
#include "assembly/element_pass.h"
#include "assembly/scatter_element.h"
#include "elements/element_table.h"
#include "model/call_interrupt.h"
#include "model/trace_point.h"

namespace {

// One run of the loop: what it adds (the mass of mass_pass's options, or
// the stiffness), whether the band is cleared first (it is not fresh
// zero-filled memory), where the elements that add nothing go.
struct band_run {
    bool mass_pass;
    const mass_options* options;
    bool clear_band;
    skipped_elements* skipped;
};

// An element that added nothing, reported on the caller's thread; in the
// mass, unless it is massless by its type or its density.
void report_failed(const element_slot& slot, int32_t e, int32_t derived, const fem_model& m, const band_run& run)
{
    if (run.mass_pass && massless_silently(slot, e, derived, m.et, run.options)) return;
    if (slot.msg[0] != '\0') trace_point("Element wird nicht verwendet!", slot.msg);
    if (run.skipped != nullptr)
        note_skipped(run.skipped, e + 1, element_code(m.et, e, derived),
                     slot.msg, m.xy, m.km, m.n_enode, m.n_coord);
}

// On one thread: per block, compute its elements, then scatter them in
// element order. An element that added nothing is reported here, on the
// scatter side, so that the computing writes only its own buffers.
template <typename Sink>
int32_t assemble_in_order(const element_pass_model& pm, const fem_model& m, const band_storage& K, const Sink& sink,
                          bool ties, const band_run& run)
{
    // 1. The element buffers, a block of elements at a time.
    element_block block;
    if (!element_block_alloc(&block, m.n_dof * m.n_enode)) {
        trace_point(400, 410);
        return 0;
    }
    block.mass = run.options;

    // 2. A clear band, unless it is fresh zero-filled memory.
    if (run.clear_band)
        std::memset(K.band_matrix, 0,
                    static_cast<std::size_t>(K.n_eq) * static_cast<std::size_t>(K.band_width) * sizeof(double));
    const int32_t derived = element_type_of(m.n_coord, m.n_dof, m.n_enode, m.n_epar);
    const int32_t n = block.n;

    // 3. The blocks.
    trace_point(0, 0, 0);
    for (int32_t first = 0; first < m.n_elem; first += block.capacity) {
        if (call_interrupted()) break;  // the caller discards what was added
        const int32_t count = m.n_elem - first < block.capacity ? m.n_elem - first : block.capacity;
        pm.compute(&block, first, count, m.xy, m.km, m.et, m.ep, m.n_coord, m.n_dof, m.n_enode, m.n_epar);
        for (int32_t k = 0; k < count; ++k) {
            const int32_t e = first + k;
            const element_slot& slot = block.slot[k];
            if (slot.result == 0) {
                // A failed element has written nothing and would add only zeros.
                report_failed(slot, e, derived, m, run);
                continue;
            }
            const double* ke = block.ke + static_cast<int64_t>(k) * n * n;
            const double* fe = block.fe + static_cast<int64_t>(k) * n;
            const int32_t* row = m.km + static_cast<int64_t>(e) * m.n_enode;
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

// On threads threads: the buffers of the pass (every thread's element
// buffers, the keys of the elements, the parts), the elements on the
// threads, each part of the rows cleared by its owner first unless the band
// is fresh zero-filled memory; then the elements that added nothing, in
// element order. The trace points of the node pairs are left out.
template <typename Sink>
int32_t assemble_on_threads(const element_pass_model& pm, const fem_model& m, const Sink& sink, bool ties,
                            const band_run& run, int32_t threads)
{
    element_pass pass;
    if (!element_pass_alloc(&pass, threads, pm.n_elem, pm.n_eq, m.n_dof * m.n_enode)) {
        trace_point(400, 410);
        return 0;
    }
    for (int32_t t = 0; t < pass.threads; ++t) pass.block[t].mass = run.options;
    trace_point(0, 0, 0);
    element_pass_run(&pass, pm, ties, run.clear_band, sink);
    const int32_t derived = element_type_of(m.n_coord, m.n_dof, m.n_enode, m.n_epar);
    for (int32_t e = 0; e < m.n_elem && !call_interrupted(); ++e)
        if (pass.failed[e] != 0) report_failed(element_pass_recompute(&pass, pm, e), e, derived, m, run);
    trace_point(1000, 0, 0);
    element_pass_free(&pass);
    return 1;
}

template <typename Sink>
int32_t assemble_into(const fem_model& m, const band_storage& K, const Sink& sink, const band_run& run)
{
    element_pass_model pm = element_pass_model_of(m, K.n_eq);
    if (run.mass_pass) pm.compute = compute_mass_block;
    bool ties = false;
    for (int32_t g = 0; g < K.n_eq && !ties; ++g) ties = m.link_table[g] > g;
    const int32_t threads =
        K.n_eq > 0 ? element_pass_threads(m.n_elem, m.n_dof * m.n_enode, K.n_eq, K.band_width) : 1;
    if (threads > 1) return assemble_on_threads(pm, m, sink, ties, run, threads);
    return assemble_in_order(pm, m, K, sink, ties, run);
}

}  // namespace

int32_t assemble_system(const fem_model& m, const band_storage& K, double* load_vector, skipped_elements* skipped)
{
    const band_run run = {false, nullptr, true, skipped};
    return assemble_into(m, K, band_sink(K.band_matrix, load_vector, K.n_eq, K.band_width), run);
}

int32_t assemble_system_zeroed(const fem_model& m, const band_storage& K, double* load_vector,
                               skipped_elements* skipped)
{
    const band_run run = {false, nullptr, false, skipped};
    return assemble_into(m, K, band_sink(K.band_matrix, load_vector, K.n_eq, K.band_width), run);
}

int32_t assemble_mass(const fem_model& m, const band_storage& M, skipped_elements* skipped,
                      const mass_options* options)
{
    const band_run run = {true, options, false, skipped};
    return assemble_into(m, M, band_matrix_sink{M.band_matrix, M.n_eq, M.band_width}, run);
}
