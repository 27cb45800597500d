// Eliminates DOF k with the known value u, as on the band: each coupling
// (j, k) still in the matrix moves u times itself off the right-hand side of
// j; then k is marked cleared (its couplings count as zero from now on and
// leave the pattern at the end), its diagonal set and its right-hand side u
// times it. Couplings already cleared are zero on the band, where they would
// take u*0 off the right-hand side: nothing.
#include "assembly/sparse/csc.h"

void csc_eliminate_dof(const csc_matrix& K, double* load_vector, unsigned char* cleared, int32_t k, double value,
                       double diagonal)
{
    int64_t diag = -1;
    for (int64_t p = K.col_start[k]; p < K.col_start[k + 1]; ++p) {
        const int64_t j = K.row_index[p];
        if (j == k) {
            diag = p;
            continue;
        }
        if (cleared[k] || cleared[j]) continue;
        load_vector[j] = load_vector[j] - value * K.values[p];
    }
    cleared[k] = 1;
    K.values[diag] = diagonal;
    load_vector[k] = value * diagonal;
}
