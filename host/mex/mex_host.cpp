#include "host/mex/mex_host.h"

#include <cstdlib>
#include <new>

#include "host/call_scope.h"
#include "host/refuse.h"
#include "model/call_interrupt.h"
#include "model/fresh_block.h"

namespace {

input_class class_of(const mxArray* input)
{
    if (mxIsLogical(input)) return class_logical;
    if (!mxIsNumeric(input)) return class_other;
    switch (mxGetClassID(input)) {
    case mxDOUBLE_CLASS: return class_double;
    case mxSINGLE_CLASS: return class_single;
    case mxINT8_CLASS: return class_int8;
    case mxUINT8_CLASS: return class_uint8;
    case mxINT16_CLASS: return class_int16;
    case mxUINT16_CLASS: return class_uint16;
    case mxINT32_CLASS: return class_int32;
    case mxUINT32_CLASS: return class_uint32;
    case mxINT64_CLASS: return class_int64;
    case mxUINT64_CLASS: return class_uint64;
    default: return class_other;
    }
}

}  // namespace

extern const host_api mex_api;

namespace {

// Whether bytes can be had at all: the host's allocation ends the call
// itself when it fails (with its own message, past the module), so the
// module first asks the C library for the same size; a failure there ends
// the call with mekolit:memory, the store and all released.
void make_sure_of(std::size_t bytes)
{
    void* probe = std::malloc(bytes > 0 ? bytes : 1);
    if (probe == nullptr) refuse(mex_api, msg::out_of_memory);
    std::free(probe);
}

// A large block (the band) comes from mxMalloc, untouched, and is zeroed by
// zero_fresh_block (huge pages, several threads) instead of mxCalloc's own
// single-threaded zeroing; it is adopted by mxSetPr all the same.
void* obtain(std::size_t count, std::size_t size)
{
    const std::size_t bytes = count * size;
    if (count != 0 && bytes / count != size) refuse(mex_api, msg::out_of_memory);
    make_sure_of(bytes);
    if (bytes < fresh_block_threshold) return mxCalloc(static_cast<mwSize>(count), static_cast<mwSize>(size));
    void* block = mxMalloc(static_cast<mwSize>(bytes));
    zero_fresh_block(block, bytes);
    return block;
}

void release(void* block)
{
    mxFree(block);
}

void error_exit(const char* id, const char* text)
{
    mexErrMsgIdAndTxt(id, "%s", text);
}

void warning(const char* id, const char* text)
{
    mexWarnMsgIdAndTxt(id, "%s", text);
}

#ifdef MEKOLIT_OWN_MX
// The own mx layer's stand-in for an interrupt, for the tests.
bool interrupt_pending()
{
    return mx_interrupt_pending();
}

[[noreturn]] void interrupt()
{
    mx_raise_interrupt();
}
#endif

}  // namespace

// The MEX API documents no way to see an interrupt (Ctrl-C): a MEX file
// runs to its end, and the host handles the interrupt afterwards.
#ifdef MEKOLIT_OWN_MX
const host_api mex_api = {obtain, release, error_exit, warning, interrupt_pending, interrupt};
#else
const host_api mex_api = {obtain, release, error_exit, warning, nullptr, nullptr};
#endif

host_input mex_input(const mxArray* input)
{
    const input_class cls = class_of(input);
    const bool complex = mxIsComplex(input);
    const bool sparse = mxIsSparse(input);
    // Values are read only from a real, full numeric input.
    const void* data = cls != class_other && !complex && !sparse ? mxGetData(input) : nullptr;
    host_input in = {static_cast<int64_t>(mxGetM(input)), static_cast<int64_t>(mxGetN(input)), cls, complex, sparse,
                     data};
    // A 1 x 1 struct: its fields, in call memory (released with the call).
    if (mxIsStruct(input)) {
        in.is_struct = true;
        const int count = mxGetNumberOfFields(input);
        if (mxGetM(input) * mxGetN(input) == 1 && count > 0) {
            const char** names = static_cast<const char**>(obtain(static_cast<std::size_t>(count), sizeof(char*)));
            host_input* fields = static_cast<host_input*>(obtain(static_cast<std::size_t>(count), sizeof(host_input)));
            for (int k = 0; k < count; ++k) {
                names[k] = mxGetFieldNameByNumber(input, k);
                const mxArray* value = mxGetFieldByNumber(input, 0, k);
                fields[k] = value != nullptr ? mex_input(value) : host_input{0, 0, class_double, false, false, nullptr};
            }
            in.n_fields = count;
            in.field_name = names;
            in.field = fields;
        }
    }
    return in;
}

host_input* mex_inputs(int nrhs, const mxArray* prhs[])
{
    host_input* inputs = static_cast<host_input*>(obtain(nrhs > 0 ? static_cast<std::size_t>(nrhs) : 1,
                                                         sizeof(host_input)));
    for (int p = 0; p < nrhs; ++p) inputs[p] = mex_input(prhs[p]);
    return inputs;
}

const host_api& mex_host()
{
    return mex_api;
}

namespace {

// A real double array of rows x cols x pages that takes values (call
// memory) as its own; pages 1 gives a matrix.
mxArray* adopted(double* values, int64_t rows, int64_t cols, int64_t pages)
{
    mxArray* output = mxCreateDoubleMatrix(0, 0, mxREAL);
    mxFree(mxGetPr(output));  // mxSetPr does not release the empty array's own data
    mxSetPr(output, values);
    if (pages == 1) {
        mxSetM(output, static_cast<mwSize>(rows));
        mxSetN(output, static_cast<mwSize>(cols));
    } else {
        const mwSize dims[3] = {static_cast<mwSize>(rows), static_cast<mwSize>(cols), static_cast<mwSize>(pages)};
        mxSetDimensions(output, dims, 3);
    }
    return output;
}

// A real sparse matrix that takes the compressed columns (call memory) as
// its own: the host's index type has the width of ours, and every index is
// at least 0, so the arrays are taken as they are.
static_assert(sizeof(mwIndex) == sizeof(int64_t), "the host's sparse indices are 64 bits wide");
mxArray* adopted_sparse(const output_array& a)
{
    const int64_t stored = a.col_start[a.cols];
    mxArray* output = mxCreateSparse(0, 0, 1, mxREAL);
    // mxSetPr, mxSetIr and mxSetJc do not release the empty array's own data
    mxFree(mxGetPr(output));
    mxFree(mxGetIr(output));
    mxFree(mxGetJc(output));
    mxSetPr(output, a.values);
    mxSetIr(output, reinterpret_cast<mwIndex*>(a.row_index));
    mxSetJc(output, reinterpret_cast<mwIndex*>(a.col_start));
    mxSetM(output, static_cast<mwSize>(a.rows));
    mxSetN(output, static_cast<mwSize>(a.cols));
    mxSetNzmax(output, static_cast<mwSize>(stored > 0 ? stored : 1));
    return output;
}

mxArray* handed_back(const output_array& a)
{
    switch (a.layout) {
    case layout_sparse: return adopted_sparse(a);
    case layout_text: return mxCreateString(a.text[0]);
    case layout_band:  // column-major n_eq x band_width already (band_index.h)
    case layout_dense: break;
    }
    return adopted(a.values, a.rows, a.cols, a.pages);
}

// Record r of the field a of a struct array (call_outputs::records).
mxArray* record_of(const output_array& a, int64_t r)
{
    if (a.layout == layout_text) return mxCreateString(a.text[r]);
    const int64_t n = a.lengths != nullptr ? a.lengths[r] : a.cols;
    mxArray* row = mxCreateDoubleMatrix(1, static_cast<mwSize>(n), mxREAL);
    double* values = mxGetPr(row);
    for (int64_t c = 0; c < n; ++c) values[c] = a.values[r + a.rows * c];
    return row;
}

}  // namespace

void mex_gateway(call_protocol run, int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    const host_api& host = mex_host();
    // However the call ends, the module's memory goes with it: here, and in
    // refuse before every error exit (a host may leave the call without
    // unwinding it).
    struct ending {
        ~ending()
        {
            call_end();
            call_interrupt_end();
        }
    } end_of_call;
    call_interrupt_begin(host.interrupt_pending);
    host_input* inputs = mex_inputs(nrhs, prhs);
    call_outputs out;
    run(host, nlhs, nrhs, inputs, &out);
    host.release(inputs);
    settle_outputs(out);
    stop_if_interrupted(host);
    if (out.as_struct) {
        const char* names[max_outputs];
        for (int k = 0; k < out.count; ++k) names[k] = out.array[k].name;
        if (out.records > 0) {
            plhs[0] = mxCreateStructMatrix(static_cast<mwSize>(out.records), 1, out.count, names);
            for (int64_t r = 0; r < out.records; ++r)
                for (int k = 0; k < out.count; ++k)
                    mxSetFieldByNumber(plhs[0], static_cast<mwSize>(r), k, record_of(out.array[k], r));
            return;
        }
        plhs[0] = mxCreateStructMatrix(1, 1, out.count, names);
        for (int k = 0; k < out.count; ++k) mxSetFieldByNumber(plhs[0], 0, k, handed_back(out.array[k]));
        return;
    }
    for (int k = 0; k < out.count; ++k) plhs[k] = handed_back(out.array[k]);
}
