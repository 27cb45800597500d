// Eliminates DOF k with the known value u: every coupling of row and column k
// is moved to the right-hand side as u times the entry, then cleared; the
// diagonal becomes the given one and the right-hand side u times it, so the
// solved system returns u at k.
#include "assembly/assembly.h"

void eliminate_dof(double* band_matrix, double* load_vector, int32_t band_width, int32_t k, double value,
                   int32_t count, double diagonal)
{
    const int32_t w = band_width;
    band_matrix[k * w] = diagonal;
    for (int32_t o = 1; o < w; ++o) {
        if (k + o < count) load_vector[k + o] = load_vector[k + o] - value * band_matrix[k * w + o];
        band_matrix[k * w + o] = 0.0;
        if (k - o >= 0) {
            load_vector[k - o] = load_vector[k - o] - value * band_matrix[(k - o) * w + o];
            band_matrix[(k - o) * w + o] = 0.0;
        }
    }
    load_vector[k] = value * diagonal;
}
