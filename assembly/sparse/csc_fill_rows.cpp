// The rows of each column, sorted; the columns split over threads by equal
// numbers of entries (each thread with its own marks).
#include <algorithm>

#include "assembly/sparse/column_marks.h"
#include "assembly/sparse/column_rows.h"
#include "assembly/sparse/csc.h"
#include "model/call_interrupt.h"
#include "model/thread_count.h"

namespace {

struct fill_work {
    const dof_elements* lists;
    const int32_t *km, *et, *link_table, *skew_flag;
    int32_t n_enode, n_dof, n_coord, n_eq, derived_code;
    column_marks* marks;
    const int64_t* col_start;
    int64_t* row_index;
};

// The first column whose entries start at or after goal.
int32_t column_at(const int64_t* col_start, int32_t n, int64_t goal)
{
    // Gives n when no column starts that late. With starts 0, 3, 5 and goal 4 the result is column
    // 2.
    return static_cast<int32_t>(std::lower_bound(col_start, col_start + n, goal) - col_start);
}

void fill_part(void* context, int32_t t, int32_t count)
{
    const fill_work& w = *static_cast<const fill_work*>(context);
    const int64_t stored = w.col_start[w.n_eq];
    // Neighbouring parts compute their common bound from the same goal, so no column is missed or
    // filled twice; the last part runs to n_eq because stored / count rounds down. With 9 entries,
    // 2 parts and starts 0, 3, 5, the goal 4 gives columns 0-1 to the first part and column 2 to
    // the second.
    const int32_t lo = t == 0 ? 0 : column_at(w.col_start, w.n_eq, stored / count * t);
    const int32_t hi = t == count - 1 ? w.n_eq : column_at(w.col_start, w.n_eq, stored / count * (t + 1));
    for (int32_t c = lo; c < hi; ++c) {
        if ((c & 1023) == 0 && call_interrupted()) return;  // discarded by the caller
        int64_t p = w.col_start[c];
        // The rows must number exactly what csc_column_counts counted with the same arguments: one
        // more would run into the next column, which another thread may be filling.
        column_rows(*w.lists, w.km, w.et, w.link_table, w.n_enode, w.n_dof, w.n_coord, w.skew_flag, w.derived_code,
                    c, w.marks->mark[t], [&](int32_t r) { w.row_index[p++] = r; });
        // csc_find searches by bisection and needs increasing rows.
        std::sort(w.row_index + w.col_start[c], w.row_index + w.col_start[c + 1]);
    }
}

}  // namespace

int32_t csc_fill_rows(const dof_elements& lists, const int32_t* km, const int32_t* et, const int32_t* link_table,
                      int32_t n_enode, int32_t n_dof, int32_t n_coord, const int32_t* skew_flag, int32_t n_eq,
                      int32_t derived_code, const int64_t* col_start, int64_t* row_index)
{
    column_marks marks;
    if (!column_marks_alloc(&marks, n_eq)) return 0;
    fill_work work = {&lists, km, et, link_table, skew_flag, n_enode, n_dof, n_coord, n_eq, derived_code,
                      &marks, col_start, row_index};
    run_parts(marks.count, fill_part, &work);
    column_marks_free(&marks);
    return 1;
}
