// The results of mekolit_results, one complete run: the output count; the
// model read after the leading u (read_model.h, offset 1); u; the
// displacements in global axes; every element's nodal forces and results,
// in blocks of elements; reactions and spring forces; the values averaged
// at the nodes; the outputs as the fields of one struct.
#include <cmath>

#include "elements/element_result.h"
#include "elements/element_table.h"
#include "host/displacement_input.h"
#include "host/call_scope.h"
#include "host/host_call.h"
#include "host/input_values.h"
#include "host/messages.h"
#include "host/read_model.h"
#include "host/refuse.h"
#include "model/fem_model.h"
#include "model/thread_count.h"
#include "results/result_layout.h"
#include "results/results.h"

namespace {

double* doubles(const host_api& host, int64_t count)
{
    return static_cast<double*>(host.obtain(static_cast<std::size_t>(count > 0 ? count : 1), 8));
}

// The host's column-major rows x cols matrix of a node-major array.
double* by_columns(const host_api& host, const double* node_major, int32_t rows, int32_t cols)
{
    double* out = doubles(host, static_cast<int64_t>(rows) * cols);
    for (int32_t i = 0; i < rows; ++i)
        for (int32_t c = 0; c < cols; ++c)
            out[static_cast<int64_t>(c) * rows + i] = node_major[static_cast<int64_t>(i) * cols + c];
    return out;
}

// Writes section [first, first + nodes*count) of the count element rows
// from element e0 into the host's n_elem x nodes x count array out
// (nodes = 1: an n_elem x count matrix).
void copy_section(const double* rows, int32_t e0, int32_t count_rows, int32_t n_elem, int32_t first, int32_t nodes,
                  int32_t count, double* out)
{
    for (int32_t k = 0; k < count_rows; ++k)
        for (int32_t i = 0; i < nodes; ++i)
            for (int32_t c = 0; c < count; ++c)
                out[(e0 + k) + static_cast<int64_t>(n_elem) * (i + static_cast<int64_t>(nodes) * c)] =
                    rows[static_cast<int64_t>(k) * elem_result_size + first + i * count + c];
}

// Elements per block of result rows: at most 4096, and their forces at
// most 2^22 doubles, so that a block stays small next to the outputs.
int32_t block_size(int64_t n)
{
    const int64_t by_forces = (int64_t(1) << 22) / (n > 0 ? n : 1);
    return static_cast<int32_t>(by_forces < 1 ? 1 : by_forces > 4096 ? 4096 : by_forces);
}

// Parts for blocks of block elements of n DOFs each: a part has at least
// 256 elements, the scratch of all parts at most 2^24 doubles.
int32_t block_parts(int32_t n_elem, int32_t block, int64_t n)
{
    const int64_t part_elements = 256, scratch_doubles = int64_t(1) << 24;
    int64_t parts = call_thread_count();
    const int64_t by_size = (n_elem < block ? n_elem : block) / part_elements;
    if (parts > by_size) parts = by_size;
    const int64_t by_scratch = scratch_doubles / (n * n + n > 0 ? n * n + n : 1);
    if (parts > by_scratch) parts = by_scratch;
    return parts > 1 ? static_cast<int32_t>(parts) : 1;
}

}  // namespace

void run_results_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out)
{
    // 1. One output; the model after u, its elements checked and DOFs tied.
    if (nlhs > 1) refuse(host, msg::results_outputs);
    if (nrhs < 1) refuse(host, msg::too_few_inputs);
    read_model(host, nrhs - 1, inputs + 1, 1);
    stop_if_interrupted(host);
    fem_model& m = model;
    const int32_t n_node = m.n_node, n_dof = m.n_dof, n_elem = m.n_elem;
    const int64_t N = static_cast<int64_t>(n_node) * n_dof;

    // 2. u, then the displacements in global axes.
    double* u = read_displacement_input(host, inputs[0], 1, n_node, n_dof, msg::u_size);
    double* u_global = doubles(host, N);
    global_displacements(u, n_node, m.n_coord, n_dof, m.link_table, m.skew_flag, m.skew_data, u_global);
    host.release(u);

    // 3. Every element, block by block (each block's elements on the call's
    //    threads): nodal forces, its results into the outputs, its nodal
    //    values into the sums, in element order.
    const int64_t n = static_cast<int64_t>(n_dof) * m.n_enode;
    const int32_t block = block_size(n);
    const int32_t parts = block_parts(n_elem, block, n);
    double* scratch = doubles(host, parts * (n * n + n));
    double* forces = doubles(host, block * n);
    int32_t* shape = static_cast<int32_t*>(host.obtain(2 * static_cast<std::size_t>(block), 4));
    double* nodal_force = doubles(host, N);
    double* rows = doubles(host, static_cast<int64_t>(block) * elem_result_size);
    double* axial = doubles(host, n_elem);
    double* end_forces = doubles(host, static_cast<int64_t>(n_elem) * 12);
    const result_layout lay = result_layout_of(m);
    const int32_t sw = lay.stress_width, fw = lay.flux_width;
    double* stress = doubles(host, static_cast<int64_t>(n_elem) * lay.stress_nodes * sw);
    double* flux = doubles(host, static_cast<int64_t>(n_elem) * lay.flux_nodes * fw);
    int32_t* stress_uses = static_cast<int32_t*>(host.obtain(static_cast<std::size_t>(n_node > 0 ? n_node : 1), 4));
    int32_t* flux_uses = static_cast<int32_t*>(host.obtain(static_cast<std::size_t>(n_node > 0 ? n_node : 1), 4));
    double* stress_mean = doubles(host, static_cast<int64_t>(n_node) * sw);
    double* flux_mean = doubles(host, static_cast<int64_t>(n_node) * fw);
    // the plates' and shells' forces per unit width at their four corners
    double* shell = doubles(host, static_cast<int64_t>(n_elem) * 4 * 8);
    int32_t* shell_uses = static_cast<int32_t*>(host.obtain(static_cast<std::size_t>(n_node > 0 ? n_node : 1), 4));
    double* shell_mean = doubles(host, static_cast<int64_t>(n_node) * 8);
    for (int32_t e0 = 0; e0 < n_elem; e0 += block) {
        stop_if_interrupted(host);
        const int32_t count = n_elem - e0 < block ? n_elem - e0 : block;
        element_results(u_global, e0, count, element_inputs_of(m), parts, scratch, forces, shape, nodal_force, rows);
        copy_section(rows, e0, count, n_elem, result_axial, 1, 1, axial);
        copy_section(rows, e0, count, n_elem, result_end_forces, 1, 12, end_forces);
        copy_section(rows, e0, count, n_elem, lay.stress_section, lay.stress_nodes, sw, stress);
        copy_section(rows, e0, count, n_elem, lay.flux_section, lay.flux_nodes, fw, flux);
        nodal_sum(rows, e0, count, m.n_enode, m.km, lay.stress_section, sw, lay.stress_nodes, stress_uses, stress_mean);
        nodal_sum(rows, e0, count, m.n_enode, m.km, lay.flux_section, fw, lay.flux_nodes, flux_uses, flux_mean);
        copy_section(rows, e0, count, n_elem, result_shell, 4, 8, shell);
        nodal_sum(rows, e0, count, m.n_enode, m.km, result_shell, 8, 4, shell_uses, shell_mean);
    }
    host.release(scratch);
    host.release(forces);
    host.release(shape);
    host.release(rows);

    // 4. Reactions and spring forces.
    unsigned char* fixed = static_cast<unsigned char*>(host.obtain(static_cast<std::size_t>(N > 0 ? N : 1), 1));
    double* pu_kept = doubles(host, N);
    double* sc_kept = doubles(host, N);
    double* reaction = doubles(host, N);
    double* spring_force = doubles(host, N);
    support_reactions(nodal_force, u_global, n_node, m.n_coord, n_dof, m.support_code, m.link_table, m.skew_flag,
                      m.bk, m.pu, m.sc, fixed, pu_kept, sc_kept, reaction, spring_force);
    host.release(fixed);
    host.release(pu_kept);
    host.release(sc_kept);
    host.release(nodal_force);

    // 5. Stresses and gradients averaged at the nodes.
    nodal_mean(stress_uses, n_node, sw, stress_mean);
    nodal_mean(flux_uses, n_node, fw, flux_mean);
    nodal_mean(shell_uses, n_node, 8, shell_mean);
    host.release(stress_uses);
    host.release(flux_uses);
    host.release(shell_uses);
    double* mises = doubles(host, n_node);
    for (int32_t i = 0; i < n_node; ++i)
        mises[i] = sw == 6 ? von_mises_solid(stress_mean + 6 * static_cast<int64_t>(i))
                           : von_mises(stress_mean + 4 * static_cast<int64_t>(i));

    // 6. The outputs, the fields of one struct; the store goes.
    out->count = 12;
    out->as_struct = true;
    out->array[0] = {"displacements", layout_dense, n_node, n_dof, by_columns(host, u_global, n_node, n_dof)};
    out->array[1] = {"reactions", layout_dense, n_node, n_dof, by_columns(host, reaction, n_node, n_dof)};
    out->array[2] = {"spring_forces", layout_dense, n_node, n_dof, by_columns(host, spring_force, n_node, n_dof)};
    out->array[3] = {"axial", layout_dense, n_elem, 1, axial};
    out->array[4] = {"end_forces", layout_dense, n_elem, 12, end_forces};
    out->array[5] = {"stress", layout_dense, n_elem, lay.stress_nodes, stress, sw};
    out->array[6] = {"nodal_stress", layout_dense, n_node, sw, by_columns(host, stress_mean, n_node, sw)};
    out->array[7] = {"von_mises", layout_dense, n_node, 1, mises};
    out->array[8] = {"flux", layout_dense, n_elem, lay.flux_nodes, flux, fw};
    out->array[9] = {"nodal_flux", layout_dense, n_node, fw, by_columns(host, flux_mean, n_node, fw)};
    out->array[10] = {"shell_forces", layout_dense, n_elem, 4, shell, 8};
    out->array[11] = {"nodal_shell_forces", layout_dense, n_node, 8, by_columns(host, shell_mean, n_node, 8)};
    host.release(u_global);
    host.release(reaction);
    host.release(spring_force);
    host.release(stress_mean);
    host.release(flux_mean);
    host.release(shell_mean);
    call_end();
}
