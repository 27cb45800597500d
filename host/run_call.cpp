// The order of one run, the same for every host: check the call's shape and
// fix the six dimensions; allocate the store; convert the inputs; check the
// elements; tie DOFs; size the band; assemble; impose the constraints; warn
// about what the model holds that adds nothing; fill the outputs.
#include <cmath>

#include "assembly/assembly.h"
#include "host/call_warnings.h"
#include "host/host_call.h"
#include "host/input_matrices.h"
#include "host/input_values.h"
#include "host/messages.h"
#include "host/model_checks.h"
#include "host/refuse.h"
#include "model/fem_model.h"

namespace {

// The six dimensions of the scalar form, from positions 0 to 5. Refuses an
// input that is not real numeric (its own test first), and, once all six are
// read, an empty one or a value that is not finite or lies outside the signed
// 32-bit range before truncation toward zero.
void read_scalar_dimensions(const host_api& host, const host_input* inputs, int64_t dims[6])
{
    bool sound = true;
    for (int p = 0; p < 6; ++p) {
        input_view view = open_input(host, inputs[p], p + 1);
        const bool empty = view.rows * view.cols == 0;
        const double value = empty ? 0.0 : view.values[0];
        close_input(host, view);
        if (empty || !(value >= -2147483648.0 && value <= 2147483647.0)) sound = false;
        dims[p] = sound ? static_cast<int64_t>(std::trunc(value)) : -1;
    }
    if (!sound) refuse(host, msg::dimensions);
}

bool any_support(const int32_t* support_code, int32_t n_node)
{
    for (int32_t i = 0; i < n_node; ++i)
        if (support_code[i] != 0) return true;
    return false;
}

}  // namespace

void run_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out)
{
    fem_model& m = model;
    model_free();  // a store left by a call that the host cut short

    // 1. Outputs and inputs counted; the call form: a 1 x 1 first input
    //    holds the dimensions as scalars.
    if (nlhs != 3) refuse(host, msg::outputs);
    if (nrhs == 0) refuse(host, msg::too_few_inputs);
    int64_t dims[6];  // n_coord, n_dof, n_enode, n_epar, n_elem, n_node
    int s;
    if (inputs[0].rows == 1 && inputs[0].cols == 1) {
        if (nrhs < 11) refuse(host, msg::too_few_inputs);
        read_scalar_dimensions(host, inputs, dims);
        s = 6;
    } else {
        if (nrhs < 5) refuse(host, msg::too_few_inputs);
        dims[0] = inputs[0].cols;
        dims[1] = inputs[4].cols;
        dims[2] = inputs[1].cols;
        dims[3] = inputs[2].cols;
        dims[4] = inputs[1].rows;
        dims[5] = inputs[0].rows;
        s = 0;
    }
    if (!dimensions_fit(dims[0], dims[1], dims[2], dims[3], dims[4], dims[5])) refuse(host, msg::dimensions);
    m.n_coord = static_cast<int32_t>(dims[0]);
    m.n_dof = static_cast<int32_t>(dims[1]);
    m.n_enode = static_cast<int32_t>(dims[2]);
    m.n_epar = static_cast<int32_t>(dims[3]);
    m.n_elem = static_cast<int32_t>(dims[4]);
    m.n_node = static_cast<int32_t>(dims[5]);

    // 2. The store.
    if (!model_alloc()) refuse(host, msg::out_of_memory);

    // 3. Inputs, in this order; an optional input is present when nrhs reaches it.
    const host_input* in = inputs + s;
    convert_doubles(host, in[0], s + 1, m.xy, m.n_node, m.n_coord, msg::xy);
    convert_integers(host, in[1], s + 2, m.km, m.n_elem, m.n_enode, msg::km);
    convert_doubles(host, in[2], s + 3, m.ep, m.n_elem, m.n_epar, msg::ep);
    convert_doubles(host, in[4], s + 5, m.bk, m.n_node, m.n_dof, msg::bk);
    convert_supports(host, in[3], s + 4, m.support_code, m.n_node, m.n_dof);
    if (nrhs > s + 5) convert_doubles(host, in[5], s + 6, m.sc, m.n_node, m.n_dof, msg::sc);
    if (nrhs > s + 6) convert_integers_in_order(host, in[6], s + 7, m.link_table, m.n_node, m.n_dof, msg::li);
    if (nrhs > s + 7) convert_doubles(host, in[7], s + 8, m.pu, m.n_node, m.n_dof, msg::pu);
    if (nrhs > s + 8) convert_integers(host, in[8], s + 9, m.et, m.n_elem, 5, msg::et);
    if (nrhs > s + 9)
        convert_skew(host, in[9], nrhs > s + 10 ? &in[10] : nullptr, s + 10, m.skew_flag, m.skew_data, m.n_node,
                     m.n_coord, m.n_dof);

    // 4. Elements: type rows, fit of listed types, node numbers.
    check_elements(host, m);

    // 5. Ties: li labels into tie targets.
    if (!link_dofs(m.link_table, m.n_node, m.n_dof)) refuse(host, msg::out_of_memory);

    // 6. Band width, within the index range.
    m.band_width = assembled_band_width(m.km, m.et, m.link_table, m.n_elem, m.n_coord, m.n_dof, m.n_enode,
                                        m.n_epar, m.n_node, &m.n_eq);
    if (static_cast<int64_t>(m.n_eq) * m.band_width > 2147483647) refuse(host, msg::band_too_large);
    const int32_t n_eq = m.n_eq;
    const int32_t band_width = m.band_width;

    // 7. Values the model reads that are not finite.
    call_warnings warnings;
    note_non_finite(m, &warnings);

    // 8. The system: the loads, then every element (the band is fresh
    //    zero-filled memory, no clearing pass).
    double* band_matrix = static_cast<double*>(host.obtain(static_cast<std::size_t>(n_eq) * band_width, 8));
    double* load_vector = static_cast<double*>(host.obtain(static_cast<std::size_t>(n_eq), 8));
    for (int32_t i = 0; i < n_eq; ++i) load_vector[i] = m.bk[i];
    skipped_elements skipped = {};
    const int32_t status = assemble_system_zeroed(band_matrix, load_vector, n_eq, band_width, m.n_elem, m.n_node,
                                                  m.n_coord, m.n_dof, m.n_enode, m.n_epar, m.xy, m.km, m.et,
                                                  m.ep, m.link_table, &skipped);

    // 9. Constraints, only on an assembled system.
    if (status != 0) {
        unsigned char* fixed = nullptr;
        if (any_support(m.support_code, m.n_node))
            fixed = static_cast<unsigned char*>(host.obtain(static_cast<std::size_t>(n_eq), 1));
        impose_constraints(band_matrix, load_vector, n_eq, band_width, m.n_node, m.n_coord, m.n_dof,
                           m.support_code, m.link_table, m.skew_flag, m.skew_data, m.pu, m.sc, fixed);
        if (fixed != nullptr) host.release(fixed);
    }

    // 10. Elements that added nothing.
    note_skipped_elements(m, skipped, &warnings);

    // 11. The outputs; the store goes, then the warnings.
    out->status = status;
    out->n_eq = n_eq;
    out->band_width = band_width;
    out->band = band_matrix;
    out->load = load_vector;
    model_free();
    issue_warnings(host, warnings);
}
