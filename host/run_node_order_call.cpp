// The numbering of mekolit_renumber, one complete run: the call's form; km
// and n_node read and checked; the node graph; its reverse Cuthill-McKee
// order, kept only when it narrows the band; the outputs.
#include <cstdint>

#include "host/call_scope.h"
#include "host/host_call.h"
#include "host/input_values.h"
#include "host/messages.h"
#include "host/refuse.h"
#include "model/mem_alloc.h"
#include "model/node_numbering.h"

namespace {

double* doubles(const host_api& host, int64_t count)
{
    return static_cast<double*>(host.obtain(static_cast<std::size_t>(count > 0 ? count : 1), 8));
}

// n_node: a real scalar integer 0 .. 2^31 - 2 (truncated as mekolit's
// scalar form truncates).
int32_t read_node_count(const host_api& host, const host_input& input)
{
    input_view view = open_input(host, input, 2);
    const bool scalar = view.rows * view.cols == 1;
    const double value = scalar ? view.values[0] : -1.0;
    close_input(host, view);
    if (!(value >= 0.0 && value < 2147483647.0)) refuse(host, msg::order_node_count);
    return static_cast<int32_t>(value);
}

// km's values as node numbers (value + 0.1, truncated toward zero, as
// mekolit reads km), each within 0 .. n_node; column-major kept.
int32_t* read_incidences(const host_api& host, const host_input& input, int32_t n_node, int64_t* rows, int64_t* cols)
{
    input_view view = open_input(host, input, 1);
    const int64_t count = view.rows * view.cols;
    if (view.rows > INT32_MAX || view.cols > INT32_MAX || count > INT32_MAX) {
        close_input(host, view);
        refuse(host, msg::out_of_memory);
    }
    int32_t* km = static_cast<int32_t*>(mem_calloc(static_cast<int32_t>(count), 4));
    if (km == nullptr) {
        close_input(host, view);
        refuse(host, msg::out_of_memory);
    }
    const double top = static_cast<double>(n_node) + 1.0;
    for (int64_t k = 0; k < count; ++k) {
        const double shifted = view.values[k] + 0.1;
        if (!(shifted > -1.0 && shifted < top)) {
            close_input(host, view);
            refuse_with(host, msg::order_node_number, n_node);
        }
        km[k] = static_cast<int32_t>(shifted);
    }
    *rows = view.rows;
    *cols = view.cols;
    close_input(host, view);
    return km;
}

}  // namespace

void run_node_order_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out)
{
    // 1. The call's form, km and n_node.
    if (nrhs != 2 || nlhs > 4) refuse(host, msg::order_call);
    const int32_t n_node = read_node_count(host, inputs[1]);
    int64_t rows = 0;
    int64_t cols = 0;
    const int32_t* km = read_incidences(host, inputs[0], n_node, &rows, &cols);
    const int32_t n_elem = static_cast<int32_t>(rows);
    const int32_t n_enode = static_cast<int32_t>(cols);
    stop_if_interrupted(host);

    // 2. The graph and its order; the nodes of no element go last.
    node_graph g = {};
    unsigned char* used = static_cast<unsigned char*>(mem_calloc(n_node, 1));
    int32_t* order = static_cast<int32_t*>(mem_calloc(n_node, 4));
    int32_t* new_number = static_cast<int32_t*>(mem_calloc(n_node, 4));
    if (used == nullptr || order == nullptr || new_number == nullptr) refuse(host, msg::out_of_memory);
    for (int64_t k = 0; k < rows * cols; ++k)
        if (km[k] > 0) used[km[k] - 1] = 1;
    if (!build_node_graph(km, n_elem, n_enode, n_node, &g)) refuse(host, msg::out_of_memory);
    stop_if_interrupted(host);
    if (!reverse_cuthill_mckee(g, used, order)) refuse(host, msg::out_of_memory);
    release_node_graph(&g);
    stop_if_interrupted(host);

    // 3. Kept only when the band gets narrower.
    for (int32_t i = 0; i < n_node; ++i) new_number[order[i]] = i;
    const int32_t before = numbering_band(km, n_elem, n_enode, nullptr);
    int32_t after = numbering_band(km, n_elem, n_enode, new_number);
    if (after >= before) {
        for (int32_t i = 0; i < n_node; ++i) order[i] = new_number[i] = i;
        after = before;
    }

    // 4. perm (1-based, new node i is the old node perm(i)), both bands in
    //    nodes, and km in the new numbering.
    double* perm = doubles(host, n_node);
    for (int32_t i = 0; i < n_node; ++i) perm[i] = order[i] + 1.0;
    double* band_before = doubles(host, 1);
    double* band_after = doubles(host, 1);
    band_before[0] = before;
    band_after[0] = after;
    out->count = nlhs < 1 ? 1 : nlhs;
    out->as_struct = false;
    out->array[0] = {nullptr, layout_dense, 1, n_node, perm};
    out->array[1] = {nullptr, layout_dense, 1, 1, band_before};
    out->array[2] = {nullptr, layout_dense, 1, 1, band_after};
    if (nlhs > 3) {
        double* renumbered = doubles(host, rows * cols);
        for (int64_t k = 0; k < rows * cols; ++k) renumbered[k] = km[k] > 0 ? new_number[km[k] - 1] + 1.0 : 0.0;
        out->array[3] = {nullptr, layout_dense, rows, cols, renumbered};
    }
    call_end();
}
