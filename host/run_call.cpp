// The band system of mekolit, one complete run: the output count; the
// model read (read_model.h); the band width; the assembly; the constraint
// steps; the warnings about what the model holds that adds nothing; the
// outputs' contents.
#include "assembly/assembly.h"
#include "assembly/band_storage.h"
#include "assembly/impose_constraints.h"
#include "host/call_scope.h"
#include "host/call_warnings.h"
#include "host/mesh_warnings.h"
#include "host/host_call.h"
#include "host/messages.h"
#include "host/model_checks.h"
#include "host/read_model.h"
#include "host/refuse.h"
#include "model/fem_model.h"

void run_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out)
{
    // 1. Three outputs; the model, its elements checked and its DOFs tied.
    if (nlhs != 3) refuse(host, msg::outputs);
    read_model(host, nrhs, inputs, 0);
    stop_if_interrupted(host);
    fem_model& m = model;

    // 2. Band width, within the index range.
    set_band_width(host, &m);
    stop_if_interrupted(host);
    const int32_t n_eq = m.n_eq;
    const int32_t band_width = m.band_width;

    // 3. Values the model reads that are not finite.
    call_warnings warnings;
    note_non_finite(m, &warnings);
    note_mesh_warnings(host, m, &warnings);
    stop_if_interrupted(host);

    // 4. The system: the loads, then every element (the band is fresh
    //    zero-filled memory, no clearing pass).
    double* band_matrix = static_cast<double*>(host.obtain(static_cast<std::size_t>(n_eq) * band_width, 8));
    double* load_vector = static_cast<double*>(host.obtain(static_cast<std::size_t>(n_eq), 8));
    for (int32_t i = 0; i < n_eq; ++i) load_vector[i] = m.bk[i];
    const band_storage K = {band_matrix, n_eq, band_width};
    skipped_elements skipped = {};
    const int32_t status = assemble_system_zeroed(m, K, load_vector, &skipped);
    stop_if_interrupted(host);

    // 5. Constraints, only on an assembled system.
    if (status != 0) {
        unsigned char* fixed = nullptr;
        if (any_support(m))
            fixed = static_cast<unsigned char*>(host.obtain(static_cast<std::size_t>(n_eq), 1));
        impose_constraints(m, K, load_vector, fixed);
        if (fixed != nullptr) host.release(fixed);
        stop_if_interrupted(host);
    }

    // 6. Elements that added nothing.
    note_skipped_elements(m, skipped, &warnings);

    // 7. The outputs; the store goes, then the warnings.
    double* status_value = static_cast<double*>(host.obtain(1, 8));
    status_value[0] = static_cast<double>(status);
    out->count = 3;
    out->as_struct = false;
    out->array[0] = {nullptr, layout_dense, 1, 1, status_value};
    out->array[1] = {nullptr, layout_band, n_eq, band_width, band_matrix};
    out->array[2] = {nullptr, layout_dense, n_eq, 1, load_vector};
    call_end();
    issue_warnings(host, warnings);
}
