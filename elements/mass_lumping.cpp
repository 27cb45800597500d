/*
 * Makes a mass matrix diagonal in place, either by row sums or by rescaling its diagonal per
 * direction.
 */
#include "elements/mass_lumping.h"

void lump_row_sums(double* mass, int32_t m)
{
    for (int32_t r = 0; r < m; ++r) {
        double sum = 0.0;
        for (int32_t c = 0; c < m; ++c) {
            sum += mass[r * m + c];
            mass[r * m + c] = 0.0;
        }
        // Written after the loop, which has cleared the diagonal entry too.
        mass[r * m + r] = sum;
    }
}

void lump_diagonal_scaling(double* mass, int32_t ndof, int32_t nnode)
{
    const int32_t m = ndof * nnode;
    for (int32_t a = 0; a < ndof; ++a) {
        double total = 0.0, diagonal = 0.0;
        for (int32_t i = 0; i < nnode; ++i) {
            diagonal += mass[(i * ndof + a) * m + i * ndof + a];
            for (int32_t j = 0; j < nnode; ++j) total += mass[(i * ndof + a) * m + j * ndof + a];
        }
        // For [2 1; 1 2] total = 6 and diagonal = 4, so the factor 1.5 turns each 2 into 3.
        const double scale = diagonal != 0.0 ? total / diagonal : 0.0;
        for (int32_t i = 0; i < nnode; ++i) {
            const int32_t r = i * ndof + a;
            mass[r * m + r] *= scale;
        }
    }
    // Off-diagonal entries are cleared last because the totals above still read them.
    for (int32_t r = 0; r < m; ++r)
        for (int32_t c = 0; c < m; ++c)
            if (c != r) mass[r * m + c] = 0.0;
}
