// The value pass. Elements are computed a round of blocks at a time, the
// blocks on threads (each element writes only its own slot and the span of
// its representative DOFs); then the round is scattered in element order,
// on threads that each own stripes of columns (csc_stripe_sink) and pass
// over the elements whose span misses them. Every entry thus sums the same terms in the same
// order as the band entry, whatever the thread count. With one thread the
// scatter is the band's, trace points included.
#include "assembly/band_index.h"
#include "assembly/element_block.h"
#include "assembly/scatter_element.h"
#include "assembly/sparse/csc.h"
#include "assembly/sparse/csc_sink.h"
#include "elements/element_table.h"
#include "model/mem_alloc.h"
#include "model/thread_count.h"
#include "model/trace_point.h"

namespace {

constexpr int32_t max_threads = 64;  // below 256: a thread's number fits a byte
constexpr int32_t elements_per_thread = 512;
constexpr int32_t blocks_per_thread = 16;  // fewer rounds, fewer thread starts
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
    int32_t* span;  // per element of the round: lowest and highest representative DOF
    csc_sink sink;
    const unsigned char* owner;  // per stripe of 2^shift columns: its scatter part
    int32_t shift;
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
        if (n == 0) continue;
        compute_element_block(&w.blocks[b], first, n, w.xy, w.km, w.et, w.ep, w.n_coord, w.n_dof, w.n_enode,
                              w.n_epar);
        if (w.span == nullptr) continue;
        for (int32_t k = 0; k < n; ++k) {
            const element_slot& slot = w.blocks[b].slot[k];
            int32_t lo = 2147483647, hi = -1;  // an element that adds nothing spans nothing
            if (slot.result != 0) {
                const int32_t* row = w.km + static_cast<int64_t>(first + k) * w.n_enode;
                for (int32_t i = 0; i < slot.nnode; ++i)
                    for (int32_t a = 0; a < slot.ndof; ++a) {
                        const int32_t base = (row[i] - 1) * w.n_dof + a;
                        const int32_t g = w.ties ? representative(w.link_table, base) : base;
                        if (g < lo) lo = g;
                        if (g > hi) hi = g;
                    }
            }
            int32_t* sp = w.span + 2 * (static_cast<int64_t>(b) * w.blocks[0].capacity + k);
            sp[0] = lo;
            sp[1] = hi;
        }
    }
}

// Scatters the round's elements in order through sink; with a column
// range (Range), only the elements that reach it.
template <bool Trace, bool Range, typename Sink>
void scatter_round(const round_work& w, const Sink& sink, int32_t part = 0)
{
    const int32_t n = w.blocks[0].n;
    for (int32_t b = 0; b < w.held; ++b) {
        int32_t first;
        const int32_t count = block_count(w, b, &first);
        const element_block& block = w.blocks[b];
        for (int32_t k = 0; k < count; ++k) {
            if (Range) {
                // its entries land in the columns of its span
                const int32_t* sp = w.span + 2 * (static_cast<int64_t>(b) * block.capacity + k);
                if (sp[1] < sp[0]) continue;
                bool mine = false;
                for (int32_t stripe = sp[0] >> w.shift; stripe <= sp[1] >> w.shift && !mine; ++stripe)
                    mine = w.owner[stripe] == part;
                if (!mine) continue;
            }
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
    scatter_round<false, true>(w, csc_stripe_sink{w.sink, w.owner, w.shift, static_cast<unsigned char>(t)}, t);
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
    // a thread for every five hundred elements or so: below that, starting
    // threads costs more than they give
    int32_t threads = call_thread_count();
    if (threads > max_threads) threads = max_threads;
    if (threads > n_elem / elements_per_thread) threads = n_elem / elements_per_thread > 1 ? n_elem / elements_per_thread : 1;
    int64_t wanted = (static_cast<int64_t>(n_elem) + capacity - 1) / capacity;
    if (wanted > static_cast<int64_t>(threads) * blocks_per_thread) wanted = static_cast<int64_t>(threads) * blocks_per_thread;
    int32_t held = 1;
    while (held < wanted && element_block_alloc(&blocks[held], n_dof * n_enode)) ++held;
    if (threads > held) threads = held;
    // The spans of a round's elements, for the threads of the scatter; one
    // thread scatters without them.
    int32_t* span = nullptr;
    if (threads > 1) {
        span = static_cast<int32_t*>(mem_calloc(2 * capacity * held, 4));
        if (span == nullptr) threads = 1;
    }

    // 2. The columns of each scatter thread: stripes of 2^shift columns,
    //    about a sixteenth of a thread's share, at least 256, dealt out in
    //    turn.
    int32_t shift = 8;
    while (shift < 30 && (int64_t{1} << (shift + 1)) * threads * 16 <= K.n) ++shift;
    const int64_t stripes = (static_cast<int64_t>(K.n) >> shift) + 1;
    unsigned char* owner = nullptr;
    if (threads > 1) {
        owner = static_cast<unsigned char*>(mem_calloc(static_cast<int32_t>(stripes), 1));
        if (owner == nullptr) threads = 1;
    }
    for (int64_t k = 0; owner != nullptr && k < stripes; ++k) owner[k] = static_cast<unsigned char>(k % threads);

    bool ties = false;
    for (int32_t g = 0; g < K.n && !ties; ++g) ties = link_table[g] > g;
    const int32_t derived = element_type_of(n_coord, n_dof, n_enode, n_epar);
    round_work work = {blocks, held, 0, n_elem, xy, km, et, ep, link_table, n_coord, n_dof, n_enode, n_epar,
                       ties, span, {K.col_start, K.row_index, K.values, load_vector}, owner, shift};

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
            scatter_round<true, false>(work, work.sink);
        else
            run_parts(threads, scatter_part, &work);
    }
    trace_point(1000, 0, 0);
    for (int32_t b = 0; b < held; ++b) element_block_free(&blocks[b]);
    mem_free(span);
    mem_free(owner);
    return 1;
}
