// One decoded call for the solver fuzz target, in terms that need neither
// the own mx layer nor Octave's headers (whose mx types differ): the
// decoding side (solve_fuzz.cpp) fills it, the Octave side
// (solve_octave_call.cpp) turns it into Octave values and calls the solvers.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace solve_call {

enum kind { k_double, k_single, k_logical, k_int8, k_uint8, k_int16, k_uint16, k_int32, k_uint32, k_int64,
            k_uint64, k_char, k_cell, k_struct, k_function };

struct field;

struct input {
    kind cls = k_double;
    bool complex = false, sparse = false;
    std::size_t m = 0, n = 0;
    std::vector<double> values;  // column-major
    std::vector<field> fields;   // a struct's
};

struct field {
    std::string name;
    input value;
};

// Calls mekolit_solve_band and mekolit_solve_chol with the inputs and
// nargout outputs and checks how each ends (solve_octave_call.cpp); aborts
// on a finding.
void run_solvers(const std::vector<input>& inputs, int nargout);

}  // namespace solve_call
