// The sparse system of mekolit_csc, one complete run: the output count; the
// model read (read_model.h), with every check and message of mekolit; the
// pattern; the values; the constraint steps; the warnings; the outputs.
// The band width plays no part: the only limits are memory and the index
// range of the host.
#include "assembly/assembly.h"
#include "assembly/impose_constraints.h"
#include "assembly/sparse/csc.h"
#include "assembly/sparse/csc_storage.h"
#include "elements/element_table.h"
#include "host/call_scope.h"
#include "host/call_warnings.h"
#include "host/csc_pattern.h"
#include "host/mesh_warnings.h"
#include "host/host_call.h"
#include "host/messages.h"
#include "host/model_checks.h"
#include "host/read_model.h"
#include "host/refuse.h"
#include "model/fem_model.h"

void run_csc_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out)
{
    // 1. Three outputs; the model, its elements checked and its DOFs tied.
    if (nlhs != 3) refuse(host, msg::outputs);
    read_model(host, nrhs, inputs, 0);
    stop_if_interrupted(host);
    fem_model& m = model;
    const int32_t n_eq = m.n_eq;

    // 2. Values the model reads that are not finite.
    call_warnings warnings;
    note_non_finite(m, &warnings);
    note_mesh_warnings(host, m, &warnings);
    stop_if_interrupted(host);

    // 3. The pattern (csc_pattern.h).
    csc_matrix K = {n_eq, nullptr, nullptr, nullptr};
    int32_t key_span = 0;
    int32_t* key_of = nullptr;
    csc_pattern(host, m, &K, &key_span, &key_of);
    stop_if_interrupted(host);
    const std::size_t stored = static_cast<std::size_t>(K.col_start[n_eq]);

    // 4. The values: the loads, then every element into the lower triangle
    //    (fresh zero-filled memory), then its mirror.
    K.values = static_cast<double*>(host.obtain(stored > 0 ? stored : 1, 8));
    double* load_vector = static_cast<double*>(host.obtain(static_cast<std::size_t>(n_eq), 8));
    for (int32_t i = 0; i < n_eq; ++i) load_vector[i] = m.bk[i];
    skipped_elements skipped = {};
    const int32_t status = assemble_csc(m, K, load_vector, key_span, &skipped, nullptr, key_of);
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
        impose_constraints(m, csc_storage{K, cleared}, load_vector, fixed);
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
