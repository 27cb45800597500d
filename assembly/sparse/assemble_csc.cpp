// The value pass. Elements are computed a round of blocks at a time, the
// blocks on threads (each element writes only its own slot); then the round
// is scattered in element order, on threads that each own a range of
// columns (csc_range_sink). Every entry thus sums the same terms in the same
// order as the band entry, whatever the thread count. With one thread the
// scatter is the band's, trace points included.
#include "assembly/element_block.h"
#include "assembly/scatter_element.h"
#include "assembly/sparse/csc.h"
#include "assembly/sparse/csc_sink.h"
#include "elements/element_table.h"
#include "model/thread_count.h"
#include "model/trace_point.h"

namespace {

constexpr int32_t max_threads = 64;
constexpr int32_t blocks_per_thread = 8;  // fewer rounds, fewer thread starts
constexpr int32_t max_blocks = max_threads * blocks_per_thread;

struct round_work {
    element_block* blocks;
    int32_t held;   // blocks in use
    int32_t first;  // first element of the round
    int32_t n_elem;
    const double* xy;
    const int32_t* km;
    const int32_t* et;
    const double* ep;
    const int32_t* link_table;
    int32_t n_coord, n_dof, n_enode, n_epar;
    bool ties;
    csc_sink sink;
    const int32_t* bounds;  // column range of part t: bounds[t] .. bounds[t+1]-1
};

// Elements first .. of block b of the round, and how many.
int32_t block_count(const round_work& w, int32_t b, int32_t* first)
{
    const int32_t capacity = w.blocks[0].capacity;
    const int64_t f = w.first + static_cast<int64_t>(b) * capacity;
    *first = static_cast<int32_t>(f < w.n_elem ? f : w.n_elem);
    return f >= w.n_elem ? 0 : (w.n_elem - f < capacity ? static_cast<int32_t>(w.n_elem - f) : capacity);
}

// Part t computes blocks t, t+count, ... of the round.
void compute_round(void* context, int32_t t, int32_t count)
{
    const round_work& w = *static_cast<const round_work*>(context);
    for (int32_t b = t; b < w.held; b += count) {
        int32_t first;
        const int32_t n = block_count(w, b, &first);
        if (n > 0)
            compute_element_block(&w.blocks[b], first, n, w.xy, w.km, w.et, w.ep, w.n_coord, w.n_dof, w.n_enode,
                                  w.n_epar);
    }
}

// Scatters the round's elements in order through sink.
template <bool Trace, typename Sink>
void scatter_round(const round_work& w, const Sink& sink)
{
    const int32_t n = w.blocks[0].n;
    for (int32_t b = 0; b < w.held; ++b) {
        int32_t first;
        const int32_t count = block_count(w, b, &first);
        const element_block& block = w.blocks[b];
        for (int32_t k = 0; k < count; ++k) {
            const element_slot& slot = block.slot[k];
            if (slot.result == 0) continue;
            const double* ke = block.ke + static_cast<int64_t>(k) * n * n;
            const double* fe = block.fe + static_cast<int64_t>(k) * n;
            const int32_t* row = w.km + static_cast<int64_t>(first + k) * w.n_enode;
            if (w.ties)
                scatter_element<true, Sink, Trace>(sink, w.link_table, ke, fe, row, slot.ndof, slot.nnode, w.n_dof);
            else
                scatter_element<false, Sink, Trace>(sink, w.link_table, ke, fe, row, slot.ndof, slot.nnode, w.n_dof);
        }
    }
}

// Part t scatters the round into its own columns.
void scatter_part(void* context, int32_t t, int32_t)
{
    const round_work& w = *static_cast<const round_work*>(context);
    scatter_round<false>(w, csc_range_sink{w.sink, w.bounds[t], w.bounds[t + 1]});
}

}  // namespace

int32_t assemble_csc(const csc_matrix& K, double* load_vector, int32_t n_elem, int32_t n_coord, int32_t n_dof,
                     int32_t n_enode, int32_t n_epar, const double* xy, const int32_t* km, const int32_t* et,
                     const double* ep, const int32_t* link_table, skipped_elements* skipped)
{
    // 1. Element buffers: a few blocks per thread, no more than the elements
    //    fill, at least one. A block beyond the first that cannot be had
    //    leaves fewer blocks per round.
    element_block blocks[max_blocks];
    if (!element_block_alloc(&blocks[0], n_dof * n_enode)) {
        trace_point(400, 410);
        return 0;
    }
    const int32_t capacity = blocks[0].capacity;
    int32_t threads = call_thread_count();
    if (threads > max_threads) threads = max_threads;
    int64_t wanted = (static_cast<int64_t>(n_elem) + capacity - 1) / capacity;
    if (wanted > static_cast<int64_t>(threads) * blocks_per_thread) wanted = static_cast<int64_t>(threads) * blocks_per_thread;
    int32_t held = 1;
    while (held < wanted && element_block_alloc(&blocks[held], n_dof * n_enode)) ++held;
    if (threads > held) threads = held;

    // 2. The columns of each scatter thread: about equal numbers of entries.
    int32_t bounds[max_threads + 1];
    const int64_t stored = K.col_start[K.n];
    bounds[0] = 0;
    for (int32_t t = 1; t < threads; ++t) {
        const int64_t goal = stored / threads * t;
        int32_t c = bounds[t - 1];
        while (c < K.n && K.col_start[c] < goal) ++c;
        bounds[t] = c;
    }
    bounds[threads] = K.n;

    bool ties = false;
    for (int32_t g = 0; g < K.n && !ties; ++g) ties = link_table[g] > g;
    const int32_t derived = element_type_of(n_coord, n_dof, n_enode, n_epar);
    round_work work = {blocks, held, 0, n_elem, xy, km, et, ep, link_table, n_coord, n_dof, n_enode, n_epar,
                       ties, {K.col_start, K.row_index, K.values, load_vector}, bounds};

    // 3. Per round: compute, report the elements that add nothing, scatter.
    trace_point(0, 0, 0);
    const int64_t per_round = static_cast<int64_t>(capacity) * held;
    for (int64_t first = 0; first < n_elem; first += per_round) {
        work.first = static_cast<int32_t>(first);
        run_parts(threads, compute_round, &work);
        for (int32_t b = 0; b < held; ++b) {
            int32_t block_first;
            const int32_t count = block_count(work, b, &block_first);
            for (int32_t k = 0; k < count; ++k) {
                const element_slot& slot = blocks[b].slot[k];
                if (slot.result != 0) continue;
                const int32_t e = block_first + k;
                if (slot.msg[0] != '\0') trace_point("Element wird nicht verwendet!", slot.msg);
                if (skipped != nullptr)
                    note_skipped(skipped, e + 1,
                                 et[static_cast<int64_t>(e) * 5] != 0 ? et[static_cast<int64_t>(e) * 5] : derived,
                                 slot.msg, xy, km, n_enode, n_coord);
            }
        }
        if (threads == 1)
            scatter_round<true>(work, work.sink);
        else
            run_parts(threads, scatter_part, &work);
    }
    trace_point(1000, 0, 0);
    for (int32_t b = 0; b < held; ++b) element_block_free(&blocks[b]);
    return 1;
}
