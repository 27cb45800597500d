// The pattern of the compressed columns, one step of mekolit_csc and of
// mekolit_mass's sparse matrix.
#include "host/csc_pattern.h"

#include "assembly/assembly.h"
#include "assembly/sparse/node_pattern.h"
#include "elements/element_table.h"
#include "host/call_scope.h"
#include "host/messages.h"
#include "host/refuse.h"

namespace {

void release_lists(void* lists)
{
    dof_elements_free(static_cast<dof_elements*>(lists));
}

void release_node_lists(void* lists)
{
    node_elements_free(static_cast<node_elements*>(lists));
}

// Ends the call after a step that gave up: for the interrupt, or for lack of
// memory.
[[noreturn]] void gave_up(const host_api& host)
{
    stop_if_interrupted(host);
    refuse(host, msg::out_of_memory);
}

}  // namespace

void csc_pattern(const host_api& host, const fem_model& m, csc_matrix* K, int32_t* key_span, int32_t** key_of)
{
    const int32_t n_eq = m.n_eq;
    const int32_t derived = element_type_of(m.n_coord, m.n_dof, m.n_enode, m.n_epar);
    K->n = n_eq;
    *key_span = 0;
    *key_of = nullptr;
    // The elements at each node (or DOF), the column counts, then the rows
    // into the host's memory. The lists are held for the call while the
    // host's memory is obtained, so that they go however it ends. Where
    // every element couples all DOFs of its nodes and no DOF is tied, the
    // pattern is formed per node pair, and its reach gives the band width
    // (never formed) that tells how far an element reaches, for the threads
    // of the value pass.
    if (pattern_per_node(m.et, m.link_table, m.n_elem, m.n_dof, n_eq, derived)) {
        node_elements lists;
        if (!node_elements_build(&lists, m.km, m.et, m.n_elem, m.n_enode, m.n_node, derived)) gave_up(host);
        call_hold(&lists, release_node_lists);
        K->col_start = static_cast<int64_t*>(host.obtain(static_cast<std::size_t>(n_eq) + 1, 8));
        if (!csc_node_column_counts(lists, m.km, m.et, m.n_enode, m.n_dof, m.n_coord, m.skew_flag, m.n_node,
                                    derived, K->col_start, key_span))
            gave_up(host);
        stop_if_interrupted(host);
        const std::size_t stored = static_cast<std::size_t>(K->col_start[n_eq]);
        K->row_index = static_cast<int64_t*>(host.obtain(stored > 0 ? stored : 1, 8));
        if (!csc_node_fill_rows(lists, m.km, m.et, m.n_enode, m.n_dof, m.n_coord, m.skew_flag, m.n_node, derived,
                                K->col_start, K->row_index))
            gave_up(host);
        call_let_go(&lists);
        // Nodes numbered so that elements reach over much of the matrix
        // (a reach of more than a 64th of the DOFs) leave the value pass
        // few threads, or parts that compute most elements: it runs on the
        // keys of first use where those reach less.
        if (static_cast<int64_t>(*key_span) * 64 > n_eq) {
            *key_of = static_cast<int32_t*>(host.obtain(static_cast<std::size_t>(n_eq), 4));
            const int32_t span = first_use_keys(m.km, m.et, m.n_elem, m.n_enode, m.n_node, m.n_dof, derived, *key_of);
            if (span < *key_span) {
                *key_span = span;
            } else {
                host.release(*key_of);
                *key_of = nullptr;
            }
        }
    } else {
        dof_elements lists;
        if (!dof_elements_build(&lists, m.km, m.et, m.link_table, m.n_elem, m.n_enode, m.n_dof, n_eq, derived))
            gave_up(host);
        call_hold(&lists, release_lists);
        K->col_start = static_cast<int64_t*>(host.obtain(static_cast<std::size_t>(n_eq) + 1, 8));
        if (!csc_column_counts(lists, m.km, m.et, m.link_table, m.n_enode, m.n_dof, m.n_coord, m.skew_flag, n_eq,
                               derived, K->col_start))
            gave_up(host);
        stop_if_interrupted(host);
        const std::size_t stored = static_cast<std::size_t>(K->col_start[n_eq]);
        K->row_index = static_cast<int64_t*>(host.obtain(stored > 0 ? stored : 1, 8));
        if (!csc_fill_rows(lists, m.km, m.et, m.link_table, m.n_enode, m.n_dof, m.n_coord, m.skew_flag, n_eq,
                           derived, K->col_start, K->row_index))
            gave_up(host);
        call_let_go(&lists);
        int32_t counted_eq = 0;
        *key_span = assembled_band_width(m.km, m.et, m.link_table, m.n_elem, m.n_coord, m.n_dof, m.n_enode,
                                         m.n_epar, m.n_node, &counted_eq);
    }
    stop_if_interrupted(host);
}
