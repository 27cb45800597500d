// The MEX host: the call protocol over the host's extension interface
// (documented C MEX API only), as used by MATLAB, by Octave's MEX layer and
// by the module's own mx layer for tests and fuzzing.
#pragma once

#include "host/mex/mex_api.h"
#include "host/host_call.h"

// The description of one MEX input.
host_input mex_input(const mxArray* input);

// The descriptions of all nrhs inputs, in call memory (mxFree when done).
host_input* mex_inputs(int nrhs, const mxArray* prhs[]);

// The MEX operations: mxCalloc, mxFree, mexErrMsgIdAndTxt, mexWarnMsgIdAndTxt.
const host_api& mex_host();
