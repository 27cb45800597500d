/*
 * Transposes the band within its own block and hands that block to an empty host matrix, setting
 * the dimensions last.
 */
#include "host/mex/band_output.h"

#include "host/output_copy.h"

mxArray* band_output(double* band_matrix, int32_t n_eq, int32_t band_width)
{
    // An empty band keeps its shape, such as 0 x 5.
    if (static_cast<int64_t>(n_eq) * band_width == 0)
        return mxCreateDoubleMatrix(static_cast<mwSize>(n_eq), static_cast<mwSize>(band_width), mxREAL);
    double* scratch = static_cast<double*>(mxCalloc(band_transpose_scratch(n_eq, band_width), 8));
    // Rows (a b), (c d), (e f) become a c e b d f.
    transpose_band_in_place(band_matrix, n_eq, band_width, scratch);
    mxFree(scratch);
    mxArray* output = mxCreateDoubleMatrix(0, 0, mxREAL);
    mxFree(mxGetPr(output));  // mxSetPr does not release the empty array's own data
    mxSetPr(output, band_matrix);
    mxSetM(output, static_cast<mwSize>(n_eq));
    mxSetN(output, static_cast<mwSize>(band_width));
    return output;
}
