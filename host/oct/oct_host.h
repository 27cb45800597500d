// The oct-file host: the call protocol over Octave's own C++ API
// (octave_value, Array<double>, error_with_id), for Octave only. Beside the
// MEX host (host/mex/), which MATLAB uses; in Octave the oct-file of an
// entry point is preferred to its MEX file of the same name.
//
// Call memory (host_api obtain) comes from operator new, large blocks zeroed
// by zero_fresh_block, and is tracked per call: when the call ends with an
// error (error_with_id throws), every block still held is released. The
// outputs are handed to Octave as arrays that adopt that memory (no copy);
// the band is rearranged in place into the output's column-major layout.
#pragma once

#include <octave/oct.h>

#include "host/host_call.h"

// The whole oct-file gateway of an entry point: the inputs described, one
// run of its protocol, the outputs handed back in their own memory. name is
// the function's name, put before every error and warning text ("name: "),
// as Octave's MEX layer does for a MEX file.
octave_value_list oct_gateway(call_protocol run, const char* name, const octave_value_list& args, int nargout);

// The function object Octave installs for an entry point of the oct-file
// shl; its help text is that of name.m in the oct-file's own folder (as
// Octave gives a MEX file the help of the .m file beside it), empty when
// there is none.
octave_function* oct_function(octave_builtin::fcn body, const char* name, const octave::dynamic_library& shl,
                              bool relative);

// Defines the Octave function name of an oct-file whose entry point is run
// (what DEFUN_DLD defines, with the help text taken from name.m).
#define MEKOLIT_OCT_ENTRY(name, run)                                                                  \
    static octave_value_list F##name(const octave_value_list& args, int nargout)                     \
    {                                                                                                \
        return oct_gateway(run, #name, args, nargout);                                               \
    }                                                                                                \
    extern "C" OCTAVE_EXPORT octave_function* G##name(const octave::dynamic_library& shl, bool relative) \
    {                                                                                                \
        return oct_function(F##name, #name, shl, relative);                                          \
    }
