// The column counts, columns split evenly over threads (each with its own
// marks), then summed into starts.
#include "assembly/sparse/column_marks.h"
#include "assembly/sparse/column_rows.h"
#include "assembly/sparse/csc.h"
#include "model/call_interrupt.h"
#include "model/thread_count.h"

namespace {

struct count_work {
    const dof_elements* lists;
    const int32_t *km, *et, *link_table, *skew_flag;
    int32_t n_enode, n_dof, n_coord, n_eq, derived_code;
    column_marks* marks;
    int64_t* col_start;
};

// Part t counts its columns into col_start[c+1].
void count_part(void* context, int32_t t, int32_t count)
{
    const count_work& w = *static_cast<const count_work*>(context);
    // The product is taken in 64 bits, since n_eq * t can pass the 32-bit range. Part t ends where
    // part t+1 begins, so the ranges cover every column once: 10 columns on 3 parts give 0-2, 3-5
    // and 6-9.
    const int32_t lo = static_cast<int32_t>(static_cast<int64_t>(w.n_eq) * t / count);
    const int32_t hi = static_cast<int32_t>(static_cast<int64_t>(w.n_eq) * (t + 1) / count);
    for (int32_t c = lo; c < hi; ++c) {
        if ((c & 1023) == 0 && call_interrupted()) return;  // discarded by the caller
        int64_t n = 0;
        column_rows(*w.lists, w.km, w.et, w.link_table, w.n_enode, w.n_dof, w.n_coord, w.skew_flag, w.derived_code,
                    c, w.marks->mark[t], [&](int32_t) { ++n; });
        // Stored one place to the right, so that the sum in csc_column_counts can turn counts into
        // starts in place; no two parts write the same entry.
        w.col_start[c + 1] = n;
    }
}

}  // namespace

int32_t csc_column_counts(const dof_elements& lists, const int32_t* km, const int32_t* et,
                          const int32_t* link_table, int32_t n_enode, int32_t n_dof, int32_t n_coord,
                          const int32_t* skew_flag, int32_t n_eq, int32_t derived_code, int64_t* col_start)
{
    column_marks marks;
    if (!column_marks_alloc(&marks, n_eq)) return 0;
    count_work work = {&lists, km, et, link_table, skew_flag, n_enode, n_dof, n_coord, n_eq, derived_code,
                       &marks, col_start};
    run_parts(marks.count, count_part, &work);
    col_start[0] = 0;
    // Runs after all parts have finished: counts 3, 2, 4 become starts 0, 3, 5, 9, the last being
    // the number of stored entries.
    for (int32_t c = 0; c < n_eq; ++c) col_start[c + 1] += col_start[c];
    column_marks_free(&marks);
    return 1;
}
