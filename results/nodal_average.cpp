/*
 * Averages one section of the element result rows at the nodes: it clears the totals, adds each
 * element's values to its nodes while counting them, then divides by the counts.
 */
#include <cmath>
#include <limits>

#include "results/results.h"
#include "elements/element_result.h"

void nodal_average(const double* rows, int32_t n_elem, int32_t n_enode, const int32_t* km, int32_t n_node,
                   int32_t first, int32_t count, int32_t nn, int32_t* uses, double* mean)
{
    for (int32_t i = 0; i < n_node; ++i) uses[i] = 0;
    for (int64_t k = 0; k < static_cast<int64_t>(n_node) * count; ++k) mean[k] = 0.0;
    for (int32_t e = 0; e < n_elem; ++e) {
        const double* own = rows + static_cast<int64_t>(e) * elem_result_size;
        const double* row = own + first;
        const int32_t* nodes = km + static_cast<int64_t>(e) * n_enode;
        const int32_t has = static_cast<int32_t>(own[result_nodes]);
        // A row whose node count is 0 adds nothing, so its NaN entries stay out of the sums; 4
        // nodes with nn = 8 give 4.
        const int32_t local = has < nn ? has : nn;
        for (int32_t i = 0; i < local; ++i) {
            const int32_t node = nodes[i] - 1;
            ++uses[node];
            for (int32_t c = 0; c < count; ++c) mean[static_cast<int64_t>(node) * count + c] += row[i * count + c];
        }
    }
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (int32_t i = 0; i < n_node; ++i)
        for (int32_t c = 0; c < count; ++c) {
            double& v = mean[static_cast<int64_t>(i) * count + c];
            // A node that got no values becomes NaN, not a 0 that could pass for a result.
            v = uses[i] > 0 ? v / uses[i] : nan;
        }
}
