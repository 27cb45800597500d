// The value pass: elements are computed a block at a time, the blocks of one
// round on threads (each element writes only its own slot), then scattered
// in element order into the pattern, so that every entry sums the same terms
// in the same order whatever the thread count.
#include "assembly/element_block.h"
#include "assembly/scatter_element.h"
#include "assembly/sparse/csc.h"
#include "assembly/sparse/csc_sink.h"
#include "elements/element_table.h"
#include "model/thread_count.h"
#include "model/trace_point.h"

namespace {

constexpr int32_t max_blocks = 64;

struct round_work {
    element_block* blocks;
    int32_t first;  // first element of the round
    int32_t n_elem;
    const double* xy;
    const int32_t* km;
    const int32_t* et;
    const double* ep;
    int32_t n_coord, n_dof, n_enode, n_epar;
};

// Part t computes block t of the round.
void compute_round(void* context, int32_t t, int32_t)
{
    const round_work& w = *static_cast<const round_work*>(context);
    const int32_t capacity = w.blocks[0].capacity;
    const int64_t first = w.first + static_cast<int64_t>(t) * capacity;
    if (first >= w.n_elem) return;
    const int32_t n = w.n_elem - first < capacity ? static_cast<int32_t>(w.n_elem - first) : capacity;
    compute_element_block(&w.blocks[t], static_cast<int32_t>(first), n, w.xy, w.km, w.et, w.ep, w.n_coord,
                          w.n_dof, w.n_enode, w.n_epar);
}

}  // namespace

int32_t assemble_csc(const csc_matrix& K, double* load_vector, int32_t n_elem, int32_t n_coord, int32_t n_dof,
                     int32_t n_enode, int32_t n_epar, const double* xy, const int32_t* km, const int32_t* et,
                     const double* ep, const int32_t* link_table, skipped_elements* skipped)
{
    // 1. Element buffers: one block per thread, no more blocks than the
    //    elements fill, at least one. A block beyond the first that cannot
    //    be had leaves its thread out.
    element_block blocks[max_blocks];
    if (!element_block_alloc(&blocks[0], n_dof * n_enode)) {
        trace_point(400, 410);
        return 0;
    }
    const int32_t capacity = blocks[0].capacity;
    int64_t wanted = (static_cast<int64_t>(n_elem) + capacity - 1) / capacity;
    const int32_t threads = call_thread_count();
    if (wanted > threads) wanted = threads;
    if (wanted > max_blocks) wanted = max_blocks;
    int32_t held = 1;
    while (held < wanted && element_block_alloc(&blocks[held], n_dof * n_enode)) ++held;

    bool ties = false;
    for (int32_t g = 0; g < K.n && !ties; ++g) ties = link_table[g] > g;
    const csc_sink sink = {K.col_start, K.row_index, K.values, load_vector};
    const int32_t derived = element_type_of(n_coord, n_dof, n_enode, n_epar);
    const int32_t n = blocks[0].n;

    // 2. Per round: compute held blocks (on threads), then scatter them in
    //    element order; a skipped element is reported on the scatter side.
    trace_point(0, 0, 0);
    const int64_t per_round = static_cast<int64_t>(capacity) * held;
    for (int64_t first = 0; first < n_elem; first += per_round) {
        round_work work = {blocks, static_cast<int32_t>(first), n_elem, xy, km, et, ep,
                           n_coord, n_dof, n_enode, n_epar};
        const int64_t left = (n_elem - first + capacity - 1) / capacity;
        run_parts(left < held ? static_cast<int32_t>(left) : held, compute_round, &work);
        for (int32_t b = 0; b < held; ++b) {
            const int64_t block_first = first + static_cast<int64_t>(b) * capacity;
            if (block_first >= n_elem) break;
            const int32_t count = n_elem - block_first < capacity ? static_cast<int32_t>(n_elem - block_first)
                                                                  : capacity;
            const element_block& block = blocks[b];
            for (int32_t k = 0; k < count; ++k) {
                const int32_t e = static_cast<int32_t>(block_first) + k;
                const element_slot& slot = block.slot[k];
                if (slot.result == 0) {
                    if (slot.msg[0] != '\0') trace_point("Element wird nicht verwendet!", slot.msg);
                    if (skipped != nullptr)
                        note_skipped(skipped, e + 1, et[static_cast<int64_t>(e) * 5] != 0 ? et[static_cast<int64_t>(e) * 5] : derived,
                                     slot.msg, xy, km, n_enode, n_coord);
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
    }
    trace_point(1000, 0, 0);
    for (int32_t b = 0; b < held; ++b) element_block_free(&blocks[b]);
    return 1;
}
