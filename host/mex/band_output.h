#pragma once

#include <cstdint>

#include "host/mex/mex_api.h"

// The band output: a new real n_eq x band_width matrix whose values are those
// of the row-major band_matrix, column-major. band_matrix must come from
// mxCalloc; it is rearranged in place and becomes the output's memory, so no
// second band-sized array is made. The caller must not use band_matrix
// afterwards.
mxArray* band_output(double* band_matrix, int32_t n_eq, int32_t band_width);
