// The mass matrix of mekolit_mass (or, with opts.geometric, the geometric
// stiffness of a displacement state over the same path), one complete run:
// the output count; the options struct when it is the last input; the
// model read as mekolit reads it (read_model.h) from the inputs before it;
// the options checked against the model; then either the band (mekolit's
// band width, the mass assembly, the point masses, the DOFs of known
// motion taken out) or the sparse matrix (mekolit_csc's pattern, the same
// sums, the same steps); the warnings; the outputs' contents.
#include "assembly/assembly.h"
#include "assembly/band_storage.h"
#include "assembly/constrain_mass.h"
#include "assembly/sparse/csc.h"
#include "assembly/sparse/csc_storage.h"
#include "elements/element_table.h"
#include "host/call_scope.h"
#include "host/call_warnings.h"
#include "host/csc_pattern.h"
#include "host/host_call.h"
#include "host/mass_call_options.h"
#include "host/messages.h"
#include "host/model_checks.h"
#include "host/read_model.h"
#include "host/refuse.h"
#include "model/fem_model.h"
#include "model/mem_alloc.h"

namespace {

bool any_skew_node(const int32_t* skew_flag, int32_t n_node)
{
    for (int32_t i = 0; i < n_node; ++i)
        if (skew_flag[i] == 1) return true;
    return false;
}

// The band: status and the filled band into out->array[1].
int32_t band_mass(const host_api& host, fem_model& m, const mass_call_options& o, skipped_elements* skipped,
                  output_array* band)
{
    set_band_width(host, &m);
    stop_if_interrupted(host);
    const int32_t n_eq = m.n_eq;
    const int32_t band_width = m.band_width;
    double* mass_band = static_cast<double*>(host.obtain(static_cast<std::size_t>(n_eq) * band_width, 8));
    const band_storage M = {mass_band, n_eq, band_width};
    const int32_t status = assemble_mass(m, M, skipped, &o.elements);
    stop_if_interrupted(host);
    // Point masses and the DOFs of known motion, only on an assembled matrix.
    if (status != 0) {
        double* scratch = nullptr;
        if (m.n_coord == 2 && any_skew_node(m.skew_flag, m.n_node))
            scratch = static_cast<double*>(host.obtain(static_cast<std::size_t>(n_eq), 8));
        constrain_mass(m, M, o.point_mass, scratch);
        if (scratch != nullptr) host.release(scratch);
    }
    *band = {nullptr, layout_band, n_eq, band_width, mass_band};
    return status;
}

// The sparse matrix: mekolit_csc's pattern and arithmetic (run_csc_call.cpp).
int32_t sparse_mass(const host_api& host, fem_model& m, const mass_call_options& o, skipped_elements* skipped,
                    output_array* sparse)
{
    const int32_t n_eq = m.n_eq;
    csc_matrix M = {n_eq, nullptr, nullptr, nullptr};
    int32_t key_span = 0;
    int32_t* key_of = nullptr;
    csc_pattern(host, m, &M, &key_span, &key_of);
    const std::size_t stored = static_cast<std::size_t>(M.col_start[n_eq]);

    M.values = static_cast<double*>(host.obtain(stored > 0 ? stored : 1, 8));
    double* scratch = static_cast<double*>(host.obtain(static_cast<std::size_t>(n_eq) + 1, 8));
    const int32_t status = assemble_csc(m, M, scratch, key_span, skipped, &o.elements, key_of);
    if (key_of != nullptr) host.release(key_of);
    stop_if_interrupted(host);
    if (status != 0) {
        if (!csc_mirror_lower(M)) refuse(host, msg::out_of_memory);
        unsigned char* cleared = static_cast<unsigned char*>(mem_calloc(n_eq, 1));
        if (cleared == nullptr) refuse(host, msg::out_of_memory);
        constrain_mass(m, csc_storage{M, cleared}, o.point_mass, scratch);
        csc_compact(M, cleared);
        mem_free(cleared);
    } else {
        for (int32_t c = 0; c <= n_eq; ++c) M.col_start[c] = 0;
    }
    host.release(scratch);
    *sparse = {nullptr, layout_sparse, n_eq, n_eq, M.values};
    sparse->col_start = M.col_start;
    sparse->row_index = M.row_index;
    return status;
}

}  // namespace

void run_mass_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out)
{
    // 1. Two outputs; the options struct when it comes last; the model from
    //    the inputs before it, its elements checked and its DOFs tied; the
    //    options against the model.
    if (nlhs != 2) refuse(host, msg::mass_outputs);
    const bool with_options = has_mass_options(nrhs, inputs);
    const int model_inputs = with_options ? nrhs - 1 : nrhs;
    read_model(host, model_inputs, inputs, 0);
    stop_if_interrupted(host);
    fem_model& m = model;
    mass_call_options options = read_mass_options(host, with_options ? &inputs[nrhs - 1] : nullptr, m);

    // 2. Parameters the mass reads that are not finite.
    call_warnings warnings;
    note_non_finite(m, &warnings, false);
    stop_if_interrupted(host);

    // 3. The mass of every element with a mass routine, the point masses,
    //    the DOFs of known motion: as a band or sparse.
    skipped_elements skipped = {};
    output_array matrix;
    const int32_t status = options.sparse ? sparse_mass(host, m, options, &skipped, &matrix)
                                          : band_mass(host, m, options, &skipped, &matrix);
    close_input(host, options.density);
    if (options.point_mass != nullptr) host.release(options.point_mass);
    if (options.displacement != nullptr) host.release(options.displacement);

    // 4. Elements that added nothing.
    note_skipped_elements(m, skipped, &warnings);

    // 5. The outputs; the store goes, then the warnings.
    double* status_value = static_cast<double*>(host.obtain(1, 8));
    status_value[0] = static_cast<double>(status);
    out->count = 2;
    out->as_struct = false;
    out->array[0] = {nullptr, layout_dense, 1, 1, status_value};
    out->array[1] = matrix;
    call_end();
    issue_warnings(host, warnings);
}
