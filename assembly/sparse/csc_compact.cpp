// Compacts the pattern in place, in two steps: threads own ranges of
// columns and move the entries kept down to the start of their own range
// (reading only ahead of where they write, and only in their range); then
// the ranges, in order, move down over the room the earlier ones left, on
// the caller's thread, where any was left. col_start[c+1] is rewritten by
// the owner of column c only after its entries have been read; the range
// starts are taken before.
#include <cstring>

#include "assembly/sparse/csc.h"
#include "model/thread_count.h"

namespace {

constexpr int64_t entries_per_thread = 1 << 16;  // below this, threads cost more than they give
constexpr int32_t most_parts = 256;

struct compact_work {
    const csc_matrix* K;
    const unsigned char* cleared;
    int32_t first[most_parts + 1];  // first column of each range
    int64_t begin[most_parts + 1];  // where each range's entries start
    int64_t kept[most_parts];       // entries each range keeps
};

void compact_part(void* context, int32_t t, int32_t)
{
    compact_work& w = *static_cast<compact_work*>(context);
    const csc_matrix& K = *w.K;
    int64_t out = w.begin[t];
    int64_t begin = w.begin[t];
    for (int32_t c = w.first[t]; c < w.first[t + 1]; ++c) {
        const int64_t end = K.col_start[c + 1];
        for (int64_t p = begin; p < end; ++p) {
            const int64_t r = K.row_index[p];
            if (K.values[p] == 0.0 || (r != c && (w.cleared[c] || w.cleared[r]))) continue;
            K.row_index[out] = r;
            K.values[out] = K.values[p];
            ++out;
        }
        begin = end;
        K.col_start[c + 1] = out;
    }
    w.kept[t] = out - w.begin[t];
}

}  // namespace

void csc_compact(const csc_matrix& K, const unsigned char* cleared)
{
    const int64_t stored = K.col_start[K.n];
    int64_t parts = call_thread_count();
    if (parts > stored / entries_per_thread) parts = stored / entries_per_thread;
    if (parts > most_parts) parts = most_parts;
    if (parts > K.n) parts = K.n;
    if (parts < 1) parts = 1;
    compact_work work = {};
    work.K = &K;
    work.cleared = cleared;
    // 1. Ranges of equal numbers of entries.
    int32_t c = 0;
    for (int32_t t = 0; t <= parts; ++t) {
        const int64_t goal = t == parts ? stored + 1 : stored / parts * t;
        while (c < K.n && K.col_start[c] < goal) ++c;
        work.first[t] = t == 0 ? 0 : t == parts ? K.n : c;
        work.begin[t] = K.col_start[work.first[t]];
    }
    // 2. Each range compacted to its own start.
    run_parts(static_cast<int32_t>(parts), compact_part, &work);
    // 3. The ranges moved down, in order, with their column starts.
    int64_t out = work.kept[0];
    for (int32_t t = 1; t < parts; ++t) {
        const int64_t shift = work.begin[t] - out;
        if (shift > 0) {
            std::memmove(K.row_index + out, K.row_index + work.begin[t], static_cast<std::size_t>(work.kept[t]) * 8);
            std::memmove(K.values + out, K.values + work.begin[t], static_cast<std::size_t>(work.kept[t]) * 8);
            for (int32_t col = work.first[t]; col < work.first[t + 1]; ++col) K.col_start[col + 1] -= shift;
        }
        out += work.kept[t];
    }
}
