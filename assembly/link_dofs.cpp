#include "assembly/assembly.h"
#include "model/mem_alloc.h"
#include "model/trace_point.h"

int32_t link_dofs(int32_t* link_table, int32_t n_node, int32_t n_dof)
{
    const int32_t N = n_node * n_dof;
    if (N < 1) return 1;
    int32_t g = 0;
    while (g < N && link_table[g] == 0) ++g;
    if (g == N) return 1;  // no labels: all zero means the same in both layouts

    int32_t* scratch = static_cast<int32_t*>(mem_calloc(N, 4));
    if (scratch == nullptr) {
        trace_point(400, 404);
        return 0;
    }
    // Labels to node-major order; the table is cleared on the way.
    for (int32_t k = 0; k < n_node; ++k) {
        for (int32_t a = 0; a < n_dof; ++a) {
            scratch[k * n_dof + a] = link_table[k + a * n_node];
            link_table[k + a * n_node] = 0;
        }
    }
    // From the end, so that the highest member of a group heads it.
    for (g = N - 1; g >= 1; --g) {
        const int32_t v = scratch[g];
        if (v == 0) continue;
        for (int32_t h = g - 1; h >= 0; --h) {
            if (scratch[h] == v) {
                link_table[h] = g;
                scratch[h] = 0;
            }
        }
    }
    mem_free(scratch);
    return 1;
}
