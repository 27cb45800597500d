// The rows of one column of the pattern, each once: the diagonal, and every
// representative that shares an element with c, both taken with their skew
// partners (a skew node's u and v couple with the union of both). mark holds
// n_eq entries; mark[r] == c+1 says r was met for column c already, so the
// marks of one column need no clearing for the next.
#pragma once

#include <cstdint>

#include "assembly/representative.h"
#include "assembly/sparse/csc.h"
#include "elements/element_table.h"

template <typename Row>
void column_rows(const dof_elements& lists, const int32_t* km, const int32_t* et, const int32_t* link_table,
                 int32_t n_enode, int32_t n_dof, int32_t n_coord, const int32_t* skew_flag, int32_t derived_code,
                 int32_t c, int32_t* mark, Row row)
{
    auto meet = [&](int32_t r) {
        if (mark[r] == c + 1) return;
        mark[r] = c + 1;
        row(r);
    };
    auto meet_pair = [&](int32_t r) {
        meet(r);
        const int32_t p = skew_partner(r, n_dof, n_coord, skew_flag);
        if (p >= 0) meet(p);
    };
    meet_pair(c);
    const int32_t partner = skew_partner(c, n_dof, n_coord, skew_flag);
    for (int32_t side = 0; side < 2; ++side) {
        const int32_t g = side == 0 ? c : partner;
        if (g < 0) break;
        for (int64_t k = lists.start[g]; k < lists.start[g + 1]; ++k) {
            const int32_t e = lists.element[k];
            const int32_t code = element_code(et, e, derived_code);
            const element_kind* kind = element_kind_of(code);
            const int32_t* nodes = km + static_cast<int64_t>(e) * n_enode;
            for (int32_t i = 0; i < kind->nnode; ++i) {
                const int32_t base = (nodes[i] - 1) * n_dof;
                for (int32_t a = 0; a < kind->ndof; ++a) meet_pair(representative(link_table, base + a));
            }
        }
    }
}
