// Why row by row works: a step turns column u of node i and mirrors it into
// row u. For a row r that is not a DOF of a skew node, only its entries in
// the columns u of skew nodes change, each once, from the entries of the
// same row. The rows u and v of a skew node (always on one rank, as the
// nodes are) take, in node order, the column turns of the skew nodes before
// it, then the mirror of their own step (row u from rows u and v as they
// are by then), then, row u only, the column turns of the nodes after it
// (v is cleared from its own step on). Each value is formed from the same
// operands in the same order as in the module, since the module keeps both
// triangles equal.
#include "distributed/skew_petsc.h"

#include <map>
#include <vector>

#include "assembly/skew_angle.h"

namespace {

struct skew_node {
    PetscInt u;  // new numbering; v = u + 1
    double cs, sn;
};

using row_values = std::map<PetscInt, double>;

PetscErrorCode read_row(Mat K, PetscInt r, row_values* row)
{
    PetscInt n;
    const PetscInt* cols;
    const PetscScalar* vals;
    PetscFunctionBeginUser;
    PetscCall(MatGetRow(K, r, &n, &cols, &vals));
    for (PetscInt k = 0; k < n; ++k) (*row)[cols[k]] = vals[k];
    PetscCall(MatRestoreRow(K, r, &n, &cols, &vals));
    PetscFunctionReturn(0);
}

double at(const row_values& row, PetscInt c)
{
    const auto it = row.find(c);
    return it == row.end() ? 0.0 : it->second;
}

// The column turn of node s on one row: K(r,u) = cs*K(r,u) + sn*K(r,v),
// where the row holds either.
void turn_column(row_values* row, const skew_node& s)
{
    if (row->count(s.u) == 0 && row->count(s.u + 1) == 0) return;
    (*row)[s.u] = s.cs * at(*row, s.u) + s.sn * at(*row, s.u + 1);
}

}  // namespace

PetscErrorCode mean_abs_diagonal_petsc(Mat K, PetscInt n_eq, double* mean)
{
    Vec d;
    PetscReal sum;
    PetscFunctionBeginUser;
    PetscCall(MatCreateVecs(K, &d, nullptr));
    PetscCall(MatGetDiagonal(K, d));
    PetscCall(VecNorm(d, NORM_1, &sum));
    PetscCall(VecDestroy(&d));
    *mean = sum / n_eq;
    PetscFunctionReturn(0);
}

PetscErrorCode skew_petsc(const fem_model& m, const dof_layout& layout, Mat K, double* load)
{
    PetscFunctionBeginUser;
    std::vector<skew_node> nodes;  // in node order
    // position in nodes of the skew node whose u (or v) is new DOF c
    std::map<PetscInt, int32_t> at_u, at_v;
    for (int32_t i = 0; i < m.n_node; ++i) {
        if (m.skew_flag[i] != 1) continue;
        double cs, sn;
        skew_angle(m.skew_data[i], &cs, &sn);
        const PetscInt u = layout.new_dof(i * m.n_dof);
        at_u[u] = static_cast<int32_t>(nodes.size());
        at_v[u + 1] = static_cast<int32_t>(nodes.size());
        nodes.push_back({u, cs, sn});
    }
    if (nodes.empty()) PetscFunctionReturn(0);
    double M;
    PetscCall(mean_abs_diagonal_petsc(K, layout.n_eq, &M));

    // 1. The new rows, from the rows as assembled.
    std::vector<std::pair<PetscInt, row_values>> changed;
    const PetscInt r0 = layout.row_begin(), r1 = layout.row_end();
    for (PetscInt r = r0; r < r1; ++r) {
        if (at_v.count(r)) continue;  // with its u
        row_values row;
        PetscCall(read_row(K, r, &row));
        const auto own = at_u.find(r);
        if (own == at_u.end()) {
            // the column turns of the skew nodes this row couples with
            bool touched = false;
            for (const skew_node& s : nodes)
                if (row.count(s.u) || row.count(s.u + 1)) {
                    turn_column(&row, s);
                    touched = true;
                }
            if (touched) changed.push_back({r, std::move(row)});
            continue;
        }
        const int32_t i = own->second;
        const skew_node& s = nodes[i];
        row_values vrow;
        PetscCall(read_row(K, r + 1, &vrow));
        for (int32_t k = 0; k < i; ++k) {
            turn_column(&row, nodes[k]);
            turn_column(&vrow, nodes[k]);
        }
        // the mirror of node i's own step, then its turned diagonal
        const double Kuu = at(row, s.u), Kuv = at(vrow, s.u), Kvv = at(vrow, s.u + 1);
        for (auto& entry : row) {
            const PetscInt c = entry.first;
            if (c == s.u || c == s.u + 1) continue;
            const auto cleared = at_v.find(c);
            if (cleared != at_v.end() && cleared->second < i) continue;
            entry.second = s.cs * entry.second + s.sn * at(vrow, c);
        }
        for (const auto& entry : vrow)
            if (!row.count(entry.first) && entry.first != s.u + 1) {
                const auto cleared = at_v.find(entry.first);
                if (cleared == at_v.end() || cleared->second >= i) row[entry.first] = s.sn * entry.second;
            }
        row[s.u] = ((s.sn * Kvv) * s.sn + 2 * ((s.cs * Kuv) * s.sn)) + (s.cs * Kuu) * s.cs;
        for (std::size_t k = i + 1; k < nodes.size(); ++k) turn_column(&row, nodes[k]);
        changed.push_back({r, std::move(row)});
    }

    // 2. Written back (a row may gain couplings its pattern lacked).
    PetscCall(MatSetOption(K, MAT_NEW_NONZERO_ALLOCATION_ERR, PETSC_FALSE));
    std::vector<PetscInt> cols;
    std::vector<PetscScalar> vals;
    for (const auto& row : changed) {
        cols.clear();
        vals.clear();
        for (const auto& entry : row.second) {
            cols.push_back(entry.first);
            vals.push_back(entry.second);
        }
        PetscCall(MatSetValues(K, 1, &row.first, static_cast<PetscInt>(cols.size()), cols.data(), vals.data(),
                               INSERT_VALUES));
    }
    PetscCall(MatAssemblyBegin(K, MAT_FINAL_ASSEMBLY));
    PetscCall(MatAssemblyEnd(K, MAT_FINAL_ASSEMBLY));

    // 3. Every v cleared with the mean; the loads turned.
    std::vector<PetscInt> cleared;
    for (const skew_node& s : nodes)
        if (s.u + 1 >= r0 && s.u + 1 < r1) cleared.push_back(s.u + 1);
    PetscCall(MatZeroRowsColumns(K, static_cast<PetscInt>(cleared.size()), cleared.data(), M, nullptr, nullptr));
    double* f = load;
    for (int32_t i = 0; i < m.n_node; ++i) {
        if (m.skew_flag[i] != 1) continue;
        double cs, sn;
        skew_angle(m.skew_data[i], &cs, &sn);
        const int32_t u = i * m.n_dof, v = u + 1;
        f[u] = cs * f[u] + sn * f[v];
        f[v] = 0.0;
    }
    PetscFunctionReturn(0);
}
