// The nodes that share an element with node i, each once and i first (none
// at all for a node of no element). mark holds n_node entries; mark[j] ==
// i+1 says j was met for node i already, so the marks need no clearing for
// the next node.
#pragma once

#include <cstdint>

#include "assembly/sparse/node_pattern.h"
#include "elements/element_table.h"

template <typename Node>
void node_rows(const node_elements& lists, const int32_t* km, const int32_t* et, int32_t n_enode,
               int32_t derived_code, int32_t i, int32_t* mark, Node node)
{
    if (lists.start[i] == lists.start[i + 1]) return;
    mark[i] = i + 1;
    node(i);
    int32_t last_code = -1, count = 0;  // most models have one type: its row looked up once
    for (int64_t k = lists.start[i]; k < lists.start[i + 1]; ++k) {
        const int32_t e = lists.element[k];
        const int32_t code = element_code(et, e, derived_code);
        if (code != last_code) {
            last_code = code;
            count = element_kind_of(code)->nnode;
        }
        const int32_t* nodes = km + static_cast<int64_t>(e) * n_enode;
        for (int32_t a = 0; a < count; ++a) {
            const int32_t j = nodes[a] - 1;
            if (mark[j] == i + 1) continue;
            mark[j] = i + 1;
            node(j);
        }
    }
}
