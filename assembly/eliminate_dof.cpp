// Eliminates DOF k with the known value u: every coupling of row and column k
// is moved to the right-hand side as u times the entry, then cleared; the
// diagonal becomes the given one and the right-hand side u times it, so the
// solved system returns u at k.
#include "assembly/assembly.h"
#include "assembly/band_index.h"

void eliminate_dof(double* band_matrix, double* load_vector, int32_t band_width, int32_t k, double value,
                   int32_t count, double diagonal)
{
    const int32_t w = band_width;
    const int32_t n_eq = count;
    band_matrix[band_diagonal(k, n_eq, w)] = diagonal;
    for (int32_t o = 1; o < w; ++o) {
        // (k, k+o) in row k, (k-o, k) in row k-o
        const int64_t right = band_entry(k, o, n_eq, w);
        if (k + o < count) load_vector[k + o] = load_vector[k + o] - value * band_matrix[right];
        band_matrix[right] = 0.0;
        if (k - o >= 0) {
            const int64_t above = band_entry(k - o, o, n_eq, w);
            load_vector[k - o] = load_vector[k - o] - value * band_matrix[above];
            band_matrix[above] = 0.0;
        }
    }
    load_vector[k] = value * diagonal;
}
