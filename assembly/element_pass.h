// The element pass on several threads: every element computed and scattered
// into a sink so that each stored entry receives its terms in exactly the
// order of the sequential assembly (element order, and within an element the
// order of scatter_element), whatever the number of threads. The sums are
// therefore the same to the last bit for every thread count.
//
// How: the keys 0 .. n_eq-1 (representatives of global DOFs) are cut into
// parts of consecutive keys. Each part has one owner at a time: the thread
// that claimed it walks, in element order, every element whose keys reach
// into the part, computes it into its own buffers and scatters it through
// the sink's part for those keys, which adds only what the part owns. An
// element reaching into several parts is computed by each of them (the same
// routine on the same inputs, the same matrices).
//
// The contract of a Sink (band_sink.h is one):
//   void add(int32_t r, int32_t s, double v) const    r <= s, representatives
//   void add_load(int32_t g, double v) const
//   Part part(int32_t first, int32_t end) const
// Every stored position that add or add_load writes has one owner key: r or
// s for add(r, s, v) (one of them, chosen by the sink, possibly a different
// one per position written), g for add_load(g, v). part(first, end) gives a
// sink with the same add and add_load that writes exactly the positions whose
// owner key lies in first .. end-1 and leaves every other position alone.
// Parts of different keys run at the same time on different threads, so a
// Part must write nothing outside the positions it owns (no shared counters).
// An element whose keys all lie in first .. end-1 is scattered into the
// Sink itself, without the checks of the Part, unless the Sink says
// part_remembers (a static constexpr bool, true: its Part keeps what
// speeds up its look-ups, which the shared Sink cannot). For a pass that clears the
// sink, a Part also has
//   void clear() const
// which sets every position it owns to zero; the owner of a part clears it
// just before its first term, so that clearing and adding happen on one
// core.
//
// The pass is one round of threads: first they share out the elements'
// keys a chunk at a time, each waits until every chunk is done (a chunk is
// only ever waited for while a running thread holds it, so a thread that
// could not be started and runs late on the caller's thread finds all done),
// then they claim the parts.
//
// An interrupt of the call (model/call_interrupt.h) stops every thread at
// its next block: the sink is then left part-filled, for the caller to
// discard.
//
// What the caller does around the pass, on its own thread: element_pass_alloc
// before anything is changed (nothing changes when it fails);
// element_pass_run; then the report of the elements that added
// nothing, from failed[], in element order (element_pass_recompute gives an
// element's message again); element_pass_free. Worker threads call neither
// the host nor trace_point; the element routines (and user_element) run on
// them, possibly more than once per element.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <type_traits>

#include "assembly/element_block.h"
#include "assembly/scatter_element.h"
#include "model/call_interrupt.h"
#include "model/fem_model.h"
#include "model/thread_count.h"

// The model as the pass reads it: store arrays and their sizes, and what
// computes its elements (the stiffness unless told otherwise).
struct element_pass_model {
    int32_t n_elem, n_coord, n_dof, n_enode, n_epar, n_eq;
    const double* xy;
    const int32_t* km;
    const int32_t* et;
    const double* ep;
    const int32_t* link_table;
    block_routine compute = compute_element_block;
    // The key of each representative DOF g (n_eq entries, each key once),
    // or null for g itself; the sink's owner keys are the same keys.
    const int32_t* key_of = nullptr;
};

// The pass's view of the model m, with n_eq keys; the stiffness computes.
inline element_pass_model element_pass_model_of(const fem_model& m, int32_t n_eq)
{
    return {m.n_elem, m.n_coord, m.n_dof, m.n_enode, m.n_epar, n_eq, m.xy, m.km, m.et, m.ep, m.link_table};
}

// The buffers of one pass, every one from mem_calloc.
struct element_pass {
    int32_t threads;         // threads that run the pass, >= 1
    int32_t parts;           // parts of the keys, >= 1
    element_block* block;    // threads entries: each thread's element buffers
    int32_t* key_range;      // 2*n_elem: lowest and highest key of element e
    int32_t* part_elements;  // 2*parts*threads: per chunk of elements (one
                             // per thread), per part p the first and last
                             // element of the chunk reaching into p (1-based,
                             // 0 when none)
    unsigned char* failed;   // n_elem: 1 when element e's routine returned 0
};

// The threads for a pass over n_elem elements of n DOFs each, n_eq keys, no
// element reaching over more than key_span consecutive keys (the band width
// for the band): call_thread_count(), capped when MEKOLIT_THREADS names no
// count so that every thread gets work worth starting it for (small models
// run on one) and the parts are wide enough for most elements to lie in one
// (a model numbered so that its elements reach over much of the matrix runs
// on one). A count named in MEKOLIT_THREADS is taken as it is, up to one
// thread per element and 256 in all. Always at least 1.
int32_t element_pass_threads(int32_t n_elem, int32_t n, int32_t n_eq, int32_t key_span);

// Obtains the buffers of a pass on threads threads (>= 1) over n_elem
// elements of n = n_dof*n_enode DOFs and n_eq keys (>= 1). Returns 1, or 0
// with nothing held when memory is short.
int32_t element_pass_alloc(element_pass* pass, int32_t threads, int32_t n_elem, int32_t n_eq, int32_t n);
void element_pass_free(element_pass* pass);

// First key of part p (0 <= p <= parts; part p is first .. first of p+1 - 1).
inline int32_t element_pass_part_start(const element_pass* pass, int32_t n_eq, int32_t p)
{
    return static_cast<int32_t>(static_cast<int64_t>(p) * n_eq / pass->parts);
}

// Chunk c (0 <= c < threads) of the elements: their key ranges, their
// entries of part_elements, their failed marks cleared.
void element_pass_prepare_chunk(element_pass* pass, const element_pass_model& m, int32_t c);

// The first and last element (0-based) reaching into part p; first > last
// when none does. After every chunk is prepared.
void element_pass_part_elements(const element_pass* pass, int32_t p, int32_t* first, int32_t* last);

// Computes element e (0-based) once more into slot 0 of block 0, for its
// message; the caller's thread only, after the pass.
const element_slot& element_pass_recompute(element_pass* pass, const element_pass_model& m, int32_t e);

namespace element_pass_detail {

// Whether a sink's parts are faster than the sink itself even for an
// element that lies wholly in the part (Sink::part_remembers).
template <typename Sink, typename = void>
struct through_part : std::false_type {};
template <typename Sink>
struct through_part<Sink, std::void_t<decltype(Sink::part_remembers)>> : std::bool_constant<Sink::part_remembers> {};

template <typename Sink>
struct work {
    element_pass* pass;
    const element_pass_model* m;
    const Sink* sink;
    bool clear;
    std::atomic<int32_t> next_chunk;
    std::atomic<int32_t> chunks_done;
    std::atomic<int32_t> next_part;
};

// Scatters the first count slots of the block, all of them elements reaching
// into the keys first .. end-1; an element that failed is marked by the part
// holding its lowest key, so exactly once.
template <bool Ties, typename Sink>
void scatter_block(const work<Sink>& w, const element_block& block, int32_t count, int32_t first, int32_t end)
{
    const element_pass_model& m = *w.m;
    const auto part = w.sink->part(first, end);
    const int32_t n = block.n;
    for (int32_t k = 0; k < count; ++k) {
        const element_slot& slot = block.slot[k];
        const int32_t e = slot.element;
        const int32_t low = w.pass->key_range[2 * e];
        const int32_t high = w.pass->key_range[2 * e + 1];
        if (slot.result == 0) {
            if (low >= first && low < end) w.pass->failed[e] = 1;
            continue;
        }
        const double* ke = block.ke + static_cast<int64_t>(k) * n * n;
        const double* fe = block.fe + static_cast<int64_t>(k) * n;
        const int32_t* row = m.km + static_cast<int64_t>(e) * m.n_enode;
        if (low >= first && high < end && !through_part<Sink>::value)
            scatter_element<Ties, false>(*w.sink, m.link_table, ke, fe, row, slot.ndof, slot.nnode, m.n_dof);
        else
            scatter_element<Ties, false>(part, m.link_table, ke, fe, row, slot.ndof, slot.nnode, m.n_dof);
    }
}

// One thread: prepares chunks until none is left, waits for the others'
// chunks, then claims parts until none is left; per part, the elements
// reaching into it in element order, a block at a time. After an interrupt
// (call_interrupted) it stops at its next block; what it leaves is not used.
template <bool Ties, typename Sink>
void run_thread(void* context, int32_t t, int32_t)
{
    work<Sink>& w = *static_cast<work<Sink>*>(context);
    const element_pass_model& m = *w.m;
    element_pass& pass = *w.pass;
    for (int32_t c; (c = w.next_chunk.fetch_add(1, std::memory_order_relaxed)) < pass.threads;) {
        element_pass_prepare_chunk(&pass, m, c);
        w.chunks_done.fetch_add(1, std::memory_order_release);
    }
    while (w.chunks_done.load(std::memory_order_acquire) < pass.threads) std::this_thread::yield();

    const element_block& block = pass.block[t];
    const int32_t n = block.n;
    for (;;) {
        const int32_t p = w.next_part.fetch_add(1, std::memory_order_relaxed);
        if (p >= pass.parts || call_interrupted()) return;
        const int32_t first = element_pass_part_start(&pass, m.n_eq, p);
        const int32_t end = element_pass_part_start(&pass, m.n_eq, p + 1);
        if (w.clear) w.sink->part(first, end).clear();
        int32_t first_element, last_element;
        element_pass_part_elements(&pass, p, &first_element, &last_element);
        int32_t count = 0;
        for (int32_t e = first_element; e <= last_element; ++e) {
            if (pass.key_range[2 * e + 1] < first || pass.key_range[2 * e] >= end) continue;
            element_block slot_view = block;
            slot_view.ke += static_cast<int64_t>(count) * n * n;
            slot_view.fe += static_cast<int64_t>(count) * n;
            slot_view.slot += count;
            m.compute(&slot_view, e, 1, m.xy, m.km, m.et, m.ep, m.n_coord, m.n_dof, m.n_enode, m.n_epar);
            if (++count == block.capacity) {
                scatter_block<Ties>(w, block, count, first, end);
                count = 0;
                if (call_interrupted()) return;
            }
        }
        scatter_block<Ties>(w, block, count, first, end);
    }
}

}  // namespace element_pass_detail

// Runs the pass into sink (see the contract above) on pass->threads threads
// and marks failed. ties tells whether any DOF is tied; clear whether every
// part is cleared first.
template <typename Sink>
void element_pass_run(element_pass* pass, const element_pass_model& m, bool ties, bool clear, const Sink& sink)
{
    element_pass_detail::work<Sink> w{pass, &m, &sink, clear, {0}, {0}, {0}};
    if (ties)
        run_parts(pass->threads, element_pass_detail::run_thread<true, Sink>, &w);
    else
        run_parts(pass->threads, element_pass_detail::run_thread<false, Sink>, &w);
}
