/*
 * Scans the rows each rank owns, stopping at the first NaN or Inf, and combines the findings by a
 * minimum over the ranks.
 */
#include "distributed/matrix_finite.h"

#include <cmath>

PetscErrorCode matrix_finite(Mat K, bool* finite)
{
    PetscFunctionBeginUser;
    PetscInt begin, end;
    PetscCall(MatGetOwnershipRange(K, &begin, &end));
    int mine = 1;
    for (PetscInt r = begin; r < end && mine; ++r) {
        PetscInt n;
        const PetscScalar* vals;
        PetscCall(MatGetRow(K, r, &n, nullptr, &vals));
        for (PetscInt k = 0; k < n && mine; ++k) mine = std::isfinite(vals[k]) ? 1 : 0;
        PetscCall(MatRestoreRow(K, r, &n, nullptr, &vals));
    }
    // Every rank gets here even after stopping early, as the reduction needs; a single 0 makes the
    // minimum 0.
    int all = 0;
    PetscCallMPI(MPI_Allreduce(&mine, &all, 1, MPI_INT, MPI_MIN, PetscObjectComm(reinterpret_cast<PetscObject>(K))));
    *finite = all != 0;
    PetscFunctionReturn(0);
}
