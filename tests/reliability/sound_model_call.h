// The inputs of a sound model as the matrices of a test call.
#pragma once

#include <vector>

#include "tests/reliability/sound_models.h"
#include "tests/support/call.h"

// One double matrix per input, same size and column-major values.
inline std::vector<matrix> to_call(const std::vector<sound_models::dense>& in)
{
    std::vector<matrix> out;
    for (const sound_models::dense& d : in) {
        matrix x = matrix::zeros(d.m, d.n);
        x.values = d.v;
        out.push_back(x);
    }
    return out;
}
