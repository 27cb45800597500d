// Fuzz target of the solver oct-files mekolit_solve_band and
// mekolit_solve_chol (solve/oct/), compiled in and called inside an
// embedded Octave interpreter: decodes the bytes into one call (the format
// of fuzz/call_codec.h), turns each input into an Octave value of its class
// and calls both solvers with the inputs and the requested output count.
// Every call must end with an error (one without a mekolit: identifier is
// printed once per text) or with its outputs: u with the rows and columns of f, status 0 or 1 (2 for
// a sparse matrix that is not symmetric), u finite when status is 1 and the
// matrix finite. A third input is taken at most 50 (n_iter: mekolit_solve
// asks for a few steps). Sanitizers catch the rest.
#include <cstdint>
#include <vector>

#include "fuzz/call_codec.h"
#include "fuzz/solve_call.h"

namespace {

solve_call::input plain(const call_codec::input& x)
{
    solve_call::input y;
    switch (x.cls) {
    case mxSINGLE_CLASS: y.cls = solve_call::k_single; break;
    case mxLOGICAL_CLASS: y.cls = solve_call::k_logical; break;
    case mxINT8_CLASS: y.cls = solve_call::k_int8; break;
    case mxUINT8_CLASS: y.cls = solve_call::k_uint8; break;
    case mxINT16_CLASS: y.cls = solve_call::k_int16; break;
    case mxUINT16_CLASS: y.cls = solve_call::k_uint16; break;
    case mxINT32_CLASS: y.cls = solve_call::k_int32; break;
    case mxUINT32_CLASS: y.cls = solve_call::k_uint32; break;
    case mxINT64_CLASS: y.cls = solve_call::k_int64; break;
    case mxUINT64_CLASS: y.cls = solve_call::k_uint64; break;
    case mxCHAR_CLASS: y.cls = solve_call::k_char; break;
    case mxCELL_CLASS: y.cls = solve_call::k_cell; break;
    case mxSTRUCT_CLASS: y.cls = solve_call::k_struct; break;
    case mxFUNCTION_CLASS: y.cls = solve_call::k_function; break;
    default: y.cls = solve_call::k_double; break;
    }
    y.complex = x.complex;
    y.sparse = x.sparse;
    y.m = x.m;
    y.n = x.n;
    y.values = x.values;
    for (const call_codec::field& f : x.fields) y.fields.push_back(solve_call::field{f.name, plain(f.value)});
    return y;
}

// An input, or a field of one, whose sides go beyond what the codec
// writes out (an empty matrix of billions of columns).
bool too_large(const call_codec::input& x)
{
    if (x.m > call_codec::max_values || x.n > call_codec::max_values) return true;
    for (const call_codec::field& f : x.fields)
        if (too_large(f.value)) return true;
    return false;
}

}  // namespace

extern "C" const char* __asan_default_options()
{
    // Octave keeps what it allocates at start for the life of the process.
    return "detect_leaks=0:allocator_may_return_null=1:max_allocation_size_mb=64";
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    call_codec::call c = call_codec::decode(data, size);
    // a side beyond 4096 (an empty matrix of billions of columns) costs
    // Octave the memory of its column starts before any solver sees it
    for (const call_codec::input& x : c.inputs)
        if (too_large(x)) return 0;
    if (c.inputs.size() >= 3 && c.inputs[2].cls == mxDOUBLE_CLASS)
        for (double& v : c.inputs[2].values)
            if (!(v <= 50.0)) v = 50.0;
    std::vector<solve_call::input> inputs;
    for (const call_codec::input& x : c.inputs) inputs.push_back(plain(x));
    solve_call::run_solvers(inputs, c.nlhs == 3 ? 4 : c.nlhs);
    return 0;
}
