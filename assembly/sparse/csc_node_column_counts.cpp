// The column counts per node: a node meeting d nodes (itself included) has
// d*n_dof rows in each of its columns; a node of no element only its
// diagonal and, at a skew node of a plane model, the other of u and v.
// Nodes split evenly over threads, each with its own marks.
#include "assembly/sparse/column_marks.h"
#include "assembly/sparse/csc.h"
#include "assembly/sparse/node_pattern.h"
#include "assembly/sparse/node_rows.h"
#include "model/call_interrupt.h"
#include "model/thread_count.h"

namespace {

struct count_work {
    const node_elements* lists;
    const int32_t *km, *et, *skew_flag;
    int32_t n_enode, n_dof, n_coord, n_node, derived_code;
    column_marks* marks;
    int64_t* col_start;
    int32_t reach[max_column_threads];  // per part: the widest reach of its nodes, in nodes
};

void count_part(void* context, int32_t t, int32_t count)
{
    count_work& w = *static_cast<count_work*>(context);
    const int32_t lo = static_cast<int32_t>(static_cast<int64_t>(w.n_node) * t / count);
    const int32_t hi = static_cast<int32_t>(static_cast<int64_t>(w.n_node) * (t + 1) / count);
    int32_t reach = 0;
    for (int32_t i = lo; i < hi; ++i) {
        if ((i & 1023) == 0 && call_interrupted()) return;  // discarded by the caller
        int64_t d = 0;
        int32_t last = i;
        node_rows(*w.lists, w.km, w.et, w.n_enode, w.derived_code, i, w.marks->mark[t], [&](int32_t j) {
            ++d;
            if (j > last) last = j;
        });
        if (last - i > reach) reach = last - i;
        const int64_t c0 = static_cast<int64_t>(i) * w.n_dof;
        for (int32_t a = 0; a < w.n_dof; ++a) {
            const int32_t c = static_cast<int32_t>(c0 + a);
            w.col_start[c + 1] =
                d > 0 ? d * w.n_dof : 1 + (skew_partner(c, w.n_dof, w.n_coord, w.skew_flag) >= 0 ? 1 : 0);
        }
    }
    w.reach[t] = reach;
}

}  // namespace

int32_t csc_node_column_counts(const node_elements& lists, const int32_t* km, const int32_t* et, int32_t n_enode,
                               int32_t n_dof, int32_t n_coord, const int32_t* skew_flag, int32_t n_node,
                               int32_t derived_code, int64_t* col_start, int32_t* key_span)
{
    column_marks marks;
    if (!column_marks_alloc(&marks, n_node)) return 0;
    count_work work = {&lists, km, et, skew_flag, n_enode, n_dof, n_coord, n_node, derived_code, &marks,
                       col_start, {}};
    run_parts(marks.count, count_part, &work);
    const int32_t n_eq = n_node * n_dof;
    col_start[0] = 0;
    for (int32_t c = 0; c < n_eq; ++c) col_start[c + 1] += col_start[c];
    int32_t reach = 0;
    for (int32_t t = 0; t < marks.count; ++t)
        if (work.reach[t] > reach) reach = work.reach[t];
    *key_span = (reach + 1) * n_dof;
    column_marks_free(&marks);
    return 1;
}
