/*
 * Obtains one mark array per useful thread. count always equals the arrays held, so freeing
 * handles a partial set.
 */
#include "assembly/sparse/column_marks.h"

#include "model/mem_alloc.h"
#include "model/thread_count.h"

namespace {

constexpr int32_t columns_per_thread = 1024;  // below this, threads cost more than they give

}  // namespace

int32_t column_marks_alloc(column_marks* marks, int32_t n_eq)
{
    int32_t wanted = call_thread_count();
    if (wanted > max_column_threads) wanted = max_column_threads;
    // 5000 equations allow 4 threads; fewer than 1024 give 0, which the lower clamp raises to 1.
    const int32_t useful = n_eq / columns_per_thread;
    if (wanted > useful) wanted = useful;
    if (wanted < 1) wanted = 1;
    marks->count = 0;
    while (marks->count < wanted) {
        int32_t* m = static_cast<int32_t*>(mem_calloc(n_eq, 4));
        if (m == nullptr) break;
        marks->mark[marks->count++] = m;
    }
    return marks->count > 0 ? 1 : 0;
}

void column_marks_free(column_marks* marks)
{
    for (int32_t t = 0; t < marks->count; ++t) mem_free(marks->mark[t]);
    marks->count = 0;
}
