/*
 * Finds the equations whose matrix row holds no nonzero value and gives every rank the same
 * ascending list of their 1-based old numbers, cut to limit entries. Each rank scans its own rows,
 * then the short lists are exchanged and merged.
 */
#include "distributed/idle_equations.h"

#include <algorithm>

PetscErrorCode idle_equations(Mat K, const dof_layout& layout, int limit, std::vector<int32_t>* idle)
{
    PetscFunctionBeginUser;
    MPI_Comm comm = PetscObjectComm(reinterpret_cast<PetscObject>(K));
    std::vector<int32_t> old_of(layout.row_end() - layout.row_begin());
    for (int32_t g = 0; g < layout.n_eq; ++g)
        if (layout.owns(layout.new_dof(g))) old_of[layout.new_dof(g) - layout.row_begin()] = g;
    std::vector<int32_t> mine;
    for (PetscInt r = layout.row_begin(); r < layout.row_end(); ++r) {
        PetscInt n;
        const PetscScalar* vals;
        PetscCall(MatGetRow(K, r, &n, nullptr, &vals));
        bool empty = true;
        // A row without stored entries counts as empty as well; the scan ends at the first
        // nonzero.
        for (PetscInt k = 0; k < n && empty; ++k) empty = vals[k] == 0.0;
        PetscCall(MatRestoreRow(K, r, &n, nullptr, &vals));
        if (empty) mine.push_back(old_of[r - layout.row_begin()] + 1);
    }
    std::sort(mine.begin(), mine.end());
    // Cutting after the sort loses nothing: with limit 2, ranks holding 3 8 9 and 1 5 send 3 8 and
    // 1 5, and the merge keeps 1 3.
    if (static_cast<int>(mine.size()) > limit) mine.resize(limit);
    int size;
    PetscCallMPI(MPI_Comm_size(comm, &size));
    int count = static_cast<int>(mine.size());
    std::vector<int> counts(size), offsets(size, 0);
    PetscCallMPI(MPI_Allgather(&count, 1, MPI_INT, counts.data(), 1, MPI_INT, comm));
    for (int r = 1; r < size; ++r) offsets[r] = offsets[r - 1] + counts[r - 1];
    idle->assign(offsets[size - 1] + counts[size - 1], 0);
    PetscCallMPI(MPI_Allgatherv(mine.data(), count, MPI_INT32_T, idle->data(), counts.data(), offsets.data(),
                                MPI_INT32_T, comm));
    std::sort(idle->begin(), idle->end());
    if (static_cast<int>(idle->size()) > limit) idle->resize(limit);
    PetscFunctionReturn(0);
}
