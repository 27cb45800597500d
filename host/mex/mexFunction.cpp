// The MEX gateway: the inputs described, one run of the call protocol, the
// three outputs handed back (the band in its own memory, no copy).
#include "host/mex/band_output.h"
#include "host/mex/mex_api.h"
#include "host/host_call.h"
#include "host/mex/mex_host.h"

extern "C" void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    const host_api& host = mex_host();
    host_input* inputs = mex_inputs(nrhs, prhs);
    call_outputs out;
    run_call(host, nlhs, nrhs, inputs, &out);
    host.release(inputs);

    plhs[0] = mxCreateDoubleMatrix(1, 1, mxREAL);
    mxGetPr(plhs[0])[0] = static_cast<double>(out.status);
    plhs[1] = band_output(out.band, out.n_eq, out.band_width);  // the band's own memory, column-major
    plhs[2] = mxCreateDoubleMatrix(static_cast<mwSize>(out.n_eq), 1, mxREAL);
    double* load_output = mxGetPr(plhs[2]);
    for (int32_t i = 0; i < out.n_eq; ++i) load_output[i] = out.load[i];
    mxFree(out.load);
}
