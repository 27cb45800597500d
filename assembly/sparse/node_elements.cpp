// The elements at each node, on threads over chunks of the elements: the
// lists are counted and filled with atomic additions, so the order within a
// list depends on the threads; the pattern formed from them does not.
#include "assembly/sparse/node_pattern.h"
#include "elements/element_table.h"
#include "model/call_interrupt.h"
#include "model/mem_alloc.h"
#include "model/thread_count.h"

namespace {

constexpr int32_t elements_per_thread = 1 << 15;  // below this, threads cost more than they give

struct list_work {
    const int32_t *km, *et;
    int32_t n_elem, n_enode, derived_code;
    int64_t* start;
    int32_t* element;  // null while counting
};

// Part t of the elements counts (element null) or files them at their nodes.
void list_part(void* context, int32_t t, int32_t count)
{
    const list_work& w = *static_cast<const list_work*>(context);
    const int32_t lo = static_cast<int32_t>(static_cast<int64_t>(w.n_elem) * t / count);
    const int32_t hi = static_cast<int32_t>(static_cast<int64_t>(w.n_elem) * (t + 1) / count);
    int32_t last_code = -1, nodes = 0;
    for (int32_t e = lo; e < hi; ++e) {
        if ((e & 65535) == 0 && call_interrupted()) return;  // discarded by the caller
        const int32_t code = element_code(w.et, e, w.derived_code);
        if (code != last_code) {
            const element_kind* kind = element_kind_of(code);
            last_code = code;
            nodes = kind != nullptr ? kind->nnode : 0;
        }
        const int32_t* row = w.km + static_cast<int64_t>(e) * w.n_enode;
        for (int32_t a = 0; a < nodes; ++a) {
            if (w.element == nullptr)
                __atomic_fetch_add(&w.start[row[a]], 1, __ATOMIC_RELAXED);
            else
                w.element[__atomic_fetch_add(&w.start[row[a] - 1], 1, __ATOMIC_RELAXED)] = e;
        }
    }
}

}  // namespace

int32_t node_elements_build(node_elements* lists, const int32_t* km, const int32_t* et, int32_t n_elem,
                            int32_t n_enode, int32_t n_node, int32_t derived_code)
{
    lists->element = nullptr;
    lists->start = static_cast<int64_t*>(mem_calloc(n_node + 1, 8));
    if (lists->start == nullptr) return 0;
    int64_t* start = lists->start;
    int32_t threads = call_thread_count();
    if (threads > n_elem / elements_per_thread) threads = n_elem / elements_per_thread;
    if (threads < 1) threads = 1;

    // 1. Count per node, into start[i+1]; then the prefix sums, which must
    //    fit the allocator's count.
    list_work work = {km, et, n_elem, n_enode, derived_code, start, nullptr};
    run_parts(threads, list_part, &work);
    if (call_interrupted()) {
        node_elements_free(lists);
        return 0;
    }
    for (int32_t i = 0; i < n_node; ++i) start[i + 1] += start[i];
    if (start[n_node] > 2147483647) {
        node_elements_free(lists);
        return 0;
    }
    lists->element = static_cast<int32_t*>(mem_calloc(static_cast<int32_t>(start[n_node]), 4));
    if (lists->element == nullptr) {
        node_elements_free(lists);
        return 0;
    }
    // 2. Fill; start[i] runs ahead to the start of i+1 and is moved back.
    work.element = lists->element;
    run_parts(threads, list_part, &work);
    if (call_interrupted()) {
        node_elements_free(lists);
        return 0;
    }
    for (int32_t i = n_node; i > 0; --i) start[i] = start[i - 1];
    start[0] = 0;
    return 1;
}

void node_elements_free(node_elements* lists)
{
    mem_free(lists->start);
    mem_free(lists->element);
    lists->start = nullptr;
    lists->element = nullptr;
}
