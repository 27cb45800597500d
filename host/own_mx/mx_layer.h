// A small stand-in for the host's extension interface, for driving
// mexFunction from tests and fuzzers: sizes, values of every numeric class in
// column-major order, zero-filled call memory, new matrices, and an error exit
// that does not return (it throws; mx_run catches it like the host).
#pragma once

#include <cstddef>
#include <string>
#include <vector>

typedef std::size_t mwSize;
typedef std::size_t mwIndex;

enum mxClassID {
    mxUNKNOWN_CLASS,
    mxCELL_CLASS,
    mxSTRUCT_CLASS,
    mxLOGICAL_CLASS,
    mxCHAR_CLASS,
    mxVOID_CLASS,
    mxDOUBLE_CLASS,
    mxSINGLE_CLASS,
    mxINT8_CLASS,
    mxUINT8_CLASS,
    mxINT16_CLASS,
    mxUINT16_CLASS,
    mxINT32_CLASS,
    mxUINT32_CLASS,
    mxINT64_CLASS,
    mxUINT64_CLASS,
    mxFUNCTION_CLASS
};

enum mxComplexity { mxREAL = 0, mxCOMPLEX };

struct mxArray;

// --- what the module uses -------------------------------------------------
mwSize mxGetM(const mxArray* a);
mwSize mxGetN(const mxArray* a);
double mxGetScalar(const mxArray* a);  // first value as a double, 0 when empty
double* mxGetPr(const mxArray* a);     // real part, column-major
void* mxGetData(const mxArray* a);
mxClassID mxGetClassID(const mxArray* a);
bool mxIsComplex(const mxArray* a);
bool mxIsSparse(const mxArray* a);
bool mxIsNumeric(const mxArray* a);
bool mxIsLogical(const mxArray* a);
void* mxCalloc(mwSize count, mwSize size);  // released when the call ends
void* mxMalloc(mwSize bytes);               // as mxCalloc, values not set
void mxFree(void* pointer);
mxArray* mxCreateDoubleMatrix(mwSize m, mwSize n, mxComplexity complexity);
// Hands call memory from mxCalloc to the array as its values (it then
// belongs to the array and outlives the call). As in the host, the previous
// values are not released: mxFree(mxGetPr(a)) first. mxSetM and mxSetN set
// the sizes only.
void mxSetPr(mxArray* a, double* pr);
void mxSetM(mxArray* a, mwSize m);
void mxSetN(mxArray* a, mwSize n);
// A real sparse m x n matrix with room for nzmax entries: values (mxGetPr),
// row indices (mxGetIr, nzmax) and column starts (mxGetJc, n+1), all zero.
// mxSetIr and mxSetJc hand call memory over like mxSetPr; mxSetNzmax sets
// the room only.
mxArray* mxCreateSparse(mwSize m, mwSize n, mwSize nzmax, mxComplexity complexity);
mwIndex* mxGetIr(const mxArray* a);
mwIndex* mxGetJc(const mxArray* a);
mwSize mxGetNzmax(const mxArray* a);
void mxSetIr(mxArray* a, mwIndex* ir);
void mxSetJc(mxArray* a, mwIndex* jc);
void mxSetNzmax(mxArray* a, mwSize nzmax);
// All dimensions at once (ndim >= 2); mxGetN then gives the product of the
// trailing ones, as the host does.
int mxSetDimensions(mxArray* a, const mwSize* dims, mwSize ndim);
mwSize mxGetNumberOfDimensions(const mxArray* a);
const mwSize* mxGetDimensions(const mxArray* a);
// An m x n struct array of the named fields, each empty until set; it owns
// them. Element index (0-based, column-major) holds its own fields.
mxArray* mxCreateStructMatrix(mwSize m, mwSize n, int nfields, const char** fieldnames);
void mxSetFieldByNumber(mxArray* a, mwSize index, int field, mxArray* value);
bool mxIsStruct(const mxArray* a);
int mxGetNumberOfFields(const mxArray* a);
const char* mxGetFieldNameByNumber(const mxArray* a, int field);
mxArray* mxGetFieldByNumber(const mxArray* a, mwSize index, int field);  // null when not set
mxArray* mxCreateString(const char* text);  // a 1 x n char row of the Latin-1 text
[[noreturn]] void mexErrMsgTxt(const char* text);
[[noreturn]] void mexErrMsgIdAndTxt(const char* id, const char* format, ...);
void mexWarnMsgIdAndTxt(const char* id, const char* format, ...);  // recorded for mx_run

extern "C" void mexFunction(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

// --- what tests use -------------------------------------------------------
// A new m x n array of the class, zero-filled. complex and sparse only set the
// flags the module asks about.
mxArray* mx_create(mxClassID cls, mwSize m, mwSize n, bool complex = false, bool sparse = false);
// A double matrix from values in column-major order.
mxArray* mx_double(mwSize m, mwSize n, const double* column_major);
void mx_destroy(mxArray* a);  // with its fields
// The field of a struct (its first element) by name, or null.
mxArray* mx_field(const mxArray* a, const char* name);

struct mx_warning {
    std::string id, text;
};

struct mx_result {
    bool failed = false;   // the call ended through the error exit
    bool interrupted = false;  // the call ended through mx_raise_interrupt
    std::string id;        // its identifier (empty from mexErrMsgTxt)
    std::string message;   // its text
    std::vector<mx_warning> warnings;  // in the order they were raised
};

// Calls mexFunction as the host does: catches the error exit and releases
// all call memory that was not freed. Outputs belong to the caller.
mx_result mx_run(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

// mx_run for another entry point than mexFunction (a gateway of its own).
using mex_entry = void (*)(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);
mx_result mx_run_entry(mex_entry entry, int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[]);

// A stand-in for a host's interrupt (the MEX API has none): after polls
// more asks of mx_interrupt_pending (0: at the first) it reports an
// interrupt until the call ends; negative: never (the default).
void mx_interrupt_after(long polls);
bool mx_interrupt_pending();
// Ends the call as interrupted: mx_result's interrupted, id "interrupt".
[[noreturn]] void mx_raise_interrupt();

// Call-memory blocks alive right now (0 between calls).
std::size_t mx_live_blocks();
