/*
 * Sorts each element that added nothing into one of two tallies, untyped or geometric. Both
 * counters keep running past skipped_listed, so they hold full totals while only the first few
 * elements keep details.
 */
#include "assembly/skipped_elements.h"

#include <cmath>
#include <cstring>

#include "elements/element_table.h"

namespace {

// Checks only the nodes and coordinates the kind uses, so a NaN in an unused column of xy does not
// count.
bool coordinates_finite(int32_t e, const element_kind& kind, const double* xy, const int32_t* km, int32_t n_enode,
                        int32_t n_coord)
{
    const int32_t* row = km + static_cast<int64_t>(e - 1) * n_enode;
    for (int32_t i = 0; i < kind.nnode; ++i)
        for (int32_t k = 0; k < kind.ncoord; ++k)
            if (!std::isfinite(xy[static_cast<int64_t>(row[i] - 1) * n_coord + k])) return false;
    return true;
}

}  // namespace

void note_skipped(skipped_elements* skipped, int32_t e, int32_t code, const char* msg, const double* xy,
                  const int32_t* km, int32_t n_enode, int32_t n_coord)
{
    const element_kind* kind = element_kind_of(code);
    if (kind == nullptr) {
        if (skipped->untyped < skipped_listed) {
            skipped->untyped_element[skipped->untyped] = e;
            skipped->untyped_code[skipped->untyped] = code;
        }
        ++skipped->untyped;
        return;
    }
    if (skipped->count < skipped_listed) {
        const int k = skipped->count;
        skipped->element[k] = e;
        // The first match wins: a non-finite coordinate outranks the routine's message, and the
        // cell dimension decides only when neither applies.
        skipped->reason[k] = !coordinates_finite(e, *kind, xy, km, n_enode, n_coord) ? skip_coordinates
            : msg[0] != '\0'                                                       ? skip_length
            : cell_dim(kind->cell) == 3                                             ? skip_volume
                                                                                   : skip_geometry;
        // strncpy writes no terminator when msg fills the space, hence the explicit last byte.
        std::strncpy(skipped->text[k], msg, elem_msg_size - 1);
        skipped->text[k][elem_msg_size - 1] = '\0';
    }
    ++skipped->count;
}
