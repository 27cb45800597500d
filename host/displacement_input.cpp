/*
 * Reads a displacement state in either accepted shape and returns it node-major, in memory the
 * caller receives from host.obtain.
 */
#include "host/displacement_input.h"

#include "host/input_values.h"
#include "host/refuse.h"

double* read_displacement_input(const host_api& host, const host_input& input, int position, int32_t n_node,
                                int32_t n_dof, const refusal& why)
{
    input_view view = open_input(host, input, position);
    const int64_t N = static_cast<int64_t>(n_node) * n_dof;
    const bool vector = (view.rows == 1 || view.cols == 1) && view.rows * view.cols == N;
    const bool table = view.rows == n_node && view.cols == n_dof;
    if (!vector && !table) {
        // Closed first, as refuse_with does not return.
        close_input(host, view);
        refuse_with(host, why, static_cast<int32_t>(N), n_node, n_dof);
    }
    double* u = static_cast<double*>(host.obtain(static_cast<std::size_t>(N > 0 ? N : 1), 8));
    // A table is column-major: for 3 nodes with 2 DOFs, i = 1 and a = 1 read index 4 and write
    // index 3.
    for (int32_t i = 0; i < n_node; ++i)
        for (int32_t a = 0; a < n_dof; ++a)
            u[static_cast<int64_t>(i) * n_dof + a] =
                vector ? view.values[static_cast<int64_t>(i) * n_dof + a] : view.values[static_cast<int64_t>(a) * n_node + i];
    close_input(host, view);
    return u;
}
