/*
 * Computes element and nodal results in two collective steps. rank_results fetches the solution
 * values its own elements touch, runs those elements in blocks and leaves a rank_share: one packed
 * row of values per element plus partial sums at the nodes. gather_results then reduces the sums
 * and collects the rows on rank 0, which alone unpacks them into named matrices and derives
 * reactions, means and equivalent stresses. Both must see the same elements list, since a packed
 * row is tied to its element only by position. The packing order in the first is the unpacking
 * order in the second.
 */
#include "distributed/rank_results.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>

#include "assembly/band_index.h"
#include "elements/element_result.h"
#include "results/results.h"

namespace {

// Elements per call of element_results: at most 4096, their forces at most
// 2^22 doubles (as mekolit_results keeps its blocks).
int32_t run_size(int64_t n)
{
    // A run shrinks below 4096 only when n exceeds 1024: with n = 60 the quotient is 69905 and
    // 4096 is returned, with n = 2048 it is 2048. n = 0 divides by 1 instead, and a quotient of 0
    // becomes 1, so a run holds at least one element.
    const int64_t by_forces = (int64_t(1) << 22) / (n > 0 ? n : 1);
    return static_cast<int32_t>(by_forces < 1 ? 1 : by_forces > 4096 ? 4096 : by_forces);
}

// The zero-filled matrix a field is written into. rows and cols are 64-bit so that their product
// is formed without 32-bit overflow.
named_matrix sized(const char* name, int64_t rows, int64_t cols)
{
    named_matrix out;
    out.name = name;
    out.rows = rows;
    out.cols = cols;
    out.values.assign(static_cast<std::size_t>(rows * cols), 0.0);
    return out;
}

// The host's column-major rows x cols matrix of a node-major array.
named_matrix by_columns(const char* name, const double* node_major, int32_t rows, int32_t cols)
{
    // With 3 nodes of 2 components, component 1 of node 1 moves from index 1*2 + 1 = 3 to 1*3 + 1
    // = 4.
    named_matrix out = sized(name, rows, cols);
    for (int32_t i = 0; i < rows; ++i)
        for (int32_t c = 0; c < cols; ++c)
            out.values[static_cast<std::size_t>(c) * rows + i] = node_major[static_cast<int64_t>(i) * cols + c];
    return out;
}

}  // namespace

// The scatter is collective, so a rank whose elements list is empty still has to call this; its
// sums then stay zero and its values empty.
PetscErrorCode rank_results(const fem_model& m, const dof_layout& layout, const std::vector<int32_t>& elements,
                            Vec u, rank_share* share)
{
    PetscFunctionBeginUser;
    const int32_t n_dof = m.n_dof, n_eq = m.n_eq;
    const result_layout lay = result_layout_of(m);
    share->lay = lay;
    // 13 is the axial force and the 12 end forces, 32 the 8 shell forces at 4 nodes. With 8 stress
    // nodes of 6 values and 8 flux nodes of 3, width is 13 + 48 + 24 + 32 = 117; the flux part
    // then starts at 61 and the shell part at 85.
    share->width = 13 + lay.stress_nodes * lay.stress_width + lay.flux_nodes * lay.flux_width + 32;

    // 1. The values of u this rank needs: every DOF of its elements' nodes
    //    and the representative of each.
    std::vector<unsigned char> needed(n_eq, 0);
    for (int32_t e : elements)
        for (int32_t i = 0; i < m.n_enode; ++i) {
            const int32_t node = m.km[static_cast<int64_t>(e) * m.n_enode + i];
            // An entry outside 1..n_node names no node and would index needed out of range.
            if (node < 1 || node > m.n_node) continue;
            for (int32_t a = 0; a < n_dof; ++a) {
                const int32_t g = (node - 1) * n_dof + a;
                needed[g] = 1;
                // The representative may belong to a node that none of this rank's elements uses,
                // so it is marked separately.
                needed[representative(m.link_table, g)] = 1;
            }
        }
    std::vector<int32_t> old_dofs;
    std::vector<PetscInt> new_dofs;
    // Both lists grow together: entry k of one is the old number and entry k of the other the new
    // number of the same equation. The flags keep an equation shared by several elements from
    // being listed twice.
    for (int32_t g = 0; g < n_eq; ++g)
        if (needed[g]) {
            old_dofs.push_back(g);
            new_dofs.push_back(layout.new_dof(g));
        }
    std::vector<unsigned char>().swap(needed);
    Vec mine;
    IS from;
    VecScatter scatter;
    PetscCall(VecCreateSeq(PETSC_COMM_SELF, static_cast<PetscInt>(new_dofs.size()), &mine));
    // PETSC_USE_POINTER makes the index set refer to new_dofs without copying it, so new_dofs must
    // stay alive and unchanged until ISDestroy.
    PetscCall(ISCreateGeneral(PETSC_COMM_SELF, static_cast<PetscInt>(new_dofs.size()), new_dofs.data(),
                              PETSC_USE_POINTER, &from));
    // The null target index set means all of mine in order: mine[k] receives u at new_dofs[k].
    PetscCall(VecScatterCreate(u, from, mine, nullptr, &scatter));
    PetscCall(VecScatterBegin(scatter, u, mine, INSERT_VALUES, SCATTER_FORWARD));
    PetscCall(VecScatterEnd(scatter, u, mine, INSERT_VALUES, SCATTER_FORWARD));
    // Full length in the old numbering, with zeros where nothing was fetched, so that
    // global_displacements can run over all nodes. Its results count only at the nodes of this
    // rank's elements.
    std::vector<double> u_part(n_eq, 0.0);
    const PetscScalar* got;
    PetscCall(VecGetArrayRead(mine, &got));
    for (std::size_t k = 0; k < old_dofs.size(); ++k) u_part[old_dofs[k]] = got[k];
    PetscCall(VecRestoreArrayRead(mine, &got));
    PetscCall(VecScatterDestroy(&scatter));
    PetscCall(ISDestroy(&from));
    PetscCall(VecDestroy(&mine));
    share->u_global.assign(n_eq, 0.0);
    global_displacements(u_part.data(), m.n_node, m.n_coord, n_dof, m.link_table, m.skew_flag, m.skew_data,
                         share->u_global.data());
    std::vector<double>().swap(u_part);

    // 2. The elements, run by run of consecutive numbers.
    const int64_t n = static_cast<int64_t>(n_dof) * m.n_enode;
    const int32_t most = run_size(n);
    // The buffers are sized once for the longest run and used again by the later ones; forces
    // takes n doubles and shape two integers per element.
    std::vector<double> scratch(static_cast<std::size_t>(n * n + n)), forces(static_cast<std::size_t>(most * n));
    std::vector<int32_t> shape(2 * static_cast<std::size_t>(most));
    std::vector<double> rows(static_cast<std::size_t>(most) * elem_result_size);
    // The sums start at zero because run after run adds to them and MPI_SUM later adds the shares
    // of the ranks: a node this rank does not touch must contribute 0.
    share->nodal_force.assign(n_eq, 0.0);
    share->stress_uses.assign(m.n_node, 0);
    share->flux_uses.assign(m.n_node, 0);
    share->stress_sum.assign(static_cast<std::size_t>(m.n_node) * lay.stress_width, 0.0);
    share->flux_sum.assign(static_cast<std::size_t>(m.n_node) * lay.flux_width, 0.0);
    share->shell_uses.assign(m.n_node, 0);
    share->shell_sum.assign(static_cast<std::size_t>(m.n_node) * 8, 0.0);
    share->values.resize(elements.size() * static_cast<std::size_t>(share->width));
    const int32_t sn = lay.stress_nodes * lay.stress_width, fn = lay.flux_nodes * lay.flux_width;
    std::size_t k0 = 0;
    while (k0 < elements.size()) {
        // element_results takes a first number and a count, so a run ends at a gap in the
        // numbering or at the length limit. The list 4, 5, 6, 9, 10 gives a run of 3 from 4 and a
        // run of 2 from 9.
        std::size_t k1 = k0 + 1;
        while (k1 < elements.size() && k1 - k0 < static_cast<std::size_t>(most) &&
               elements[k1] == elements[k1 - 1] + 1)
            ++k1;
        const int32_t first = elements[k0], count = static_cast<int32_t>(k1 - k0);
        element_results(share->u_global.data(), first, count, element_inputs_of(m), 1, scratch.data(), forces.data(),
                        shape.data(), share->nodal_force.data(), rows.data());
        nodal_sum(rows.data(), first, count, m.n_enode, m.km, lay.stress_section, lay.stress_width,
                  lay.stress_nodes, share->stress_uses.data(), share->stress_sum.data());
        nodal_sum(rows.data(), first, count, m.n_enode, m.km, lay.flux_section, lay.flux_width, lay.flux_nodes,
                  share->flux_uses.data(), share->flux_sum.data());
        nodal_sum(rows.data(), first, count, m.n_enode, m.km, result_shell, 8, 4, share->shell_uses.data(),
                  share->shell_sum.data());
        for (int32_t k = 0; k < count; ++k) {
            const double* row = rows.data() + static_cast<std::size_t>(k) * elem_result_size;
            // rows holds only the current run and its storage serves the next one, so each row is
            // copied out now. Its place is the position k0 + k in elements, not the element
            // number.
            double* v = share->values.data() + (k0 + k) * static_cast<std::size_t>(share->width);
            v[0] = row[result_axial];
            std::copy(row + result_end_forces, row + result_end_forces + 12, v + 1);
            std::copy(row + lay.stress_section, row + lay.stress_section + sn, v + 13);
            std::copy(row + lay.flux_section, row + lay.flux_section + fn, v + 13 + sn);
            std::copy(row + result_shell, row + result_shell + 32, v + 13 + sn + fn);
        }
        k0 = k1;
    }
    PetscFunctionReturn(0);
}

// All ranks must make the same sequence of MPI calls up to the last MPI_Gatherv, and share has to
// come from rank_results with the same elements.
PetscErrorCode gather_results(MPI_Comm comm, const fem_model& m, const std::vector<int32_t>& elements,
                              const rank_share& share, const std::vector<double>& u_old,
                              std::vector<named_matrix>* out)
{
    PetscFunctionBeginUser;
    int rank, size;
    MPI_Comm_rank(comm, &rank);
    MPI_Comm_size(comm, &size);
    const int32_t n_node = m.n_node, n_dof = m.n_dof, n_eq = m.n_eq, n_elem = m.n_elem;
    const result_layout& lay = share.lay;
    const int32_t width = share.width, sw = lay.stress_width, fw = lay.flux_width;

    // 1. The sums at the nodes, reduced onto rank 0.
    std::vector<double> nodal_force(rank == 0 ? n_eq : 0);
    std::vector<int32_t> stress_uses(rank == 0 ? n_node : 0), flux_uses(rank == 0 ? n_node : 0);
    std::vector<double> stress_mean(rank == 0 ? share.stress_sum.size() : 0);
    std::vector<double> flux_mean(rank == 0 ? share.flux_sum.size() : 0);
    std::vector<int32_t> shell_uses(rank == 0 ? n_node : 0);
    std::vector<double> shell_mean(rank == 0 ? share.shell_sum.size() : 0);
    // A node on a partition border gets contributions from several ranks, so nothing derived from
    // these arrays may be formed earlier. stress_mean, flux_mean and shell_mean hold plain sums
    // until nodal_mean is called.
    PetscCallMPI(MPI_Reduce(share.nodal_force.data(), nodal_force.data(), n_eq, MPI_DOUBLE, MPI_SUM, 0, comm));
    PetscCallMPI(MPI_Reduce(share.stress_uses.data(), stress_uses.data(), n_node, MPI_INT32_T, MPI_SUM, 0, comm));
    PetscCallMPI(MPI_Reduce(share.flux_uses.data(), flux_uses.data(), n_node, MPI_INT32_T, MPI_SUM, 0, comm));
    PetscCallMPI(MPI_Reduce(share.stress_sum.data(), stress_mean.data(), n_node * sw, MPI_DOUBLE, MPI_SUM, 0, comm));
    PetscCallMPI(MPI_Reduce(share.flux_sum.data(), flux_mean.data(), n_node * fw, MPI_DOUBLE, MPI_SUM, 0, comm));
    PetscCallMPI(MPI_Reduce(share.shell_uses.data(), shell_uses.data(), n_node, MPI_INT32_T, MPI_SUM, 0, comm));
    PetscCallMPI(MPI_Reduce(share.shell_sum.data(), shell_mean.data(), n_node * 8, MPI_DOUBLE, MPI_SUM, 0, comm));

    // 2. The element values with their numbers, gathered onto rank 0.
    const int64_t mine_values = static_cast<int64_t>(elements.size()) * width;
    PetscCheck(mine_values <= INT_MAX, comm, PETSC_ERR_SUP, "too many element results on one rank");
    int count = static_cast<int>(elements.size()), value_count = static_cast<int>(mine_values);
    std::vector<int> counts(rank == 0 ? size : 0), value_counts(rank == 0 ? size : 0);
    PetscCallMPI(MPI_Gather(&count, 1, MPI_INT, counts.data(), 1, MPI_INT, 0, comm));
    PetscCallMPI(MPI_Gather(&value_count, 1, MPI_INT, value_counts.data(), 1, MPI_INT, 0, comm));
    std::vector<int> offsets(rank == 0 ? size : 0), value_offsets(rank == 0 ? size : 0);
    std::vector<int32_t> numbers;
    std::vector<double> values;
    if (rank == 0) {
        int64_t total = 0, total_values = 0;
        for (int r = 0; r < size; ++r) {
            // Ranks with 3 and 2 elements and width 117 give the offsets 0 and 3 and the value
            // offsets 0 and 351. The check after the loop also covers these casts, since no
            // partial total exceeds the final one.
            offsets[r] = static_cast<int>(total);
            value_offsets[r] = static_cast<int>(total_values);
            total += counts[r];
            total_values += value_counts[r];
        }
        PetscCheck(total_values <= INT_MAX, comm, PETSC_ERR_SUP, "too many element results to gather");
        numbers.resize(static_cast<std::size_t>(total));
        values.resize(static_cast<std::size_t>(total_values));
    }
    // Numbers and values are gathered in the same rank order, so row k of values belongs to
    // element numbers[k].
    PetscCallMPI(MPI_Gatherv(elements.data(), count, MPI_INT32_T, numbers.data(), counts.data(), offsets.data(),
                             MPI_INT32_T, 0, comm));
    PetscCallMPI(MPI_Gatherv(share.values.data(), value_count, MPI_DOUBLE, values.data(), value_counts.data(),
                             value_offsets.data(), MPI_DOUBLE, 0, comm));
    if (rank != 0) PetscFunctionReturn(0);

    // 3. Rank 0: the fields as mekolit_results returns them.
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // share.u_global is valid only at this rank's nodes, so the displacements are formed again
    // from the whole solution.
    std::vector<double> u_global(n_eq);
    global_displacements(u_old.data(), n_node, m.n_coord, n_dof, m.link_table, m.skew_flag, m.skew_data,
                         u_global.data());
    named_matrix axial = sized("r_axial", n_elem, 1), end_forces = sized("r_end_forces", n_elem, 12);
    named_matrix stress = sized("r_stress", n_elem, lay.stress_nodes * sw);
    named_matrix flux = sized("r_flux", n_elem, lay.flux_nodes * fw);
    named_matrix shell = sized("r_shell_forces", n_elem, 4 * 8);
    // An element that no rank lists keeps NaN, where a zero would read as a computed result.
    for (named_matrix* a : {&axial, &end_forces, &stress, &flux, &shell})
        std::fill(a->values.begin(), a->values.end(), nan);
    const std::size_t E = static_cast<std::size_t>(n_elem);
    for (std::size_t k = 0; k < numbers.size(); ++k) {
        const std::size_t e = static_cast<std::size_t>(numbers[k]);
        const double* v = values.data() + k * width;
        axial.values[e] = v[0];
        for (int c = 0; c < 12; ++c) end_forces.values[e + E * c] = v[1 + c];
        // The column-major index of an n_elem x nodes x width array. With E = 10, 4 stress nodes
        // and sw = 6, the value for e = 2, i = 1, c = 3 comes from v[13 + 6 + 3] = v[22] and goes
        // to 2 + 10 * (1 + 4 * 3) = 132.
        for (int32_t i = 0; i < lay.stress_nodes; ++i)
            for (int32_t c = 0; c < sw; ++c)
                stress.values[e + E * (i + static_cast<std::size_t>(lay.stress_nodes) * c)] = v[13 + i * sw + c];
        const double* g = v + 13 + lay.stress_nodes * sw;
        for (int32_t i = 0; i < lay.flux_nodes; ++i)
            for (int32_t c = 0; c < fw; ++c)
                flux.values[e + E * (i + static_cast<std::size_t>(lay.flux_nodes) * c)] = g[i * fw + c];
        const double* h = g + lay.flux_nodes * fw;
        for (int32_t i = 0; i < 4; ++i)
            for (int32_t c = 0; c < 8; ++c) shell.values[e + E * (i + 4 * static_cast<std::size_t>(c))] = h[i * 8 + c];
    }
    // At least one entry, so that data() points to storage even without equations.
    std::vector<unsigned char> fixed(n_eq > 0 ? n_eq : 1);
    std::vector<double> pu_kept(n_eq), sc_kept(n_eq), reaction(n_eq), spring_force(n_eq);
    support_reactions(nodal_force.data(), u_global.data(), n_node, m.n_coord, n_dof, m.support_code, m.link_table,
                      m.skew_flag, m.bk, m.pu, m.sc, fixed.data(), pu_kept.data(), sc_kept.data(), reaction.data(),
                      spring_force.data());
    // Turns the sums into means in place. The equivalent stress below reads stress_mean, so it has
    // to come after.
    nodal_mean(stress_uses.data(), n_node, sw, stress_mean.data());
    nodal_mean(flux_uses.data(), n_node, fw, flux_mean.data());
    nodal_mean(shell_uses.data(), n_node, 8, shell_mean.data());
    named_matrix mises = sized("r_von_mises", n_node, 1);
    // The stride follows the width: 6 values per node for a solid, otherwise 4.
    for (int32_t i = 0; i < n_node; ++i)
        mises.values[i] = sw == 6 ? von_mises_solid(stress_mean.data() + 6 * static_cast<int64_t>(i))
                                  : von_mises(stress_mean.data() + 4 * static_cast<int64_t>(i));
    out->push_back(by_columns("r_displacements", u_global.data(), n_node, n_dof));
    out->push_back(by_columns("r_reactions", reaction.data(), n_node, n_dof));
    out->push_back(by_columns("r_spring_forces", spring_force.data(), n_node, n_dof));
    out->push_back(std::move(axial));
    out->push_back(std::move(end_forces));
    out->push_back(std::move(stress));
    out->push_back(by_columns("r_nodal_stress", stress_mean.data(), n_node, sw));
    out->push_back(std::move(mises));
    out->push_back(std::move(flux));
    out->push_back(by_columns("r_nodal_flux", flux_mean.data(), n_node, fw));
    out->push_back(std::move(shell));
    out->push_back(by_columns("r_nodal_shell_forces", shell_mean.data(), n_node, 8));
    // the stress and flux sections' shapes, for the reader
    named_matrix shape = sized("r_shape", 1, 4);
    // The columns of r_stress and r_flux are nodes times width, which alone is ambiguous: 24
    // columns may be 4 nodes of 6 values or 6 nodes of 4.
    shape.values = {static_cast<double>(lay.stress_nodes), static_cast<double>(sw),
                    static_cast<double>(lay.flux_nodes), static_cast<double>(fw)};
    out->push_back(std::move(shape));
    PetscFunctionReturn(0);
}
