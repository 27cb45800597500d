// Values of one input as doubles, whatever its numeric class.
#pragma once

#include <cstdint>

#include "host/host_call.h"

struct input_view {
    int64_t rows;
    int64_t cols;
    const double* values;  // rows*cols doubles, column-major
    double* copy;          // the converted copy, when the input is not double
};

// Refuses an input that is complex, sparse or not numeric (logical counts as
// numeric) with its 1-based position; logical, single and integer inputs are
// converted to the doubles they denote.
input_view open_input(const host_api& host, const host_input& input, int position);

// Releases the converted copy, if any.
void close_input(const host_api& host, input_view& view);
