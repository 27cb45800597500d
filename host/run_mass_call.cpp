// The mass matrix of mekolit_mass, one complete run: the output count; the
// model read as mekolit reads it (read_model.h); mekolit's band width; the
// mass assembly; the DOFs of known motion taken out; the warnings; the
// outputs' contents.
#include "assembly/assembly.h"
#include "host/call_scope.h"
#include "host/call_warnings.h"
#include "host/host_call.h"
#include "host/messages.h"
#include "host/model_checks.h"
#include "host/read_model.h"
#include "host/refuse.h"
#include "model/fem_model.h"

namespace {

bool any_skew_node(const int32_t* skew_flag, int32_t n_node)
{
    for (int32_t i = 0; i < n_node; ++i)
        if (skew_flag[i] == 1) return true;
    return false;
}

}  // namespace

void run_mass_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out)
{
    // 1. Two outputs; the model, its elements checked and its DOFs tied.
    if (nlhs != 2) refuse(host, msg::mass_outputs);
    read_model(host, nrhs, inputs, 0);
    stop_if_interrupted(host);
    fem_model& m = model;

    // 2. The band width of the stiffness, so that both matrices share one
    //    layout; within the index range.
    set_band_width(host, &m);
    stop_if_interrupted(host);
    const int32_t n_eq = m.n_eq;
    const int32_t band_width = m.band_width;

    // 3. Parameters the mass reads that are not finite.
    call_warnings warnings;
    note_non_finite(m, &warnings, false);
    stop_if_interrupted(host);

    // 4. The mass of every element with a mass routine.
    double* mass_band = static_cast<double*>(host.obtain(static_cast<std::size_t>(n_eq) * band_width, 8));
    skipped_elements skipped = {};
    const int32_t status = assemble_mass(mass_band, n_eq, band_width, m.n_elem, m.n_coord, m.n_dof, m.n_enode,
                                         m.n_epar, m.xy, m.km, m.et, m.ep, m.link_table, &skipped);
    stop_if_interrupted(host);

    // 5. DOFs of known motion keep no mass, only on an assembled matrix.
    if (status != 0) {
        double* scratch = nullptr;
        if (m.n_coord == 2 && any_skew_node(m.skew_flag, m.n_node))
            scratch = static_cast<double*>(host.obtain(static_cast<std::size_t>(n_eq), 8));
        constrain_mass(mass_band, band_width, m.n_node, m.n_coord, m.n_dof, m.support_code, m.link_table,
                       m.skew_flag, m.skew_data, m.pu, scratch);
        if (scratch != nullptr) host.release(scratch);
    }

    // 6. Elements that added nothing.
    note_skipped_elements(m, skipped, &warnings);

    // 7. The outputs; the store goes, then the warnings.
    double* status_value = static_cast<double*>(host.obtain(1, 8));
    status_value[0] = static_cast<double>(status);
    out->count = 2;
    out->as_struct = false;
    out->array[0] = {nullptr, layout_dense, 1, 1, status_value};
    out->array[1] = {nullptr, layout_band, n_eq, band_width, mass_band};
    call_end();
    issue_warnings(host, warnings);
}
