// Compacts the pattern in place: the entries kept move down over the dropped
// ones, column by column, so col_start[c] is rewritten only after column c
// has been read.
#include "assembly/sparse/csc.h"

void csc_compact(const csc_matrix& K, const unsigned char* cleared)
{
    int64_t out = 0;
    int64_t begin = K.col_start[0];
    for (int32_t c = 0; c < K.n; ++c) {
        const int64_t end = K.col_start[c + 1];
        for (int64_t p = begin; p < end; ++p) {
            const int64_t r = K.row_index[p];
            if (K.values[p] == 0.0 || (r != c && (cleared[c] || cleared[r]))) continue;
            K.row_index[out] = r;
            K.values[out] = K.values[p];
            ++out;
        }
        begin = end;
        K.col_start[c + 1] = out;
    }
}
