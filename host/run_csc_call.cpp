// The sparse system of mekolit_csc, one complete run: the output count; the
// model read (read_model.h), with every check and message of mekolit; the
// pattern; the values; the constraint steps; the warnings; the outputs.
// The band width plays no part: the only limits are memory and the index
// range of the host.
#include "assembly/assembly.h"
#include "assembly/sparse/csc.h"
#include "assembly/sparse/node_pattern.h"
#include "elements/element_table.h"
#include "host/call_scope.h"
#include "host/call_warnings.h"
#include "host/mesh_warnings.h"
#include "host/host_call.h"
#include "host/messages.h"
#include "host/model_checks.h"
#include "host/read_model.h"
#include "host/refuse.h"
#include "model/fem_model.h"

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

void run_csc_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out)
{
    // 1. Three outputs; the model, its elements checked and its DOFs tied.
    if (nlhs != 3) refuse(host, msg::outputs);
    read_model(host, nrhs, inputs, 0);
    stop_if_interrupted(host);
    fem_model& m = model;
    const int32_t n_eq = m.n_eq;
    const int32_t derived = element_type_of(m.n_coord, m.n_dof, m.n_enode, m.n_epar);

    // 2. Values the model reads that are not finite.
    call_warnings warnings;
    note_non_finite(m, &warnings);
    note_mesh_warnings(host, m, &warnings);
    stop_if_interrupted(host);

    // 3. The pattern: the elements at each node (or DOF), the column
    //    counts, then the rows into the host's memory. The lists are held
    //    for the call while the host's memory is obtained, so that they go
    //    however it ends. Where every element couples all DOFs of its nodes
    //    and no DOF is tied, the pattern is formed per node pair, and its
    //    reach gives the band width (never formed) that tells how far an
    //    element reaches, for the threads of the value pass.
    csc_matrix K = {n_eq, nullptr, nullptr, nullptr};
    int32_t key_span = 0;
    int32_t* key_of = nullptr;  // the keys of the value pass's threads, null for the DOFs
    if (pattern_per_node(m.et, m.link_table, m.n_elem, m.n_dof, n_eq, derived)) {
        node_elements lists;
        if (!node_elements_build(&lists, m.km, m.et, m.n_elem, m.n_enode, m.n_node, derived)) gave_up(host);
        call_hold(&lists, release_node_lists);
        K.col_start = static_cast<int64_t*>(host.obtain(static_cast<std::size_t>(n_eq) + 1, 8));
        if (!csc_node_column_counts(lists, m.km, m.et, m.n_enode, m.n_dof, m.n_coord, m.skew_flag, m.n_node,
                                    derived, K.col_start, &key_span))
            gave_up(host);
        stop_if_interrupted(host);
        const std::size_t stored = static_cast<std::size_t>(K.col_start[n_eq]);
        K.row_index = static_cast<int64_t*>(host.obtain(stored > 0 ? stored : 1, 8));
        if (!csc_node_fill_rows(lists, m.km, m.et, m.n_enode, m.n_dof, m.n_coord, m.skew_flag, m.n_node, derived,
                                K.col_start, K.row_index))
            gave_up(host);
        call_let_go(&lists);
        // Nodes numbered so that elements reach over much of the matrix
        // (a reach of more than a 64th of the DOFs) leave the value pass
        // few threads, or parts that compute most elements: it runs on the
        // keys of first use where those reach less.
        if (static_cast<int64_t>(key_span) * 64 > n_eq) {
            key_of = static_cast<int32_t*>(host.obtain(static_cast<std::size_t>(n_eq), 4));
            const int32_t span = first_use_keys(m.km, m.et, m.n_elem, m.n_enode, m.n_node, m.n_dof, derived, key_of);
            if (span < key_span) {
                key_span = span;
            } else {
                host.release(key_of);
                key_of = nullptr;
            }
        }
    } else {
        dof_elements lists;
        if (!dof_elements_build(&lists, m.km, m.et, m.link_table, m.n_elem, m.n_enode, m.n_dof, n_eq, derived))
            gave_up(host);
        call_hold(&lists, release_lists);
        K.col_start = static_cast<int64_t*>(host.obtain(static_cast<std::size_t>(n_eq) + 1, 8));
        if (!csc_column_counts(lists, m.km, m.et, m.link_table, m.n_enode, m.n_dof, m.n_coord, m.skew_flag, n_eq,
                               derived, K.col_start))
            gave_up(host);
        stop_if_interrupted(host);
        const std::size_t stored = static_cast<std::size_t>(K.col_start[n_eq]);
        K.row_index = static_cast<int64_t*>(host.obtain(stored > 0 ? stored : 1, 8));
        if (!csc_fill_rows(lists, m.km, m.et, m.link_table, m.n_enode, m.n_dof, m.n_coord, m.skew_flag, n_eq,
                           derived, K.col_start, K.row_index))
            gave_up(host);
        call_let_go(&lists);
        int32_t counted_eq = 0;
        key_span = assembled_band_width(m.km, m.et, m.link_table, m.n_elem, m.n_coord, m.n_dof, m.n_enode, m.n_epar,
                                        m.n_node, &counted_eq);
    }
    stop_if_interrupted(host);
    const std::size_t stored = static_cast<std::size_t>(K.col_start[n_eq]);

    // 4. The values: the loads, then every element into the lower triangle
    //    (fresh zero-filled memory), then its mirror.
    K.values = static_cast<double*>(host.obtain(stored > 0 ? stored : 1, 8));
    double* load_vector = static_cast<double*>(host.obtain(static_cast<std::size_t>(n_eq), 8));
    for (int32_t i = 0; i < n_eq; ++i) load_vector[i] = m.bk[i];
    skipped_elements skipped = {};
    const int32_t status = assemble_csc(K, load_vector, m.n_elem, m.n_coord, m.n_dof, m.n_enode, m.n_epar, m.xy,
                                        m.km, m.et, m.ep, m.link_table, key_span, &skipped, nullptr, key_of);
    if (key_of != nullptr) host.release(key_of);
    stop_if_interrupted(host);

    // 5. Constraints, only on an assembled system; the entries they clear
    //    leave the pattern, as do entries that are zero. A system that
    //    could not be assembled is all zero and stores nothing.
    if (status != 0) {
        if (!csc_mirror_lower(K)) refuse(host, msg::out_of_memory);
        unsigned char* cleared = static_cast<unsigned char*>(host.obtain(static_cast<std::size_t>(n_eq), 1));
        unsigned char* fixed = nullptr;
        if (any_support(m))
            fixed = static_cast<unsigned char*>(host.obtain(static_cast<std::size_t>(n_eq), 1));
        impose_constraints_csc(K, load_vector, m.n_node, m.n_coord, m.n_dof, m.support_code, m.link_table,
                               m.skew_flag, m.skew_data, m.pu, m.sc, fixed, cleared);
        if (fixed != nullptr) host.release(fixed);
        csc_compact(K, cleared);
        host.release(cleared);
        stop_if_interrupted(host);
    } else {
        for (int32_t c = 0; c <= n_eq; ++c) K.col_start[c] = 0;
    }

    // 6. Elements that added nothing.
    note_skipped_elements(m, skipped, &warnings);

    // 7. The outputs; the store goes, then the warnings.
    double* status_value = static_cast<double*>(host.obtain(1, 8));
    status_value[0] = static_cast<double>(status);
    out->count = 3;
    out->as_struct = false;
    out->array[0] = {nullptr, layout_dense, 1, 1, status_value};
    out->array[1] = {nullptr, layout_sparse, n_eq, n_eq, K.values};
    out->array[1].col_start = K.col_start;
    out->array[1].row_index = K.row_index;
    out->array[2] = {nullptr, layout_dense, n_eq, 1, load_vector};
    call_end();
    issue_warnings(host, warnings);
}
