/*
 * Averages at the nodes in blocks: nodal_sum adds a block of elements to running totals, and
 * nodal_mean divides them once after the last block. The caller zeroes uses and sum before the
 * first block, as neither is cleared here.
 */
#include <limits>

#include "elements/element_result.h"
#include "results/results.h"

void nodal_sum(const double* rows, int32_t first, int32_t count, int32_t n_enode, const int32_t* km,
               int32_t section, int32_t width, int32_t nn, int32_t* uses, double* sum)
{
    for (int32_t k = 0; k < count; ++k) {
        const double* own = rows + static_cast<int64_t>(k) * elem_result_size;
        const double* row = own + section;
        // rows starts at the block but km at the first element: with first = 100, k = 2 pairs row
        // 2 with 0-based element 102.
        const int32_t* nodes = km + static_cast<int64_t>(first + k) * n_enode;
        const int32_t has = static_cast<int32_t>(own[result_nodes]);
        const int32_t local = has < nn ? has : nn;
        for (int32_t i = 0; i < local; ++i) {
            const int32_t node = nodes[i] - 1;
            ++uses[node];
            for (int32_t c = 0; c < width; ++c) sum[static_cast<int64_t>(node) * width + c] += row[i * width + c];
        }
    }
}

void nodal_mean(const int32_t* uses, int32_t n_node, int32_t width, double* sum)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int32_t i = 0; i < n_node; ++i)
        for (int32_t c = 0; c < width; ++c) {
            double& v = sum[static_cast<int64_t>(i) * width + c];
            v = uses[i] > 0 ? v / uses[i] : nan;
        }
}
