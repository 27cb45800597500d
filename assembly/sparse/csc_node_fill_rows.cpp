// The rows per node: the nodes a node meets are written as they come into
// the positions of its first column, sorted there, spread to n_dof rows
// each (from the back, so nothing is overwritten before it is read) and
// copied to its other columns. Nodes split over threads by equal numbers of
// entries, each thread with its own marks.
#include <algorithm>
#include <cstring>

#include "assembly/sparse/column_marks.h"
#include "assembly/sparse/csc.h"
#include "assembly/sparse/node_pattern.h"
#include "assembly/sparse/node_rows.h"
#include "model/call_interrupt.h"
#include "model/thread_count.h"

namespace {

struct fill_work {
    const node_elements* lists;
    const int32_t *km, *et, *skew_flag;
    int32_t n_enode, n_dof, n_coord, n_node, derived_code;
    column_marks* marks;
    const int64_t* col_start;
    int64_t* row_index;
};

// The first node whose columns start at or after goal.
int32_t node_at(const fill_work& w, int64_t goal)
{
    int32_t lo = 0, hi = w.n_node;
    while (lo < hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (w.col_start[static_cast<int64_t>(mid) * w.n_dof] < goal) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

void fill_part(void* context, int32_t t, int32_t count)
{
    const fill_work& w = *static_cast<const fill_work*>(context);
    const int32_t n_dof = w.n_dof;
    const int64_t stored = w.col_start[static_cast<int64_t>(w.n_node) * n_dof];
    const int32_t lo = t == 0 ? 0 : node_at(w, stored / count * t);
    const int32_t hi = t == count - 1 ? w.n_node : node_at(w, stored / count * (t + 1));
    for (int32_t i = lo; i < hi; ++i) {
        if ((i & 1023) == 0 && call_interrupted()) return;  // discarded by the caller
        const int32_t c0 = i * n_dof;
        int64_t* first = w.row_index + w.col_start[c0];
        int64_t d = 0;
        node_rows(*w.lists, w.km, w.et, w.n_enode, w.derived_code, i, w.marks->mark[t],
                  [&](int32_t j) { first[d++] = j; });
        if (d == 0) {  // no element: the diagonal, and the skew partner
            for (int32_t a = 0; a < n_dof; ++a) {
                const int32_t c = c0 + a;
                const int32_t p = skew_partner(c, n_dof, w.n_coord, w.skew_flag);
                int64_t* rows = w.row_index + w.col_start[c];
                rows[0] = p >= 0 && p < c ? p : c;
                if (p >= 0) rows[1] = p < c ? c : p;
            }
            continue;
        }
        std::sort(first, first + d);
        for (int64_t k = d - 1; k >= 0; --k) {
            const int64_t base = first[k] * n_dof;
            for (int32_t b = n_dof - 1; b >= 0; --b) first[k * n_dof + b] = base + b;
        }
        for (int32_t a = 1; a < n_dof; ++a)
            std::memcpy(w.row_index + w.col_start[c0 + a], first, static_cast<std::size_t>(d * n_dof) * 8);
    }
}

}  // namespace

int32_t csc_node_fill_rows(const node_elements& lists, const int32_t* km, const int32_t* et, int32_t n_enode,
                           int32_t n_dof, int32_t n_coord, const int32_t* skew_flag, int32_t n_node,
                           int32_t derived_code, const int64_t* col_start, int64_t* row_index)
{
    column_marks marks;
    if (!column_marks_alloc(&marks, n_node)) return 0;
    fill_work work = {&lists, km, et, skew_flag, n_enode, n_dof, n_coord, n_node, derived_code, &marks,
                      col_start, row_index};
    run_parts(marks.count, fill_part, &work);
    column_marks_free(&marks);
    return 1;
}
