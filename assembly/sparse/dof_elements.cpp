// The elements at each representative DOF, as compressed lists: counted,
// summed, then filled in element order. A DOF named twice by one element
// (a node repeated in km, two DOFs tied to one) lists the element once.
#include "assembly/representative.h"
#include "assembly/sparse/csc.h"
#include "elements/element_table.h"
#include "model/call_interrupt.h"
#include "model/mem_alloc.h"

namespace {

// The type of element e whose DOFs the assembly pairs, or null.
const element_kind* kind_of(const int32_t* et, int32_t e, int32_t derived_code)
{
    return element_kind_of(element_code(et, e, derived_code));
}

// Calls visit(g) for every representative DOF of element e (repeats included).
template <typename Visit>
void each_dof(const element_kind& kind, const int32_t* km, const int32_t* link_table, int32_t e, int32_t n_enode,
              int32_t n_dof, Visit visit)
{
    const int32_t* row = km + static_cast<int64_t>(e) * n_enode;
    for (int32_t i = 0; i < kind.nnode; ++i) {
        const int32_t base = (row[i] - 1) * n_dof;
        for (int32_t a = 0; a < kind.ndof; ++a) visit(representative(link_table, base + a));
    }
}

}  // namespace

int32_t dof_elements_build(dof_elements* lists, const int32_t* km, const int32_t* et, const int32_t* link_table,
                           int32_t n_elem, int32_t n_enode, int32_t n_dof, int32_t n_eq, int32_t derived_code)
{
    lists->start = nullptr;
    lists->element = nullptr;
    // last[g]: 1 + the last element listed at g, so that repeats count once.
    int32_t* last = static_cast<int32_t*>(mem_calloc(n_eq, 4));
    lists->start = last != nullptr ? static_cast<int64_t*>(mem_calloc(n_eq + 1, 8)) : nullptr;
    if (lists->start == nullptr) {
        mem_free(last);
        return 0;
    }
    int64_t* start = lists->start;

    // 1. Count per DOF, into start[g+1]; an interrupt gives up (nothing held).
    for (int32_t e = 0; e < n_elem; ++e) {
        if ((e & 65535) == 0 && call_interrupted()) {
            mem_free(last);
            dof_elements_free(lists);
            return 0;
        }
        const element_kind* kind = kind_of(et, e, derived_code);
        if (kind == nullptr) continue;
        each_dof(*kind, km, link_table, e, n_enode, n_dof, [&](int32_t g) {
            if (last[g] == e + 1) return;
            last[g] = e + 1;
            ++start[g + 1];
        });
    }
    // 2. Prefix sums; the lists must fit the allocator's count.
    for (int32_t g = 0; g < n_eq; ++g) start[g + 1] += start[g];
    if (start[n_eq] > 2147483647) {
        mem_free(last);
        dof_elements_free(lists);
        return 0;
    }
    lists->element = static_cast<int32_t*>(mem_calloc(static_cast<int32_t>(start[n_eq]), 4));
    if (lists->element == nullptr) {
        mem_free(last);
        dof_elements_free(lists);
        return 0;
    }
    // 3. Fill in element order; start[g] runs ahead and is moved back after.
    for (int32_t g = 0; g < n_eq; ++g) last[g] = 0;
    for (int32_t e = 0; e < n_elem; ++e) {
        const element_kind* kind = kind_of(et, e, derived_code);
        if (kind == nullptr) continue;
        each_dof(*kind, km, link_table, e, n_enode, n_dof, [&](int32_t g) {
            if (last[g] == e + 1) return;
            last[g] = e + 1;
            lists->element[start[g]++] = e;
        });
    }
    for (int32_t g = n_eq; g > 0; --g) start[g] = start[g - 1];
    start[0] = 0;
    mem_free(last);
    return 1;
}

void dof_elements_free(dof_elements* lists)
{
    mem_free(lists->start);
    mem_free(lists->element);
    lists->start = nullptr;
    lists->element = nullptr;
}
