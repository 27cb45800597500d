/*
 * Turns plain test matrices into host arrays, runs a gateway function on them through the mx
 * layer, and copies the outcome back into plain structs. Each run follows the same order: convert
 * the inputs, call, check for failure, copy the outputs, destroy every host array. The results
 * therefore own their data and stay valid after the host arrays are gone. A separate routine
 * expands a symmetric band into compressed columns, so that band output can be compared with
 * sparse output.
 */
#include "tests/support/call.h"

#include <algorithm>

#include "host/mex/mex_host.h"

#include <cstdint>
#include <cstring>
#include <stdexcept>

#include "host/mex/mex_host.h"

matrix::matrix(std::size_t rows, std::size_t cols, std::initializer_list<double> row_major)
    : m(rows), n(cols), values(rows * cols, 0.0)
{
    std::size_t k = 0;
    for (double v : row_major) {
        // Stopping here drops surplus values and also keeps k % cols from dividing by zero when
        // cols is 0. A short list leaves the remaining entries at zero. In a 2 x 3 matrix, k = 4
        // is row 1, column 1 and lands at index 1*2 + 1 = 3.
        if (k >= rows * cols) break;
        values[(k % cols) * rows + k / cols] = v;
        ++k;
    }
}

matrix matrix::zeros(std::size_t rows, std::size_t cols)
{
    matrix x;
    x.m = rows;
    x.n = cols;
    x.values.assign(rows * cols, 0.0);
    return x;
}

namespace {

// The values must fit T, since an out-of-range double to integer cast is undefined, and data must
// have room for v.size() elements.
template <typename T>
void fill(void* data, const std::vector<double>& v)
{
    T* out = static_cast<T*>(data);
    for (std::size_t k = 0; k < v.size(); ++k) out[k] = static_cast<T>(v[k]);
}

// The caller owns the returned array and has to destroy it.
mxArray* to_host(const matrix& x)
{
    mxArray* a = mx_create(x.cls, x.m, x.n, x.complex, x.sparse);
    void* d = mxGetData(a);
    switch (x.cls) {
    case mxDOUBLE_CLASS: fill<double>(d, x.values); break;
    case mxSINGLE_CLASS: fill<float>(d, x.values); break;
    case mxLOGICAL_CLASS: fill<unsigned char>(d, x.values); break;
    case mxINT8_CLASS: fill<int8_t>(d, x.values); break;
    case mxUINT8_CLASS: fill<uint8_t>(d, x.values); break;
    case mxINT16_CLASS: fill<int16_t>(d, x.values); break;
    case mxUINT16_CLASS: fill<uint16_t>(d, x.values); break;
    case mxINT32_CLASS: fill<int32_t>(d, x.values); break;
    case mxUINT32_CLASS: fill<uint32_t>(d, x.values); break;
    case mxINT64_CLASS: fill<int64_t>(d, x.values); break;
    case mxUINT64_CLASS: fill<uint64_t>(d, x.values); break;
    // The host's characters are 16-bit units, hence not fill<char>.
    case mxCHAR_CLASS: fill<uint16_t>(d, x.values); break;
    default: break;
    }
    return a;
}

// Reads the data as real doubles without checking the class, so it suits only double arrays.
matrix from_host(const mxArray* a)
{
    matrix x = matrix::zeros(mxGetM(a), mxGetN(a));
    if (!x.values.empty()) std::memcpy(x.values.data(), mxGetPr(a), x.values.size() * sizeof(double));
    return x;
}

}  // namespace

namespace {

// Binds the run function to the gateway, giving the plain four-argument signature that
// mx_run_entry takes.
void csc_entry(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    mex_gateway(run_csc_call, nlhs, plhs, nrhs, prhs);
}

sparse_matrix sparse_from_host(const mxArray* a)
{
    sparse_matrix x;
    x.m = mxGetM(a);
    x.n = mxGetN(a);
    // There are n + 1 column starts, and the last one is the number of stored entries.
    x.col_start.assign(mxGetJc(a), mxGetJc(a) + x.n + 1);
    const std::size_t nz = x.col_start.back();
    x.row_index.assign(mxGetIr(a), mxGetIr(a) + nz);
    x.values.assign(mxGetPr(a), mxGetPr(a) + nz);
    return x;
}

}  // namespace

double sparse_matrix::at(std::size_t r, std::size_t c) const
{
    // Scans the whole column, so the row indices need not be sorted; c must be below n.
    for (std::size_t p = col_start[c]; p < col_start[c + 1]; ++p)
        if (row_index[p] == r) return values[p];
    return 0.0;
}

sparse_matrix sparse_of_band(const matrix& band)
{
    const std::size_t n = band.m, w = band.n;
    sparse_matrix x;
    x.m = x.n = n;
    x.col_start.push_back(0);
    for (std::size_t c = 0; c < n; ++c) {
        // rows c-w+1 .. c from the band rows above, c+1 .. c+w-1 from row c
        for (std::size_t r = c + 1 >= w ? c + 1 - w : 0; r < c + w && r < n; ++r) {
            // An entry is stored in the row of its smaller index, at the distance from the
            // diagonal. With n = 5, w = 3 and c = 3, r runs from 1 to 4 and reads band(1, 2),
            // band(2, 1), band(3, 0) and band(3, 1).
            const double v = r <= c ? band(r, c - r) : band(c, r - c);
            if (v == 0.0) continue;
            x.row_index.push_back(r);
            x.values.push_back(v);
        }
        // Pushed even for a column without entries, which keeps col_start at n + 1 elements.
        x.col_start.push_back(x.row_index.size());
    }
    return x;
}

call_result run_mekolit_csc(const std::vector<matrix>& inputs, int nlhs)
{
    return run_entry(entry::mekolit_csc, inputs, nlhs);
}

call_result run_mekolit(const std::vector<matrix>& inputs, int nlhs)
{
    return run_entry(entry::mekolit, inputs, nlhs);
}

namespace {

void mass_entry(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    mex_gateway(run_mass_call, nlhs, plhs, nrhs, prhs);
}

}  // namespace

call_result run_entry(entry e, const std::vector<matrix>& inputs, int nlhs)
{
    if (nlhs < 0) nlhs = entry_outputs(e);
    std::vector<mxArray*> prhs;
    for (const matrix& x : inputs) prhs.push_back(to_host(x));
    mxArray* plhs[3] = {nullptr, nullptr, nullptr};
    const mex_entry gateway = e == entry::mekolit ? mexFunction : e == entry::mekolit_csc ? csc_entry : mass_entry;
    const mx_result r = mx_run_entry(gateway, nlhs, plhs, static_cast<int>(prhs.size()),
                                     const_cast<const mxArray**>(prhs.data()));
    call_result out;
    out.failed = r.failed;
    out.id = r.id;
    out.message = r.message;
    out.warnings = r.warnings;
    // Outputs are copied only if the entry point set all of its own; otherwise status keeps its
    // initial -1, even when the call did not fail.
    const bool all = plhs[0] && plhs[1] && (e == entry::mekolit_mass || plhs[2]);
    if (!r.failed && all) {
        out.status = mxGetPr(plhs[0])[0];
        if (e == entry::mekolit_csc)
            out.K = sparse_from_host(plhs[1]);
        else
            out.band = from_host(plhs[1]);
        if (e != entry::mekolit_mass) out.load = from_host(plhs[2]);
    }
    for (mxArray* a : plhs) mx_destroy(a);
    for (mxArray* a : prhs) mx_destroy(a);
    return out;
}

call_result run_mekolit_mass(const std::vector<matrix>& inputs, int nlhs)
{
    return run_entry(entry::mekolit_mass, inputs, nlhs);
}

const field_array& results_result::operator[](const std::string& name) const
{
    for (std::size_t k = 0; k < names.size(); ++k)
        if (names[k] == name) return fields[k];
    throw std::out_of_range("no field " + name);
}

namespace {

void results_entry(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    mex_gateway(run_results_call, nlhs, plhs, nrhs, prhs);
}

// Fields are looked up and returned in this order, whatever their order in the struct; a name not
// listed here is not copied.
const char* const result_fields[] = {"displacements", "reactions", "spring_forces", "axial", "end_forces",
                                     "stress", "nodal_stress", "von_mises", "flux", "nodal_flux",
                                     "shell_forces", "nodal_shell_forces"};

}  // namespace

results_result run_results(const std::vector<matrix>& inputs, int nlhs)
{
    std::vector<mxArray*> prhs;
    for (const matrix& x : inputs) prhs.push_back(to_host(x));
    mxArray* plhs[2] = {nullptr, nullptr};
    const mx_result r = mx_run_entry(results_entry, nlhs, plhs, static_cast<int>(prhs.size()),
                                     const_cast<const mxArray**>(prhs.data()));
    results_result out;
    out.failed = r.failed;
    out.id = r.id;
    out.message = r.message;
    if (!r.failed && plhs[0]) {
        for (const char* name : result_fields) {
            const mxArray* f = mx_field(plhs[0], name);
            if (f == nullptr) continue;
            field_array a;
            const mwSize* dims = mxGetDimensions(f);
            a.rows = dims[0];
            a.cols = dims[1];
            // A two-dimensional array has just two entries in dims, so dims[2] may be read only
            // after this check.
            a.pages = mxGetNumberOfDimensions(f) > 2 ? dims[2] : 1;
            a.values.assign(mxGetPr(f), mxGetPr(f) + a.rows * a.cols * a.pages);
            out.names.push_back(name);
            out.fields.push_back(a);
        }
    }
    for (mxArray* a : plhs) mx_destroy(a);
    for (mxArray* a : prhs) mx_destroy(a);
    return out;
}

// Copies u unchanged into a single column; the caller must already have it in node-major order.
matrix node_major(const std::vector<double>& u)
{
    matrix x = matrix::zeros(u.size(), 1);
    x.values = u;
    return x;
}
