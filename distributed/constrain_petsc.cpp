// The steps that touch the matrix are done with PETSc's operations on whole
// rows and columns; the vectors, which every rank holds in full, go through
// the module's own procedures where it has them.
//
// Eliminations: the module walks the eliminated DOFs one after another;
// each moves its value times its couplings off the right-hand sides of the
// DOFs not yet cleared, and sets its own right-hand side to value times the
// mean. So a DOF eliminated twice (two tied DOFs with prescribed values)
// moves its first value, and keeps its last value times the mean; a DOF
// eliminated later first receives the moves, which its own value then
// overwrites. Hence: x = the first values, f -= K x on the DOFs not
// eliminated, f = the last value times the mean on those eliminated.
#include "distributed/constrain_petsc.h"

#include <vector>

#include "assembly/assembly.h"
#include "assembly/each_known_dof.h"
#include "distributed/skew_petsc.h"
#include "host/model_checks.h"

namespace {

// The rows in [r0, r1) of the old DOFs marked in mark, in the new numbering.
std::vector<PetscInt> owned_rows(const dof_layout& layout, const std::vector<unsigned char>& mark)
{
    std::vector<PetscInt> rows;
    for (int32_t g = 0; g < layout.n_eq; ++g)
        if (mark[g] && layout.owns(layout.new_dof(g))) rows.push_back(layout.new_dof(g));
    return rows;
}

PetscErrorCode apply_eliminations(MPI_Comm comm, const fem_model& m, const dof_layout& layout, Mat K, double* f)
{
    PetscFunctionBeginUser;
    (void)comm;
    const int32_t n_eq = layout.n_eq;
    double M;
    PetscCall(mean_abs_diagonal_petsc(K, n_eq, &M));
    // the module's order (each_known_dof.h)
    std::vector<unsigned char> done(n_eq, 0);
    std::vector<double> first(n_eq, 0.0), last(n_eq, 0.0);
    auto eliminate = [&](int32_t k, double value) {
        if (!done[k]) first[k] = value;
        done[k] = 1;
        last[k] = value;
    };
    each_known_dof(m, eliminate);

    // f -= K x on every rank: x of the first values, the product gathered.
    Vec x, y, whole;
    VecScatter to_all;
    PetscCall(MatCreateVecs(K, &x, &y));
    for (int32_t g = 0; g < n_eq; ++g)
        if (done[g] && layout.owns(layout.new_dof(g))) PetscCall(VecSetValue(x, layout.new_dof(g), first[g], INSERT_VALUES));
    PetscCall(VecAssemblyBegin(x));
    PetscCall(VecAssemblyEnd(x));
    PetscCall(MatMult(K, x, y));
    PetscCall(VecScatterCreateToAll(y, &to_all, &whole));
    PetscCall(VecScatterBegin(to_all, y, whole, INSERT_VALUES, SCATTER_FORWARD));
    PetscCall(VecScatterEnd(to_all, y, whole, INSERT_VALUES, SCATTER_FORWARD));
    const PetscScalar* moved;
    PetscCall(VecGetArrayRead(whole, &moved));
    for (int32_t g = 0; g < n_eq; ++g) f[g] = done[g] ? last[g] * M : f[g] - moved[layout.new_dof(g)];
    PetscCall(VecRestoreArrayRead(whole, &moved));
    PetscCall(VecScatterDestroy(&to_all));
    PetscCall(VecDestroy(&whole));
    PetscCall(VecDestroy(&x));
    PetscCall(VecDestroy(&y));
    const std::vector<PetscInt> rows = owned_rows(layout, done);
    PetscCall(MatZeroRowsColumns(K, static_cast<PetscInt>(rows.size()), rows.data(), M, nullptr, nullptr));
    PetscFunctionReturn(0);
}

PetscErrorCode add_springs_petsc(const fem_model& m, const dof_layout& layout, Mat K)
{
    PetscFunctionBeginUser;
    bool any = false;
    for (int32_t g = 0; g < layout.n_eq && !any; ++g) any = m.sc[g] != 0.0;
    if (!any) PetscFunctionReturn(0);
    Vec s;
    PetscCall(MatCreateVecs(K, &s, nullptr));
    for (int32_t g = 0; g < layout.n_eq; ++g)
        if (layout.owns(layout.new_dof(g))) PetscCall(VecSetValue(s, layout.new_dof(g), m.sc[g], INSERT_VALUES));
    PetscCall(VecAssemblyBegin(s));
    PetscCall(VecAssemblyEnd(s));
    PetscCall(MatDiagonalSet(K, s, ADD_VALUES));
    PetscCall(VecDestroy(&s));
    PetscFunctionReturn(0);
}

}  // namespace

PetscErrorCode constrain_petsc(MPI_Comm comm, fem_model& m, const dof_layout& layout, Mat* K, double* load)
{
    PetscFunctionBeginUser;
    const int32_t n_eq = layout.n_eq;
    std::vector<unsigned char> fixed;
    if (any_support(m)) fixed.assign(n_eq, 0);
    settle_constraint_values(m, load, fixed.empty() ? nullptr : fixed.data());
    if (m.n_coord == 2) PetscCall(skew_petsc(m, layout, *K, load));
    PetscCall(apply_eliminations(comm, m, layout, *K, load));
    PetscCall(add_springs_petsc(m, layout, *K));
    PetscFunctionReturn(0);
}
