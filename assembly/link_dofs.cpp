#include <algorithm>
#include <cstdint>

#include "assembly/assembly.h"
#include "model/mem_alloc.h"
#include "model/trace_point.h"

// Groups the labelled DOFs by sorting them once: each labelled DOF becomes a
// key (label, global DOF) in one 64-bit word, label in the high half with its
// sign bit flipped so that unsigned order is the order of the signed labels.
// After the sort the members of a group are adjacent, in increasing DOF
// order, and the last one of a run is the group's highest DOF: its
// representative. A run of one ties nothing. O(K log K) for K labelled DOFs;
// one scratch block of K keys; none when there are no labels.
int32_t link_dofs(int32_t* link_table, int32_t n_node, int32_t n_dof)
{
    const int32_t N = n_node * n_dof;
    if (N < 1) return 1;
    int32_t labelled = 0;
    for (int32_t g = 0; g < N; ++g) labelled += link_table[g] != 0;
    if (labelled == 0) return 1;  // all zero means the same in both layouts

    uint64_t* keys = static_cast<uint64_t*>(mem_calloc(labelled, 8));
    if (keys == nullptr) {
        trace_point(400, 404);
        return 0;
    }
    // Node-major DOF g = k*n_dof + a reads entry k + a*n_node; the table is
    // cleared on the way.
    int32_t K = 0;
    for (int32_t k = 0; k < n_node; ++k) {
        for (int32_t a = 0; a < n_dof; ++a) {
            int32_t& entry = link_table[k + a * n_node];
            if (entry != 0) {
                const uint32_t label = static_cast<uint32_t>(entry) ^ 0x80000000u;
                keys[K++] = (static_cast<uint64_t>(label) << 32) | static_cast<uint32_t>(k * n_dof + a);
                entry = 0;
            }
        }
    }
    std::sort(keys, keys + K);
    for (int32_t first = 0; first < K;) {
        const uint64_t label = keys[first] >> 32;
        int32_t last = first;
        while (last + 1 < K && (keys[last + 1] >> 32) == label) ++last;
        const int32_t head = static_cast<int32_t>(keys[last] & 0xffffffffu);
        for (int32_t i = first; i < last; ++i) link_table[keys[i] & 0xffffffffu] = head;
        first = last + 1;
    }
    mem_free(keys);
    return 1;
}
