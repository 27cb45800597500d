// The mass matrix of the model, assembled like the stiffness: the
// same blocks of elements, the same scatter in element order onto
// representatives, only through the mass routines and without loads; on the
// threads of the element pass when the call has them, with the same sums to
// the last bit. The node-pair trace points of the stiffness are left out.
#include "assembly/assembly.h"
#include "assembly/band_sink.h"
#include "assembly/element_block.h"
#include "assembly/element_pass.h"
#include "assembly/scatter_element.h"
#include "elements/element_table.h"
#include "model/call_interrupt.h"
#include "model/trace_point.h"

namespace {

// An element that added no mass, reported on the caller's thread unless it
// is massless by its type or its density (massless_silently); degenerate
// elements and elements without any routine are noted as the stiffness notes
// them.
void report_massless(const element_slot& slot, int32_t e, int32_t derived, const double* xy, const int32_t* km,
                     const int32_t* et, int32_t n_enode, int32_t n_coord, const mass_options* options,
                     skipped_elements* skipped)
{
    if (massless_silently(slot, e, derived, et, options)) return;
    const int32_t code = et[e * 5] != 0 ? et[e * 5] : derived;
    if (slot.msg[0] != '\0') trace_point("Element wird nicht verwendet!", slot.msg);
    if (skipped != nullptr) note_skipped(skipped, e + 1, code, slot.msg, xy, km, n_enode, n_coord);
}

// On the caller's thread: per block, the mass matrices computed, then
// scattered in element order.
int32_t mass_in_order(double* mass_band, int32_t n_eq, int32_t band_width, int32_t n_elem, int32_t n_coord, int32_t n_dof,
                      int32_t n_enode, int32_t n_epar, const double* xy, const int32_t* km, const int32_t* et,
                      const double* ep, const int32_t* link_table, bool ties, const mass_options* options,
                      skipped_elements* skipped)
{
    element_block block;
    if (!element_block_alloc(&block, n_dof * n_enode)) {
        trace_point(400, 410);
        return 0;
    }
    block.mass = options;
    const band_matrix_sink sink = {mass_band, n_eq, band_width};
    const int32_t derived = element_type_of(n_coord, n_dof, n_enode, n_epar);
    const int32_t n = block.n;
    for (int32_t first = 0; first < n_elem; first += block.capacity) {
        if (call_interrupted()) break;  // the caller discards what was added
        const int32_t count = n_elem - first < block.capacity ? n_elem - first : block.capacity;
        compute_mass_block(&block, first, count, xy, km, et, ep, n_coord, n_dof, n_enode, n_epar);
        for (int32_t k = 0; k < count; ++k) {
            const int32_t e = first + k;
            const element_slot& slot = block.slot[k];
            if (slot.result == 0) {
                report_massless(slot, e, derived, xy, km, et, n_enode, n_coord, options, skipped);
                continue;
            }
            const double* mass = block.ke + static_cast<int64_t>(k) * n * n;
            const double* fe = block.fe + static_cast<int64_t>(k) * n;
            const int32_t* row = km + static_cast<int64_t>(e) * n_enode;
            if (ties)
                scatter_element<true, false>(sink, link_table, mass, fe, row, slot.ndof, slot.nnode, n_dof);
            else
                scatter_element<false, false>(sink, link_table, mass, fe, row, slot.ndof, slot.nnode, n_dof);
        }
    }
    element_block_free(&block);
    return 1;
}

// On threads threads (element_pass.h), then the elements without mass in
// element order.
int32_t mass_on_threads(double* mass_band, int32_t n_eq, int32_t band_width, int32_t n_elem, int32_t n_coord,
                        int32_t n_dof, int32_t n_enode, int32_t n_epar, const double* xy, const int32_t* km,
                        const int32_t* et, const double* ep, const int32_t* link_table, bool ties,
                        const mass_options* options, skipped_elements* skipped, int32_t threads)
{
    element_pass pass;
    if (!element_pass_alloc(&pass, threads, n_elem, n_eq, n_dof * n_enode)) {
        trace_point(400, 410);
        return 0;
    }
    for (int32_t t = 0; t < pass.threads; ++t) pass.block[t].mass = options;
    element_pass_model m = {n_elem, n_coord, n_dof, n_enode, n_epar, n_eq, xy, km, et, ep, link_table};
    m.compute = compute_mass_block;
    element_pass_run(&pass, m, ties, false, band_matrix_sink{mass_band, n_eq, band_width});
    const int32_t derived = element_type_of(n_coord, n_dof, n_enode, n_epar);
    for (int32_t e = 0; e < n_elem && !call_interrupted(); ++e)
        if (pass.failed[e] != 0)
            report_massless(element_pass_recompute(&pass, m, e), e, derived, xy, km, et, n_enode, n_coord, options,
                            skipped);
    element_pass_free(&pass);
    return 1;
}

}  // namespace

int32_t assemble_mass(double* mass_band, int32_t n_eq, int32_t band_width, int32_t n_elem, int32_t n_coord,
                      int32_t n_dof, int32_t n_enode, int32_t n_epar, const double* xy, const int32_t* km,
                      const int32_t* et, const double* ep, const int32_t* link_table, skipped_elements* skipped,
                      const mass_options* options)
{
    // The band arrives zero-filled; ties decide the scatter's look-ups, the
    // size of the model the threads.
    bool ties = false;
    for (int32_t g = 0; g < n_eq && !ties; ++g) ties = link_table[g] > g;
    const int32_t threads = n_eq > 0 ? element_pass_threads(n_elem, n_dof * n_enode, n_eq, band_width) : 1;
    if (threads > 1)
        return mass_on_threads(mass_band, n_eq, band_width, n_elem, n_coord, n_dof, n_enode, n_epar, xy, km, et, ep,
                               link_table, ties, options, skipped, threads);
    return mass_in_order(mass_band, n_eq, band_width, n_elem, n_coord, n_dof, n_enode, n_epar, xy, km, et, ep, link_table,
                         ties, options, skipped);
}
