// The gateway: one call is one complete run, in this order. Check the call's
// shape and fix the six dimensions; allocate the store; convert the inputs;
// check the elements; tie DOFs; size the band; assemble; impose skew supports,
// known displacements, supports, ties and springs; hand three outputs back.
#include <cmath>

#include "assembly/assembly.h"
#include "elements/element_table.h"
#include "host/band_output.h"
#include "host/host_api.h"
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
void read_scalar_dimensions(const mxArray* const prhs[], int64_t dims[6])
{
    bool sound = true;
    for (int p = 0; p < 6; ++p) {
        input_view view = open_input(prhs[p], p + 1);
        const bool empty = view.rows * view.cols == 0;
        const double value = empty ? 0.0 : view.values[0];
        close_input(view);
        if (empty || !(value >= -2147483648.0 && value <= 2147483647.0)) sound = false;
        dims[p] = sound ? static_cast<int64_t>(std::trunc(value)) : -1;
    }
    if (!sound) refuse(msg::dimensions);
}

bool any_support(const int32_t* support_code, int32_t n_node)
{
    for (int32_t i = 0; i < n_node; ++i)
        if (support_code[i] != 0) return true;
    return false;
}

}  // namespace

extern "C" void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    fem_model& m = model;
    model_free();  // a store left by a call that the host cut short

    if (nlhs != 3) refuse(msg::outputs);
    if (nrhs == 0) refuse(msg::too_few_inputs);

    // Call form: a 1 x 1 first input holds the dimensions as scalars.
    int64_t dims[6];  // n_coord, n_dof, n_enode, n_epar, n_elem, n_node
    int s;
    if (mxGetM(prhs[0]) == 1 && mxGetN(prhs[0]) == 1) {
        if (nrhs < 11) refuse(msg::too_few_inputs);
        read_scalar_dimensions(prhs, dims);
        s = 6;
    } else {
        if (nrhs < 5) refuse(msg::too_few_inputs);
        dims[0] = static_cast<int64_t>(mxGetN(prhs[0]));
        dims[1] = static_cast<int64_t>(mxGetN(prhs[4]));
        dims[2] = static_cast<int64_t>(mxGetN(prhs[1]));
        dims[3] = static_cast<int64_t>(mxGetN(prhs[2]));
        dims[4] = static_cast<int64_t>(mxGetM(prhs[1]));
        dims[5] = static_cast<int64_t>(mxGetM(prhs[0]));
        s = 0;
    }
    if (!dimensions_fit(dims[0], dims[1], dims[2], dims[3], dims[4], dims[5])) refuse(msg::dimensions);
    m.n_coord = static_cast<int32_t>(dims[0]);
    m.n_dof = static_cast<int32_t>(dims[1]);
    m.n_enode = static_cast<int32_t>(dims[2]);
    m.n_epar = static_cast<int32_t>(dims[3]);
    m.n_elem = static_cast<int32_t>(dims[4]);
    m.n_node = static_cast<int32_t>(dims[5]);

    if (!model_alloc()) refuse(msg::out_of_memory);

    // Inputs, in this order; an optional input is present when nrhs reaches it.
    convert_doubles(prhs[s], s + 1, m.xy, m.n_node, m.n_coord, msg::xy);
    convert_integers(prhs[s + 1], s + 2, m.km, m.n_elem, m.n_enode, msg::km);
    convert_doubles(prhs[s + 2], s + 3, m.ep, m.n_elem, m.n_epar, msg::ep);
    convert_doubles(prhs[s + 4], s + 5, m.bk, m.n_node, m.n_dof, msg::bk);
    convert_supports(prhs[s + 3], s + 4, m.support_code, m.n_node, m.n_dof);
    if (nrhs > s + 5) convert_doubles(prhs[s + 5], s + 6, m.sc, m.n_node, m.n_dof, msg::sc);
    if (nrhs > s + 6) convert_integers_in_order(prhs[s + 6], s + 7, m.link_table, m.n_node, m.n_dof, msg::li);
    if (nrhs > s + 7) convert_doubles(prhs[s + 7], s + 8, m.pu, m.n_node, m.n_dof, msg::pu);
    if (nrhs > s + 8) convert_integers(prhs[s + 8], s + 9, m.et, m.n_elem, 5, msg::et);
    if (nrhs > s + 9)
        convert_skew(prhs[s + 9], nrhs > s + 10 ? prhs[s + 10] : nullptr, s + 10, m.skew_flag, m.skew_data,
                     m.n_node, m.n_coord, m.n_dof);
    check_elements(m);

    if (!link_dofs(m.link_table, m.n_node, m.n_dof)) refuse(msg::out_of_memory);

    // Band width: from the incidences and ties, widened where the assembly pairs DOFs
    // that it does not cover (short et node counts, ties within one node).
    int32_t band_width = compute_band_width(m.km, m.et, m.link_table, m.n_elem, m.n_enode, m.n_dof, m.n_node, &m.n_eq);
    const int32_t derived = element_type_of(m.n_coord, m.n_dof, m.n_enode, m.n_epar);
    const int32_t span = assembled_pair_span(m.km, m.et, m.link_table, m.n_elem, m.n_enode, m.n_dof, derived);
    if ((span + 1) * m.n_dof > band_width) band_width = (span + 1) * m.n_dof;
    m.band_width = band_width;
    if (static_cast<int64_t>(m.n_eq) * band_width > 2147483647) refuse(msg::band_too_large);

    const int32_t n_eq = m.n_eq;
    double* band_matrix = static_cast<double*>(mxCalloc(static_cast<mwSize>(n_eq) * band_width, 8));
    double* load_vector = static_cast<double*>(mxCalloc(static_cast<mwSize>(n_eq), 8));
    for (int32_t i = 0; i < n_eq; ++i) load_vector[i] = m.bk[i];

    // band_matrix is zero-filled by mxCalloc: no clearing pass
    const int32_t status = assemble_system_zeroed(band_matrix, load_vector, n_eq, band_width, m.n_elem, m.n_node,
                                                  m.n_coord, m.n_dof, m.n_enode, m.n_epar, m.xy, m.km, m.et,
                                                  m.ep, m.link_table);
    if (status != 0) {
        // Loads and springs on tied DOFs act on their representatives; a
        // support wins over a prescribed value on the same DOF; a prescribed
        // DOF keeps its value whatever spring sits on it.
        fold_onto_representatives(load_vector, m.link_table, n_eq);
        fold_onto_representatives(m.sc, m.link_table, n_eq);
        if (any_support(m.support_code, m.n_node)) {
            unsigned char* fixed = static_cast<unsigned char*>(mxCalloc(static_cast<mwSize>(n_eq), 1));
            clear_supported_prescriptions(m.pu, m.support_code, m.link_table, m.n_node, m.n_dof, fixed);
            mxFree(fixed);
        }
        clear_prescribed_springs(m.sc, m.pu, m.link_table, n_eq);
        if (m.n_coord == 2)
            apply_skew_supports(band_matrix, load_vector, band_width, m.n_node, m.n_dof, m.skew_flag, m.skew_data);
        apply_supports(band_matrix, load_vector, band_width, m.support_code, m.n_node, m.n_dof, m.link_table, m.pu);
        add_springs(band_matrix, band_width, m.sc, m.n_node, m.n_dof);
    }

    plhs[0] = mxCreateDoubleMatrix(1, 1, mxREAL);
    mxGetPr(plhs[0])[0] = static_cast<double>(status);
    plhs[1] = band_output(band_matrix, n_eq, band_width);  // the band's own memory, column-major
    plhs[2] = mxCreateDoubleMatrix(static_cast<mwSize>(n_eq), 1, mxREAL);
    double* load_output = mxGetPr(plhs[2]);
    for (int32_t i = 0; i < n_eq; ++i) load_output[i] = load_vector[i];

    model_free();
}
