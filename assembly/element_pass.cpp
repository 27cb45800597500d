#include "assembly/element_pass.h"

#include "elements/element_table.h"
#include "model/mem_alloc.h"

namespace {

// Entries of element matrices a thread should have to compute and scatter
// before starting it pays (starting a thread costs some tens of
// microseconds, the entries a few nanoseconds each), and the fewest
// elements per thread.
constexpr int64_t entries_per_thread = 1 << 17;
constexpr int64_t elements_per_thread = 16;

// The most threads of a pass: its scratch grows with their square.
constexpr int64_t most_threads = 256;

// Parts of the keys per thread: more parts than threads let a thread that
// got ahead (or a core that others left free) take over the rest.
constexpr int32_t parts_per_thread = 4;

// Part holding key (the p with start(p) <= key < start(p+1)).
int32_t part_of(int32_t key, int32_t parts, int32_t n_eq)
{
    return static_cast<int32_t>((static_cast<int64_t>(key + 1) * parts - 1) / n_eq);
}

// The keys element e reaches: the representatives of the DOFs its routine
// may scatter. A code without a routine adds nothing; its range is key 0,
// so that one part still sees it fail.
// last_code and last_kind remember the type of the element before (most
// models have one), so that the table is searched once per change of type.
void key_range_of(const element_pass_model& m, int32_t e, int32_t* low, int32_t* high, int32_t* last_code,
                  const element_kind** last_kind)
{
    const int32_t code = m.et[static_cast<int64_t>(e) * 5];
    int32_t nodes = m.n_enode, dofs = m.n_dof;  // code 0: the derived type or user_element
    if (code != 0) {
        if (code != *last_code) {
            *last_code = code;
            *last_kind = element_kind_of(code);
        }
        const element_kind* kind = *last_kind;
        if (kind == nullptr) {
            *low = *high = 0;
            return;
        }
        nodes = kind->nnode;
        dofs = kind->ndof;
    }
    const int32_t* row = m.km + static_cast<int64_t>(e) * m.n_enode;
    int32_t lo = m.n_eq, hi = 0;
    for (int32_t i = 0; i < nodes; ++i) {
        const int32_t base = (row[i] - 1) * m.n_dof;
        for (int32_t a = 0; a < dofs; ++a) {
            const int32_t r = representative(m.link_table, base + a);
            const int32_t g = m.key_of != nullptr ? m.key_of[r] : r;
            if (g < lo) lo = g;
            if (g > hi) hi = g;
        }
    }
    if (lo > hi) lo = hi = 0;  // no DOF at all
    *low = lo;
    *high = hi;
}

}  // namespace

int32_t element_pass_threads(int32_t n_elem, int32_t n, int32_t n_eq, int32_t key_span)
{
    int64_t threads = call_thread_count();
    if (!call_thread_count_given()) {
        const int64_t entries = static_cast<int64_t>(n) * n > 0 ? static_cast<int64_t>(n) * n : 1;
        int64_t per_thread = entries_per_thread / entries;
        if (per_thread < elements_per_thread) per_thread = elements_per_thread;
        if (n_elem / per_thread < threads) threads = n_elem / per_thread;
        // Parts of at least key_span keys: an element then reaches into at
        // most two, and is computed at most twice.
        const int64_t wide_parts = n_eq / (static_cast<int64_t>(key_span > 0 ? key_span : 1) * parts_per_thread);
        if (wide_parts < threads) threads = wide_parts;
    }
    if (threads > n_elem) threads = n_elem;
    if (threads > most_threads) threads = most_threads;
    return threads < 1 ? 1 : static_cast<int32_t>(threads);
}

int32_t element_pass_alloc(element_pass* pass, int32_t threads, int32_t n_elem, int32_t n_eq, int32_t n)
{
    pass->threads = threads;
    pass->parts = static_cast<int64_t>(threads) * parts_per_thread < n_eq ? threads * parts_per_thread : n_eq;
    pass->key_range = nullptr;
    pass->part_elements = nullptr;
    pass->failed = nullptr;
    pass->block = static_cast<element_block*>(mem_calloc(threads, static_cast<int32_t>(sizeof(element_block))));
    bool held = pass->block != nullptr;
    for (int32_t t = 0; held && t < threads; ++t) held = element_block_alloc(&pass->block[t], n) != 0;
    if (held) pass->key_range = static_cast<int32_t*>(mem_calloc(n_elem, 2 * sizeof(int32_t)));
    if (pass->key_range != nullptr)
        pass->part_elements = static_cast<int32_t*>(mem_calloc(2 * pass->parts * threads, sizeof(int32_t)));
    if (pass->part_elements != nullptr) pass->failed = static_cast<unsigned char*>(mem_calloc(n_elem, 1));
    if (pass->failed != nullptr) return 1;
    element_pass_free(pass);
    return 0;
}

void element_pass_free(element_pass* pass)
{
    // A block that was never obtained is all zero: freeing it is a no-op.
    if (pass->block != nullptr)
        for (int32_t t = 0; t < pass->threads; ++t) element_block_free(&pass->block[t]);
    mem_free(pass->block);
    mem_free(pass->key_range);
    mem_free(pass->part_elements);
    mem_free(pass->failed);
    pass->block = nullptr;
    pass->key_range = nullptr;
    pass->part_elements = nullptr;
    pass->failed = nullptr;
}

void element_pass_prepare_chunk(element_pass* pass, const element_pass_model& m, int32_t c)
{
    const int32_t begin = static_cast<int32_t>(static_cast<int64_t>(c) * m.n_elem / pass->threads);
    const int32_t end = static_cast<int32_t>(static_cast<int64_t>(c + 1) * m.n_elem / pass->threads);
    int32_t* span = pass->part_elements + 2 * pass->parts * c;
    for (int32_t p = 0; p < 2 * pass->parts; ++p) span[p] = 0;
    int32_t last_code = 0;
    const element_kind* last_kind = nullptr;
    for (int32_t e = begin; e < end; ++e) {
        int32_t low, high;
        key_range_of(m, e, &low, &high, &last_code, &last_kind);
        pass->key_range[2 * e] = low;
        pass->key_range[2 * e + 1] = high;
        pass->failed[e] = 0;
        const int32_t last_part = part_of(high, pass->parts, m.n_eq);
        for (int32_t p = part_of(low, pass->parts, m.n_eq); p <= last_part; ++p) {
            if (span[2 * p] == 0) span[2 * p] = e + 1;
            span[2 * p + 1] = e + 1;
        }
    }
}

void element_pass_part_elements(const element_pass* pass, int32_t p, int32_t* first, int32_t* last)
{
    // The chunks are in element order: the first chunk that has one holds
    // the first, the last chunk that has one the last.
    *first = 0;
    *last = -1;
    for (int32_t c = 0; c < pass->threads; ++c) {
        const int32_t* span = pass->part_elements + 2 * pass->parts * c;
        if (span[2 * p] == 0) continue;
        if (*last < 0) *first = span[2 * p] - 1;
        *last = span[2 * p + 1] - 1;
    }
}

const element_slot& element_pass_recompute(element_pass* pass, const element_pass_model& m, int32_t e)
{
    m.compute(&pass->block[0], e, 1, m.xy, m.km, m.et, m.ep, m.n_coord, m.n_dof, m.n_enode, m.n_epar);
    return pass->block[0].slot[0];
}
