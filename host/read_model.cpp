#include "host/read_model.h"

#include <cmath>

#include "assembly/assembly.h"
#include "host/input_matrices.h"
#include "host/input_values.h"
#include "host/messages.h"
#include "host/model_checks.h"
#include "host/call_scope.h"
#include "host/refuse.h"
#include "model/fem_model.h"

namespace {

// The six dimensions of the scalar form, from positions 0 to 5. Refuses an
// input that is not real numeric (its own test first), and, once all six are
// read, an empty one or a value that is not finite or lies outside the signed
// 32-bit range before truncation toward zero.
void read_scalar_dimensions(const host_api& host, const host_input* inputs, int offset, int64_t dims[6])
{
    bool sound = true;
    for (int p = 0; p < 6; ++p) {
        input_view view = open_input(host, inputs[p], offset + p + 1);
        const bool empty = view.rows * view.cols == 0;
        const double value = empty ? 0.0 : view.values[0];
        close_input(host, view);
        if (empty || !(value >= -2147483648.0 && value <= 2147483647.0)) sound = false;
        dims[p] = sound ? static_cast<int64_t>(std::trunc(value)) : -1;
    }
    if (!sound) refuse(host, msg::dimensions);
}

}  // namespace

void read_model(const host_api& host, int nrhs, const host_input* inputs, int offset)
{
    fem_model& m = model;
    model_free();  // a store left by a call that the host cut short

    // 1. The call form: a 1 x 1 first input holds the dimensions as scalars;
    //    otherwise they are the sizes of xy, km, ep and bk.
    if (nrhs == 0) refuse(host, msg::too_few_inputs);
    int64_t dims[6];  // n_coord, n_dof, n_enode, n_epar, n_elem, n_node
    int s;
    if (inputs[0].rows == 1 && inputs[0].cols == 1) {
        if (nrhs < 11) refuse(host, msg::too_few_inputs);
        read_scalar_dimensions(host, inputs, offset, dims);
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

    // 3. Inputs, in this order; an optional input is present when nrhs
    //    reaches it. p is the caller's position of in[0]. An interrupt is
    //    seen between any two of them.
    const host_input* in = inputs + s;
    const int p = offset + s + 1;
    convert_doubles(host, in[0], p, m.xy, m.n_node, m.n_coord, msg::xy);
    stop_if_interrupted(host);
    convert_integers(host, in[1], p + 1, m.km, m.n_elem, m.n_enode, msg::km);
    stop_if_interrupted(host);
    convert_doubles(host, in[2], p + 2, m.ep, m.n_elem, m.n_epar, msg::ep);
    stop_if_interrupted(host);
    convert_doubles(host, in[4], p + 4, m.bk, m.n_node, m.n_dof, msg::bk);
    stop_if_interrupted(host);
    convert_supports(host, in[3], p + 3, m.support_code, m.n_node, m.n_dof);
    stop_if_interrupted(host);
    if (nrhs > s + 5) convert_doubles(host, in[5], p + 5, m.sc, m.n_node, m.n_dof, msg::sc);
    stop_if_interrupted(host);
    if (nrhs > s + 6) convert_integers_in_order(host, in[6], p + 6, m.link_table, m.n_node, m.n_dof, msg::li);
    stop_if_interrupted(host);
    if (nrhs > s + 7) convert_doubles(host, in[7], p + 7, m.pu, m.n_node, m.n_dof, msg::pu);
    stop_if_interrupted(host);
    if (nrhs > s + 8) convert_integers(host, in[8], p + 8, m.et, m.n_elem, 5, msg::et);
    stop_if_interrupted(host);
    if (nrhs > s + 9)
        convert_skew(host, in[9], nrhs > s + 10 ? &in[10] : nullptr, p + 9, m.skew_flag, m.skew_data, m.n_node,
                     m.n_coord, m.n_dof);
    stop_if_interrupted(host);

    // 4. Elements: type rows, fit of listed types, node numbers.
    check_elements(host, m);
    stop_if_interrupted(host);

    // 5. Ties: li labels into tie targets.
    if (!link_dofs(m.link_table, m.n_node, m.n_dof)) refuse(host, msg::out_of_memory);
    m.n_eq = m.n_node * m.n_dof;
}
