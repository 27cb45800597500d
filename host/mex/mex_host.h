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

// The whole MEX gateway of an entry point: the inputs described, one run of
// its protocol, the outputs handed back in their own memory (no copy).
void mex_gateway(call_protocol run, int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

// Defines the mexFunction of a MEX file whose entry point is run.
#define MEKOLIT_MEX_ENTRY(run)                                                                   \
    extern "C" void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])     \
    {                                                                                           \
        mex_gateway(run, nlhs, plhs, nrhs, prhs);                                               \
    }
