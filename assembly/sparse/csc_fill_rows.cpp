#include <algorithm>

#include "assembly/sparse/column_rows.h"
#include "assembly/sparse/csc.h"
#include "model/mem_alloc.h"

int32_t csc_fill_rows(const dof_elements& lists, const int32_t* km, const int32_t* et, const int32_t* link_table,
                      int32_t n_enode, int32_t n_dof, int32_t n_coord, const int32_t* skew_flag, int32_t n_eq,
                      int32_t derived_code, const int64_t* col_start, int64_t* row_index)
{
    int32_t* mark = static_cast<int32_t*>(mem_calloc(n_eq, 4));
    if (mark == nullptr) return 0;
    for (int32_t c = 0; c < n_eq; ++c) {
        int64_t p = col_start[c];
        column_rows(lists, km, et, link_table, n_enode, n_dof, n_coord, skew_flag, derived_code, c, mark,
                    [&](int32_t r) { row_index[p++] = r; });
        std::sort(row_index + col_start[c], row_index + col_start[c + 1]);
    }
    mem_free(mark);
    return 1;
}
