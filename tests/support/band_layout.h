// Bands written as row-major pictures in the tests (position o of row r at
// r*w + o, as one reads the band row by row), turned into the module's
// layout (band_index.h) and back, so that a test's expectations do not
// depend on that layout.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "assembly/band_index.h"

namespace band_layout {

// The module's band of n_eq rows and w positions from its row-major picture.
inline std::vector<double> from_rows(const std::vector<double>& rows, int32_t n_eq, int32_t w)
{
    std::vector<double> band(rows.size(), 0.0);
    for (int32_t r = 0; r < n_eq; ++r)
        for (int32_t o = 0; o < w; ++o)
            band[static_cast<std::size_t>(band_entry(r, o, n_eq, w))] = rows[static_cast<std::size_t>(r) * w + o];
    return band;
}

// The row-major picture of the module's band of n_eq rows and w positions.
inline std::vector<double> to_rows(const std::vector<double>& band, int32_t n_eq, int32_t w)
{
    std::vector<double> rows(band.size(), 0.0);
    for (int32_t r = 0; r < n_eq; ++r)
        for (int32_t o = 0; o < w; ++o)
            rows[static_cast<std::size_t>(r) * w + o] = band[static_cast<std::size_t>(band_entry(r, o, n_eq, w))];
    return rows;
}

}  // namespace band_layout
