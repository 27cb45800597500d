#include "host/output_copy.h"

#include <cstddef>

// Tile by tile, so that the rows read and the column runs written both stay
// in cache: a tile is rows_per_tile band rows by cols_per_tile band positions.
// Each output entry is written exactly once with the band's value.
void copy_band_to_output(const double* band_matrix, int32_t n_eq, int32_t band_width, double* output)
{
    constexpr int64_t rows_per_tile = 64;
    constexpr int64_t cols_per_tile = 16;
    const int64_t n = n_eq;
    const int64_t w = band_width;
    for (int64_t r0 = 0; r0 < n; r0 += rows_per_tile) {
        const int64_t r1 = r0 + rows_per_tile < n ? r0 + rows_per_tile : n;
        for (int64_t j0 = 0; j0 < w; j0 += cols_per_tile) {
            const int64_t j1 = j0 + cols_per_tile < w ? j0 + cols_per_tile : w;
            for (int64_t j = j0; j < j1; ++j) {
                double* out = output + j * n;
                const double* in = band_matrix + j;
                for (int64_t r = r0; r < r1; ++r) out[r] = in[r * w];
            }
        }
    }
}
