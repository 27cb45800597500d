// The mirror of the lower triangle, on threads that own the columns it
// fills: column s takes each row r < s from the entry (s, r) of column r.
// Those are found without a search where consecutive columns hold the same
// rows (the DOFs of one node): the position of row s in column r then lies
// as far into column r as it lay into the column before. The positions
// read (rows below the diagonal) are never written, so the threads share
// nothing they change.
#include "assembly/sparse/csc.h"
#include "model/thread_count.h"

namespace {

constexpr int64_t entries_per_thread = 1 << 16;  // below this, threads cost more than they give

struct mirror_work {
    const csc_matrix* K;
    int32_t parts;
};

// The first column whose entries start at or after goal.
int32_t column_at(const int64_t* col_start, int32_t n, int64_t goal)
{
    int32_t lo = 0, hi = n;
    while (lo < hi) {
        const int32_t mid = lo + (hi - lo) / 2;
        if (col_start[mid] < goal) lo = mid + 1;
        else hi = mid;
    }
    return lo;
}

void mirror_part(void* context, int32_t t, int32_t count)
{
    const csc_matrix& K = *static_cast<const mirror_work*>(context)->K;
    const int64_t stored = K.col_start[K.n];
    const int32_t lo = t == 0 ? 0 : column_at(K.col_start, K.n, stored / count * t);
    const int32_t hi = t == count - 1 ? K.n : column_at(K.col_start, K.n, stored / count * (t + 1));
    for (int32_t s = lo; s < hi; ++s) {
        int64_t offset = -1;  // how far into its column the last row s was found
        for (int64_t p = K.col_start[s]; p < K.col_start[s + 1]; ++p) {
            const int64_t r = K.row_index[p];
            if (r >= s) break;
            int64_t q = K.col_start[r] + offset;
            if (offset < 0 || q >= K.col_start[r + 1] || K.row_index[q] != s) {
                q = csc_find(K.col_start, K.row_index, static_cast<int32_t>(r), s);
                if (q < 0) continue;  // a pattern that is not symmetric: nothing to mirror
                offset = q - K.col_start[r];
            }
            K.values[p] = K.values[q];
        }
    }
}

}  // namespace

int32_t csc_mirror_lower(const csc_matrix& K)
{
    int64_t threads = call_thread_count();
    if (threads > K.col_start[K.n] / entries_per_thread) threads = K.col_start[K.n] / entries_per_thread;
    if (threads > K.n) threads = K.n;
    if (threads < 1) threads = 1;
    mirror_work work = {&K, static_cast<int32_t>(threads)};
    run_parts(work.parts, mirror_part, &work);
    return 1;
}
