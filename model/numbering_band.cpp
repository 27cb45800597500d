/*
 * Finds the band in one pass over the elements, since only each one's lowest and highest numbers
 * matter.
 */
#include <cstdint>

#include "model/node_numbering.h"

int32_t numbering_band(const int32_t* km, int32_t n_elem, int32_t n_enode, const int32_t* new_number)
{
    int32_t widest = 0;
    for (int32_t e = 0; e < n_elem; ++e) {
        int32_t lo = INT32_MAX;
        int32_t hi = -1;
        for (int32_t a = 0; a < n_enode; ++a) {
            const int32_t v = km[static_cast<int64_t>(a) * n_elem + e] - 1;
            if (v < 0) continue;
            const int32_t w = new_number != nullptr ? new_number[v] : v;
            if (w < lo) lo = w;
            if (w > hi) hi = w;
        }
        // hi stays -1 when every place is 0; unrenumbered nodes 3, 7, 5 give 6 - 2 = 4, so band 5.
        if (hi >= 0 && hi - lo > widest) widest = hi - lo;
    }
    return widest + 1;
}
