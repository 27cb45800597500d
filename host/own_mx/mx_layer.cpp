/*
 * Implements the matrix, memory and error calls of a MEX host on the C heap, so that a mexFunction
 * can be driven from an ordinary program. mx_run_entry frames a call: it runs the entry, turns a
 * thrown error_exit or interrupt_exit into an mx_result, then frees what is left in call_blocks. A
 * block enters that set in mxCalloc or mxMalloc and leaves it through mxFree or a setter that
 * hands it to an array. Arrays themselves are not in the set and last until mx_destroy. The set,
 * the warnings and the interrupt counter are process-wide, so runs must not overlap.
 */
#include "host/own_mx/mx_layer.h"

#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <cstdint>
#include <set>
#include <vector>

// Owns data, ir, jc and the arrays in fields; mx_destroy passes the first three to std::free, so
// they must come from the malloc family.
struct mxArray {
    mxClassID cls;
    mwSize m, n;
    bool complex, sparse;
    void* data;
    mwIndex* ir = nullptr;  // sparse: row indices and column starts
    mwIndex* jc = nullptr;
    mwSize nzmax = 0;
    std::vector<std::string> field_names;  // a struct: its fields
    std::vector<mxArray*> fields;          // element-major: element i's field k at i*nfields + k
    std::vector<mwSize> dims;  // m, n, or all dimensions after mxSetDimensions
};

namespace {

// Thrown by the mexErrMsg functions to unwind out of the entry point. It does not derive from
// std::exception, so a handler for that type in the entry lets it through.
struct error_exit {
    std::string id, text;
};

struct interrupt_exit {};

// Asks left before an interrupt is reported; 0 means pending, negative means none is due.
long interrupt_polls = -1;

// The blocks that mx_run_entry must free when the call ends. A pointer an array owns must not stay
// here, or it would be freed twice.
std::set<void*>& call_blocks()
{
    static std::set<void*> blocks;
    return blocks;
}

std::size_t class_size(mxClassID cls)
{
    switch (cls) {
    case mxLOGICAL_CLASS: case mxINT8_CLASS: case mxUINT8_CLASS: return 1;
    case mxCHAR_CLASS: case mxINT16_CLASS: case mxUINT16_CLASS: return 2;
    case mxSINGLE_CLASS: case mxINT32_CLASS: case mxUINT32_CLASS: return 4;
    case mxDOUBLE_CLASS: case mxINT64_CLASS: case mxUINT64_CLASS: return 8;
    // Struct, cell and the other classes without plain values count as 0 bytes, which mxGetScalar
    // also uses to recognise them.
    default: return 0;
    }
}

double value_as_double(const mxArray* a, std::size_t k)
{
    const void* d = a->data;
    switch (a->cls) {
    case mxDOUBLE_CLASS: return static_cast<const double*>(d)[k];
    case mxSINGLE_CLASS: return static_cast<const float*>(d)[k];
    case mxLOGICAL_CLASS: return static_cast<const bool*>(d)[k] ? 1.0 : 0.0;
    case mxINT8_CLASS: return static_cast<const int8_t*>(d)[k];
    case mxUINT8_CLASS: return static_cast<const uint8_t*>(d)[k];
    case mxINT16_CLASS: return static_cast<const int16_t*>(d)[k];
    case mxUINT16_CLASS: return static_cast<const uint16_t*>(d)[k];
    case mxINT32_CLASS: return static_cast<const int32_t*>(d)[k];
    case mxUINT32_CLASS: return static_cast<const uint32_t*>(d)[k];
    // 64-bit integers beyond 2^53 in magnitude may be rounded here.
    case mxINT64_CLASS: return static_cast<double>(static_cast<const int64_t*>(d)[k]);
    case mxUINT64_CLASS: return static_cast<double>(static_cast<const uint64_t*>(d)[k]);
    case mxCHAR_CLASS: return static_cast<const uint16_t*>(d)[k];
    default: return 0.0;
    }
}

}  // namespace

mwSize mxGetM(const mxArray* a) { return a->m; }
mwSize mxGetN(const mxArray* a) { return a->n; }
double* mxGetPr(const mxArray* a) { return static_cast<double*>(a->data); }
void* mxGetData(const mxArray* a) { return a->data; }
// Resets dims to two entries, dropping any further dimensions; the values are neither resized nor
// moved.
void mxSetM(mxArray* a, mwSize m) { a->m = m; a->dims = {a->m, a->n}; }
void mxSetN(mxArray* a, mwSize n) { a->n = n; a->dims = {a->m, a->n}; }

int mxSetDimensions(mxArray* a, const mwSize* dims, mwSize ndim)
{
    a->dims.assign(dims, dims + ndim);
    a->m = ndim > 0 ? dims[0] : 0;
    // Folds the trailing dimensions into n: 2 x 3 x 4 gives m = 2 and n = 12, while dims keeps all
    // three.
    a->n = 1;
    for (mwSize k = 1; k < ndim; ++k) a->n *= dims[k];
    return 0;
}

mwSize mxGetNumberOfDimensions(const mxArray* a) { return a->dims.size(); }
const mwSize* mxGetDimensions(const mxArray* a) { return a->dims.data(); }

// Like the host's: the array takes pr over; its former data are not
// released (the caller releases them with mxFree first).
void mxSetPr(mxArray* a, double* pr)
{
    // From here mx_destroy releases the block, so the end of the call must leave it alone.
    call_blocks().erase(pr);
    a->data = pr;
}
mxClassID mxGetClassID(const mxArray* a) { return a->cls; }

mxArray* mxCreateSparse(mwSize m, mwSize n, mwSize nzmax, mxComplexity complexity)
{
    // At least one entry, so that a null from calloc can only mean failure.
    const mwSize room = nzmax > 0 ? nzmax : 1;
    mxArray* a = mx_create(mxDOUBLE_CLASS, 0, 0, complexity == mxCOMPLEX, true);
    // mx_create allocates a placeholder even for 0 x 0; it goes before the real value array
    // replaces it.
    std::free(a->data);
    a->m = m;
    a->n = n;
    a->nzmax = room;
    a->data = std::calloc(room, sizeof(double));
    a->ir = static_cast<mwIndex*>(std::calloc(room, sizeof(mwIndex)));
    // One more than the columns: column j spans jc[j] to jc[j+1], so even n = 0 needs one entry.
    a->jc = static_cast<mwIndex*>(std::calloc(n + 1, sizeof(mwIndex)));
    if (a->data == nullptr || a->ir == nullptr || a->jc == nullptr) {
        // Must come before the error exit, which throws and would leave the partly built array
        // behind; the null members are harmless to std::free.
        mx_destroy(a);
        mexErrMsgTxt("Out of memory in mxCreateSparse.");  // the host's own exit
    }
    // As in the host, the arrays are call memory until an array owns them.
    return a;
}

mwIndex* mxGetIr(const mxArray* a) { return a->ir; }
mwIndex* mxGetJc(const mxArray* a) { return a->jc; }
mwSize mxGetNzmax(const mxArray* a) { return a->nzmax; }
void mxSetNzmax(mxArray* a, mwSize nzmax) { a->nzmax = nzmax; }

void mxSetIr(mxArray* a, mwIndex* ir)
{
    call_blocks().erase(ir);
    a->ir = ir;
}

void mxSetJc(mxArray* a, mwIndex* jc)
{
    call_blocks().erase(jc);
    a->jc = jc;
}
bool mxIsComplex(const mxArray* a) { return a->complex; }
bool mxIsSparse(const mxArray* a) { return a->sparse; }
bool mxIsLogical(const mxArray* a) { return a->cls == mxLOGICAL_CLASS; }

bool mxIsNumeric(const mxArray* a)
{
    // The range test relies on the enum listing the eight integer classes without a gap, from
    // mxINT8_CLASS to mxUINT64_CLASS.
    return a->cls == mxDOUBLE_CLASS || a->cls == mxSINGLE_CLASS || (a->cls >= mxINT8_CLASS && a->cls <= mxUINT64_CLASS);
}

double mxGetScalar(const mxArray* a)
{
    if (a->m == 0 || a->n == 0 || class_size(a->cls) == 0) return 0.0;
    return value_as_double(a, 0);
}

void* mxCalloc(mwSize count, mwSize size)
{
    void* p = std::calloc(count > 0 ? count : 1, size > 0 ? size : 1);
    if (p == nullptr) mexErrMsgTxt("Out of memory in mxCalloc.");  // the host's own exit
    call_blocks().insert(p);
    return p;
}

void* mxMalloc(mwSize bytes)
{
    void* p = std::malloc(bytes > 0 ? bytes : 1);
    if (p == nullptr) mexErrMsgTxt("Out of memory in mxMalloc.");  // the host's own exit
    call_blocks().insert(p);
    return p;
}

void mxFree(void* pointer)
{
    if (pointer == nullptr) return;
    // Also accepts an array's own data, which is not in the set: the erase then does nothing and
    // the block is still freed.
    call_blocks().erase(pointer);
    std::free(pointer);
}

mxArray* mxCreateDoubleMatrix(mwSize m, mwSize n, mxComplexity complexity)
{
    mxArray* a = mx_create(mxDOUBLE_CLASS, m, n, complexity == mxCOMPLEX, false);
    if (a->data == nullptr) {
        mx_destroy(a);
        mexErrMsgTxt("Out of memory in mxCreateDoubleMatrix.");  // the host's own exit
    }
    return a;
}

void mexErrMsgTxt(const char* text)
{
    throw error_exit{"", text};
}

namespace {

std::string formatted(const char* format, va_list args)
{
    // Longer texts are cut to 4095 characters plus the terminator.
    char text[4096];
    std::vsnprintf(text, sizeof text, format, args);
    return text;
}

std::vector<mx_warning>& call_warnings()
{
    static std::vector<mx_warning> warnings;
    return warnings;
}

}  // namespace

void mexErrMsgIdAndTxt(const char* id, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    // Formatted into a string of its own before va_end and the throw, so the message outlives the
    // caller's arguments.
    std::string text = formatted(format, args);
    va_end(args);
    throw error_exit{id, text};
}

void mexWarnMsgIdAndTxt(const char* id, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    call_warnings().push_back({id, formatted(format, args)});
    va_end(args);
}

mxArray* mx_create(mxClassID cls, mwSize m, mwSize n, bool complex, bool sparse)
{
    // The values follow the member order of mxArray; a new member must be given its place here
    // too.
    mxArray* a = new mxArray{cls, m, n, complex, sparse, nullptr, nullptr, nullptr, 0, {}, {}, {m, n}};
    const std::size_t bytes = m * n * class_size(cls);
    // A failed allocation leaves data null, which mxCreateDoubleMatrix tests for.
    a->data = std::calloc(bytes > 0 ? bytes : 1, 1);
    return a;
}

mxArray* mx_double(mwSize m, mwSize n, const double* column_major)
{
    mxArray* a = mx_create(mxDOUBLE_CLASS, m, n);
    if (m * n > 0) std::memcpy(a->data, column_major, m * n * sizeof(double));
    return a;
}

mxArray* mxCreateStructMatrix(mwSize m, mwSize n, int nfields, const char** fieldnames)
{
    mxArray* a = mx_create(mxSTRUCT_CLASS, m, n);
    for (int k = 0; k < nfields; ++k) a->field_names.push_back(fieldnames[k]);
    a->fields.assign(static_cast<std::size_t>(nfields) * m * n, nullptr);
    return a;
}

void mxSetFieldByNumber(mxArray* a, mwSize index, int field, mxArray* value)
{
    // With 3 fields, field 1 of element 2 lies at 2*3 + 1 = 7. The array now owns value, since
    // mx_destroy descends into it.
    a->fields[index * a->field_names.size() + static_cast<std::size_t>(field)] = value;
}

mxArray* mxCreateString(const char* text)
{
    const mwSize n = std::strlen(text);
    mxArray* a = mx_create(mxCHAR_CLASS, 1, n);
    // Going through unsigned char keeps bytes above 127 positive: 0xE9 becomes 233 rather than a
    // sign-extended 65513.
    for (mwSize k = 0; k < n; ++k) static_cast<uint16_t*>(a->data)[k] = static_cast<unsigned char>(text[k]);
    return a;
}

bool mxIsStruct(const mxArray* a)
{
    return a->cls == mxSTRUCT_CLASS;
}

int mxGetNumberOfFields(const mxArray* a)
{
    return static_cast<int>(a->field_names.size());
}

const char* mxGetFieldNameByNumber(const mxArray* a, int field)
{
    return a->field_names[static_cast<std::size_t>(field)].c_str();
}

mxArray* mxGetFieldByNumber(const mxArray* a, mwSize index, int field)
{
    return a->fields[index * a->field_names.size() + static_cast<std::size_t>(field)];
}

mxArray* mx_field(const mxArray* a, const char* name)
{
    // The first element's fields occupy the first positions, so k serves as both name index and
    // field index.
    for (std::size_t k = 0; k < a->field_names.size(); ++k)
        if (a->field_names[k] == name) return a->fields[k];
    return nullptr;
}

void mx_destroy(mxArray* a)
{
    if (a == nullptr) return;
    // Recurses through nested structs; fields never set are null and return at once.
    for (mxArray* f : a->fields) mx_destroy(f);
    std::free(a->data);
    std::free(a->ir);
    std::free(a->jc);
    delete a;
}

mx_result mx_run(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    return mx_run_entry(mexFunction, nlhs, plhs, nrhs, prhs);
}

mx_result mx_run_entry(mex_entry entry, int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    mx_result result;
    call_warnings().clear();
    try {
        entry(nlhs, plhs, nrhs, prhs);
    } catch (const error_exit& exit) {
        result.failed = true;
        result.id = exit.id;
        result.message = exit.text;
    } catch (const interrupt_exit&) {
        result.failed = true;
        result.interrupted = true;
        result.id = "interrupt";
    }
    // An interrupt setting lasts for one run, whether or not it was reached.
    interrupt_polls = -1;
    result.warnings = call_warnings();
    call_warnings().clear();
    // Runs after normal and error exits alike, and also takes blocks obtained before the call
    // began.
    for (void* p : call_blocks()) std::free(p);
    call_blocks().clear();
    return result;
}




void mx_interrupt_after(long polls)
{
    interrupt_polls = polls;
}

bool mx_interrupt_pending()
{
    // After mx_interrupt_after(2), two asks return false as the counter goes 2, 1, 0; the third
    // and later ones return true.
    if (interrupt_polls < 0) return false;
    if (interrupt_polls == 0) return true;
    --interrupt_polls;
    return false;
}

void mx_raise_interrupt()
{
    throw interrupt_exit{};
}

std::size_t mx_live_blocks()
{
    // During a call this counts the blocks neither freed nor handed to an array, so a test can see
    // what the entry still holds.
    return call_blocks().size();
}
