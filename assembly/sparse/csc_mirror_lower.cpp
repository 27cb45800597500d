// The mirror of the lower triangle: walking the columns c in increasing
// order, the lower entries (s, c) arrive at column s in increasing row c,
// so one cursor per column, starting at its first row, places each mirror
// (c, s) without a search.
#include "assembly/sparse/csc.h"
#include "model/mem_alloc.h"

int32_t csc_mirror_lower(const csc_matrix& K)
{
    int64_t* cursor = static_cast<int64_t*>(mem_calloc(K.n, 8));
    if (cursor == nullptr) return 0;
    for (int32_t c = 0; c < K.n; ++c) cursor[c] = K.col_start[c];
    for (int32_t c = 0; c < K.n; ++c)
        for (int64_t p = K.col_start[c]; p < K.col_start[c + 1]; ++p) {
            const int64_t s = K.row_index[p];
            if (s > c) K.values[cursor[s]++] = K.values[p];
        }
    mem_free(cursor);
    return 1;
}
