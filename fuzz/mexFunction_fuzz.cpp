// Fuzz target of the entry points (mekolit, and mekolit_mass, mekolit_csc
// and mekolit_results on the same inputs, each at 1 thread and again at 2,
// 3, 7, 15 threads or every core (0 or unset), and at times cut short by an interrupt;
// the oct-file gateway, which needs Octave's interpreter, replays the
// corpus in the Octave tests): decodes the bytes into one call
// (format in fuzz/call_codec.h), runs it through the own mx layer with the
// module's real hooks, and checks what every call must leave behind: an
// empty store, no call memory, and either a known message and no outputs,
// or the outputs in their documented sizes with status 0 or 1; that inputs
// of another numeric class give what the doubles they denote give, and a
// model in the matrix form what it gives in the scalar form; and that the
// assembly on several threads gives what the assembly in order gives, to
// the bit. mekolit_mass reads the model by the same protocol: it ends as
// mekolit does, its mass band in the size of mekolit's band. The same call
// goes through mekolit_csc too: the same message, or, where mekolit
// assembles, the band's full matrix as compressed columns (pattern and bits
// of every value) and its load vector; where the band is too large, a sound
// sparse system or a known message. Sanitizers catch the rest (reads and
// writes outside an array, leaks, undefined behaviour).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "fuzz/call_codec.h"
#include "host/mex/mex_host.h"
#include "fuzz/message_check.h"
#include "host/mex/mex_host.h"
#include "model/fem_model.h"

// Allocations above 64 MB fail instead of aborting the run: a call whose store
// cannot be had must end with the out-of-memory message, and the sanitizers'
// own limit would otherwise report such an allocation as a crash.
extern "C" const char* __asan_default_options()
{
    return "allocator_may_return_null=1:max_allocation_size_mb=64";
}

namespace {

[[noreturn]] void finding(const char* what, const std::string& detail = "")
{
    std::fprintf(stderr, "mekolit fuzz: %s %s\n", what, detail.c_str());
    std::abort();
}

bool store_empty()
{
    const fem_model& m = model;
    return !m.xy && !m.km && !m.et && !m.ep && !m.bk && !m.support_code && !m.sc && !m.skew_flag
        && !m.skew_data && !m.link_table && !m.pu;
}

void check_outputs(mxArray* plhs[])
{
    if (!plhs[0] || !plhs[1] || !plhs[2]) finding("call succeeded without its three outputs");
    if (mxGetM(plhs[0]) != 1 || mxGetN(plhs[0]) != 1) finding("status is not 1 x 1");
    const double status = mxGetPr(plhs[0])[0];
    if (status != 0.0 && status != 1.0) finding("status is neither 0 nor 1");

    const fem_model& m = model;
    const std::size_t n_eq = static_cast<std::size_t>(m.n_node) * static_cast<std::size_t>(m.n_dof);
    if (static_cast<std::size_t>(m.n_eq) != n_eq) finding("n_eq is not n_node*n_dof");
    const std::size_t w = static_cast<std::size_t>(m.band_width);
    if (m.band_width < 0) finding("negative band width");
    if (mxGetM(plhs[1]) != n_eq || mxGetN(plhs[1]) != w) finding("band output is not n_eq x band_width");
    if (mxGetM(plhs[2]) != n_eq || mxGetN(plhs[2]) != 1) finding("load output is not n_eq x 1");

    // Band positions beyond the last equation never receive anything.
    const double* band = mxGetPr(plhs[1]);
    for (std::size_t r = 0; r < n_eq; ++r)
        for (std::size_t o = n_eq - r; o < w; ++o)
            if (band[o * n_eq + r] != 0.0) finding("nonzero band entry beyond the last equation");
}

// What a call gave: its message, or status and the two outputs' values.
struct outcome {
    bool failed = false, host_exit = false;
    std::string message;
    std::vector<double> band, load;
    double status = -1.0;
    std::size_t band_w = 0;
};

outcome run_checked(const call_codec::call& c)
{
    std::vector<mxArray*> prhs;
    for (const call_codec::input& x : c.inputs) prhs.push_back(call_codec::to_host(x));

    mxArray* plhs[8] = {};
    const mx_result r = mx_run(c.nlhs, plhs, static_cast<int>(prhs.size()), const_cast<const mxArray**>(prhs.data()));

    outcome out;
    out.failed = r.failed;
    out.message = r.message;
    if (mx_live_blocks() != 0) finding("call memory left after the call");
    if (r.failed) {
        for (mxArray* a : plhs)
            if (a) finding("outputs created by a call that failed:", r.message);
        if ((r.interrupted || message_check::host_exit(r.message))) {
            // The host cut the call short: the next call must find and
            // release what was left in the store.
            out.host_exit = true;
            mxArray* none[1] = {};
            mx_run(0, none, 0, nullptr);
        } else if (!message_check::known(r.message)) {
            finding("unknown message:", r.message);
        }
    } else {
        if (c.nlhs != 3) finding("call succeeded with nlhs other than 3");
        check_outputs(plhs);
        out.status = mxGetPr(plhs[0])[0];
        const double* band = mxGetPr(plhs[1]);
        out.band.assign(band, band + mxGetM(plhs[1]) * mxGetN(plhs[1]));
        out.band_w = mxGetN(plhs[1]);
        const double* load = mxGetPr(plhs[2]);
        out.load.assign(load, load + mxGetM(plhs[2]));
    }
    if (!store_empty()) finding("store not empty after the call:", r.message);

    for (mxArray* a : plhs) mx_destroy(a);
    for (mxArray* a : prhs) mx_destroy(a);
    return out;
}

const char* const band_too_large = "trawenk: Die Bandmatrix ist zu gross fuer dieses FEM-Modell.";

void mass_entry(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    mex_gateway(run_mass_call, nlhs, plhs, nrhs, prhs);
}

// The call with mekolit_mass's option sparse set to false (a field of its
// own when it has none): the band of the same call.
call_codec::call as_band(const call_codec::call& c)
{
    call_codec::call band = c;
    call_codec::input& o = band.inputs.back();
    const call_codec::input no = call_codec::doubles(1, 1, {0.0});
    bool found = false;
    for (call_codec::field& f : o.fields)
        if (f.name == "sparse") {
            f.value = no;
            found = true;
        }
    if (!found) o.fields.push_back(call_codec::field{"sparse", no});
    return band;
}

// A sparse mass matrix: compressed columns in order, no zero stored, the
// band of the same call entry for entry (the same sums, the same bits).
void check_sparse_mass(const call_codec::call& c, const mxArray* M, double status)
{
    const std::size_t n_eq = mxGetM(M);
    if (mxGetN(M) != n_eq) finding("sparse mass: not square");
    const mwIndex* jc = mxGetJc(M);
    const mwIndex* ir = mxGetIr(M);
    const double* v = mxGetPr(M);
    if (jc[0] != 0) finding("sparse mass: first column start is not 0");
    for (std::size_t col = 0; col < n_eq; ++col) {
        if (jc[col + 1] < jc[col]) finding("sparse mass: column starts decrease");
        for (mwIndex p = jc[col]; p < jc[col + 1]; ++p) {
            if (ir[p] >= n_eq || (p > jc[col] && ir[p] <= ir[p - 1])) finding("sparse mass: rows out of order");
            if (v[p] == 0.0) finding("sparse mass: a zero is stored");
        }
    }
    const call_codec::call band_call = as_band(c);
    std::vector<mxArray*> prhs;
    for (const call_codec::input& x : band_call.inputs) prhs.push_back(call_codec::to_host(x));
    mxArray* plhs[2] = {};
    const mx_result r = mx_run_entry(mass_entry, 2, plhs, static_cast<int>(prhs.size()),
                                     const_cast<const mxArray**>(prhs.data()));
    const bool host_exit = r.failed && (r.interrupted || message_check::host_exit(r.message));
    if (host_exit) {
        mxArray* none[1] = {};
        mx_run(0, none, 0, nullptr);
    } else if (r.failed) {
        if (r.message != band_too_large && r.message.find("Speicher") == std::string::npos)
            finding("sparse mass: the band form refuses:", r.message);
    } else {
        if (mxGetPr(plhs[0])[0] != status) finding("sparse mass: another status than the band's");
        const std::size_t w = mxGetN(plhs[1]);
        const double* band = mxGetPr(plhs[1]);
        if (mxGetM(plhs[1]) != n_eq) finding("sparse mass: another size than the band's");
        for (std::size_t col = 0; col < n_eq; ++col) {
            mwIndex p = jc[col];
            for (std::size_t row = col + 1 > w ? col + 1 - w : 0; row < n_eq && row < col + w; ++row) {
                const std::size_t lo = row < col ? row : col, hi = row < col ? col : row;
                const double b = band[(hi - lo) * n_eq + lo];
                const bool stored = p < jc[col + 1] && ir[p] == row;
                if (stored) {
                    if (std::memcmp(&b, &v[p], sizeof(double)) != 0) finding("sparse mass: a value differs from the band's");
                    ++p;
                } else if (b != 0.0 && b == b) {
                    finding("sparse mass: a nonzero band entry is not stored");
                }
            }
            if (p != jc[col + 1]) finding("sparse mass: an entry stored outside the band");
        }
    }
    if (mx_live_blocks() != 0) finding("sparse mass: call memory left after the band call");
    if (!store_empty()) finding("sparse mass: store not empty after the band call");
    for (mxArray* a : plhs) mx_destroy(a);
    for (mxArray* a : prhs) mx_destroy(a);
}

// The same call through mekolit_mass (two outputs where mekolit has three):
// the model is read by the same protocol, so the call fails with mekolit's
// message (unless its last input is a struct, the options), or runs where
// mekolit ran, its mass band in the size of mekolit's band with nothing
// beyond the last equation. With the options (density, point masses,
// lumped, sparse): a known message, or the band, or a sparse matrix that is
// the band of the same call in compressed columns.
std::vector<double> check_mass_call(const call_codec::call& c, const outcome& stiffness)
{
    std::vector<double> kept;  // message, or the status and the mass band (or its columns)
    std::vector<mxArray*> prhs;
    for (const call_codec::input& x : c.inputs) prhs.push_back(call_codec::to_host(x));
    const int nlhs = c.nlhs == 3 ? 2 : c.nlhs == 2 ? 3 : c.nlhs;
    mxArray* plhs[8] = {};
    const mx_result r = mx_run_entry(mass_entry, nlhs, plhs, static_cast<int>(prhs.size()),
                                     const_cast<const mxArray**>(prhs.data()));
    if (mx_live_blocks() != 0) finding("mass call: call memory left after the call");
    if (!store_empty()) finding("mass call: store not empty after the call:", r.message);
    const bool host_exit = r.failed && (r.interrupted || message_check::host_exit(r.message));
    if (host_exit) {
        mxArray* none[1] = {};
        mx_run(0, none, 0, nullptr);
    } else if (r.failed) {
        for (mxArray* a : plhs)
            if (a) finding("mass call: outputs created by a call that failed:", r.message);
        if (!message_check::known(r.message)) finding("mass call: unknown message:", r.message);
    } else {
        if (nlhs != 2) finding("mass call succeeded with nlhs other than 2");
        if (!plhs[0] || !plhs[1]) finding("mass call succeeded without its two outputs");
        const double status = mxGetPr(plhs[0])[0];
        if (status != 0.0 && status != 1.0) finding("mass call: status is neither 0 nor 1");
        if (mxIsSparse(plhs[1])) {
            check_sparse_mass(c, plhs[1], status);
            const std::size_t n = mxGetN(plhs[1]);
            const mwIndex* jc = mxGetJc(plhs[1]);
            for (std::size_t col = 0; col <= n; ++col) kept.push_back(static_cast<double>(jc[col]));
            for (mwIndex p = 0; p < jc[n]; ++p) kept.push_back(static_cast<double>(mxGetIr(plhs[1])[p]));
            kept.insert(kept.end(), mxGetPr(plhs[1]), mxGetPr(plhs[1]) + jc[n]);
        } else {
            const std::size_t n_eq = mxGetM(plhs[1]), w = mxGetN(plhs[1]);
            const double* band = mxGetPr(plhs[1]);
            for (std::size_t row = 0; row < n_eq; ++row)
                for (std::size_t o = n_eq - row; o < w; ++o)
                    if (band[o * n_eq + row] != 0.0) finding("mass call: nonzero band entry beyond the last equation");
            if (!stiffness.failed && !stiffness.host_exit && stiffness.band.size() != n_eq * w)
                finding("mass band and stiffness band differ in size");
            kept.assign(band, band + n_eq * w);
        }
        kept.push_back(status);
    }
    if (r.failed) kept.assign(r.message.begin(), r.message.end());
    // Same protocol, same outcome (the output count aside); a struct as the
    // last input is mekolit_mass's options, read after the model before it.
    const bool options = !c.inputs.empty() && c.inputs.back().cls == mxSTRUCT_CLASS;
    if (!host_exit && !stiffness.host_exit && c.nlhs == 3 && !options) {
        if (r.failed != stiffness.failed || (r.failed && r.message != stiffness.message))
            finding("mass call and stiffness call end differently:", r.message + " / " + stiffness.message);
    }
    for (mxArray* a : plhs) mx_destroy(a);
    for (mxArray* a : prhs) mx_destroy(a);
    return kept;
}

void csc_entry(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    mex_gateway(run_csc_call, nlhs, plhs, nrhs, prhs);
}

// Runs the call through mekolit_csc and checks it against the band call's
// outcome (band_w: the band's columns when it ran).
std::vector<double> run_csc_checked(const call_codec::call& c, const outcome& band, std::size_t band_w)
{
    std::vector<double> kept;  // message, or status, pattern, values and loads
    std::vector<mxArray*> prhs;
    for (const call_codec::input& x : c.inputs) prhs.push_back(call_codec::to_host(x));
    mxArray* plhs[8] = {};
    const mx_result r = mx_run_entry(csc_entry, c.nlhs, plhs, static_cast<int>(prhs.size()),
                               const_cast<const mxArray**>(prhs.data()));
    if (mx_live_blocks() != 0) finding("sparse: call memory left after the call");
    if (r.failed) {
        for (mxArray* a : plhs)
            if (a) finding("sparse: outputs created by a call that failed:", r.message);
        if ((r.interrupted || message_check::host_exit(r.message))) {
            mxArray* none[1] = {};
            mx_run_entry(csc_entry, 0, none, 0, nullptr);
        } else if (!message_check::known(r.message)) {
            finding("sparse: unknown message:", r.message);
        } else if (!band.host_exit && r.message != band.message) {
            finding("sparse: another message than the band's:", r.message + " / " + band.message);
        }
    } else if (!band.host_exit) {
        if (band.failed && band.message != band_too_large) finding("sparse: runs what the band refused:", band.message);
        const std::size_t n_eq = static_cast<std::size_t>(model.n_node) * static_cast<std::size_t>(model.n_dof);
        if (!plhs[0] || !plhs[1] || !plhs[2]) finding("sparse: call succeeded without its three outputs");
        if (!mxIsSparse(plhs[1]) || mxGetM(plhs[1]) != n_eq || mxGetN(plhs[1]) != n_eq)
            finding("sparse: K is not a sparse n_eq x n_eq matrix");
        if (mxGetM(plhs[2]) != n_eq || mxGetN(plhs[2]) != 1) finding("sparse: load output is not n_eq x 1");
        const mwIndex* jc = mxGetJc(plhs[1]);
        const mwIndex* ir = mxGetIr(plhs[1]);
        const double* v = mxGetPr(plhs[1]);
        if (jc[0] != 0) finding("sparse: first column start is not 0");
        for (std::size_t col = 0; col < n_eq; ++col) {
            if (jc[col + 1] < jc[col]) finding("sparse: column starts decrease");
            for (mwIndex p = jc[col]; p < jc[col + 1]; ++p) {
                if (ir[p] >= n_eq || (p > jc[col] && ir[p] <= ir[p - 1])) finding("sparse: rows out of order");
                if (v[p] == 0.0) finding("sparse: a zero is stored");
            }
        }
        if (!band.failed) {
            const double status = mxGetPr(plhs[0])[0];
            if (std::memcmp(&status, &band.status, sizeof(double)) != 0) finding("sparse: another status");
            // K against the band's full matrix, entry for entry: every stored
            // value is the band's, every nonzero band entry is stored. A band
            // entry that is not a number may stand where nothing couples: a
            // value that is not finite (a prescribed displacement, a skew
            // angle) times a zero the band holds for want of a pattern.
            for (std::size_t col = 0; col < n_eq; ++col) {
                mwIndex p = jc[col];
                for (std::size_t row = col + 1 > band_w ? col + 1 - band_w : 0; row < n_eq && row < col + band_w; ++row) {
                    const std::size_t lo = row < col ? row : col, hi = row < col ? col : row;
                    const double b = band.band[(hi - lo) * n_eq + lo];
                    const bool stored = p < jc[col + 1] && ir[p] == row;
                    if (stored) {
                        if (std::memcmp(&b, &v[p], sizeof(double)) != 0) finding("sparse: a value differs from the band's");
                        ++p;
                    } else if (b != 0.0 && b == b) {
                        finding("sparse: a nonzero band entry is not stored");
                    }
                }
                if (p != jc[col + 1]) finding("sparse: an entry stored outside the band");
            }
            const double* load = mxGetPr(plhs[2]);
            for (std::size_t g = 0; g < n_eq; ++g)
                if (!(load[g] == 0.0 && band.load[g] == 0.0) && band.load[g] == band.load[g]
                    && std::memcmp(&load[g], &band.load[g], sizeof(double)) != 0)
                    finding("sparse: the load vector differs from the band's", std::to_string(g) + ": " + std::to_string(load[g]) + " / " + std::to_string(band.load[g]));
        }
    }
    if (!store_empty()) finding("sparse: store not empty after the call:", r.message);
    if (r.failed) {
        kept.assign(r.message.begin(), r.message.end());
    } else if (plhs[0] && plhs[1] && plhs[2]) {
        const std::size_t n = mxGetN(plhs[1]);
        const mwIndex* jc = mxGetJc(plhs[1]);
        kept.push_back(mxGetPr(plhs[0])[0]);
        for (std::size_t col = 0; col <= n; ++col) kept.push_back(static_cast<double>(jc[col]));
        for (mwIndex p = 0; p < jc[n]; ++p) kept.push_back(static_cast<double>(mxGetIr(plhs[1])[p]));
        kept.insert(kept.end(), mxGetPr(plhs[1]), mxGetPr(plhs[1]) + jc[n]);
        kept.insert(kept.end(), mxGetPr(plhs[2]), mxGetPr(plhs[2]) + mxGetM(plhs[2]));
    }
    for (mxArray* a : plhs) mx_destroy(a);
    for (mxArray* a : prhs) mx_destroy(a);
    return kept;
}

// The value a host array of x's class holds for the double v.
double as_held(const call_codec::input& x, double v)
{
    switch (x.cls) {
    case mxSINGLE_CLASS: return static_cast<double>(call_codec::to_single(v));
    case mxLOGICAL_CLASS: return v != 0.0 ? 1.0 : 0.0;
    case mxINT8_CLASS: return call_codec::saturate<int8_t>(v);
    case mxUINT8_CLASS: return call_codec::saturate<uint8_t>(v);
    case mxINT16_CLASS: return call_codec::saturate<int16_t>(v);
    case mxUINT16_CLASS: return call_codec::saturate<uint16_t>(v);
    case mxINT32_CLASS: return call_codec::saturate<int32_t>(v);
    case mxUINT32_CLASS: return call_codec::saturate<uint32_t>(v);
    case mxINT64_CLASS: return static_cast<double>(call_codec::saturate<int64_t>(v));
    case mxUINT64_CLASS: return static_cast<double>(call_codec::saturate<uint64_t>(v));
    default: return v;
    }
}

void results_entry(int nlhs, mxArray* plhs[], int nrhs, const mxArray* prhs[])
{
    mex_gateway(run_results_call, nlhs, plhs, nrhs, prhs);
}

// mekolit_results with the inputs: a known message and no output, or the
// one struct with every field in its documented size. must_run: the model
// and u are sound, so the call may not refuse.
std::vector<double> run_results_checked(const std::vector<call_codec::input>& inputs, bool must_run)
{
    std::vector<double> kept;  // message, or every field's values in order
    std::vector<mxArray*> prhs;
    for (const call_codec::input& x : inputs) prhs.push_back(call_codec::to_host(x));
    mxArray* plhs[1] = {};
    const mx_result r =
        mx_run_entry(results_entry, 1, plhs, static_cast<int>(prhs.size()), const_cast<const mxArray**>(prhs.data()));
    if (mx_live_blocks() != 0) finding("results: call memory left after the call");
    if (r.failed) {
        if (plhs[0]) finding("results: output created by a call that failed:", r.message);
        if ((r.interrupted || message_check::host_exit(r.message))) {
            mxArray* none[1] = {};
            mx_run(0, none, 0, nullptr);
        } else if (!message_check::known(r.message)) {
            finding("results: unknown message:", r.message);
        } else if (must_run) {
            finding("results: refused a solved model:", r.message);
        }
    } else {
        const fem_model& m = model;
        const std::size_t nn = static_cast<std::size_t>(m.n_node), ne = static_cast<std::size_t>(m.n_elem);
        const std::size_t nd = static_cast<std::size_t>(m.n_dof);
        struct size_row {
            const char* name;
            std::size_t rows, cols;
        };
        // plane layout (8 x 4 stresses, 8 x 2 gradients per element), or
        // with solids (e nodes of the largest solid: e x 6 and e x 3)
        const mxArray* ns = plhs[0] ? mx_field(plhs[0], "nodal_stress") : nullptr;
        const bool solid = ns && mxGetN(ns) == 6;
        std::size_t se = 8, sw = 4, fe = 8, fw = 2;
        if (solid) {
            const mxArray* st = mx_field(plhs[0], "stress");
            se = st ? mxGetN(st) / 6 : 0;
            if (m.n_coord < 3 || !(se == 4 || se == 8 || se == 10 || se == 20))
                finding("results: solid layout in a model without solids");
            sw = 6, fe = se, fw = 3;
        }
        const size_row sizes[] = {{"displacements", nn, nd}, {"reactions", nn, nd},    {"spring_forces", nn, nd},
                                  {"axial", ne, 1},          {"end_forces", ne, 12},   {"stress", ne, se * sw},
                                  {"nodal_stress", nn, sw},  {"von_mises", nn, 1},     {"flux", ne, fe * fw},
                                  {"nodal_flux", nn, fw},    {"shell_forces", ne, 32}, {"nodal_shell_forces", nn, 8}};
        if (!plhs[0]) finding("results: no output");
        for (const size_row& f : sizes) {
            const mxArray* a = mx_field(plhs[0], f.name);
            if (!a || mxGetM(a) != f.rows || mxGetN(a) != f.cols) finding("results: field of the wrong size:", f.name);
            kept.insert(kept.end(), mxGetPr(a), mxGetPr(a) + f.rows * f.cols);
        }
    }
    if (r.failed) kept.assign(r.message.begin(), r.message.end());
    if (!store_empty()) finding("results: store not empty after the call:", r.message);
    for (mxArray* a : plhs) mx_destroy(a);
    for (mxArray* a : prhs) mx_destroy(a);
    return kept;
}

// Whether a kept outcome may be compared across thread counts: not the
// end of a call for want of memory (the threads' own buffers may be what
// was missing), nor the own mx layer's host exit.
bool comparable(const std::vector<double>& kept)
{
    std::string as_text;  // a message kept as its characters
    for (double v : kept) as_text.push_back(v >= 0.0 && v < 128.0 ? static_cast<char>(v) : '?');
    return as_text.find("Speicher") == std::string::npos && !message_check::host_exit(as_text);
}

bool same_bits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const call_codec::call c = call_codec::decode(data, size);
    setenv("MEKOLIT_THREADS", "1", 1);
    const outcome first = run_checked(c);
    const std::vector<double> mass = check_mass_call(c, first);
    const std::vector<double> sparse = run_csc_checked(c, first, first.band_w);

    // The results of the same inputs with the first taken as u, and, for a
    // model that ran, with the load vector as u (any values, the right size).
    const std::vector<double> results = run_results_checked(c.inputs, false);
    std::vector<call_codec::input> with_u = c.inputs;
    std::vector<double> results_u;
    if (!first.failed) {
        call_codec::input u = call_codec::doubles(first.load.size(), 1, first.load);
        with_u.insert(with_u.begin(), u);
        results_u = run_results_checked(with_u, true);
    }

    // Every entry point once more on 2, 3, 7 or 15 threads or every core
    // (MEKOLIT_THREADS 0 or unset), a count taken from the input's size so that
    // the corpus covers all of them: the same outcome to the bit.
    if (!first.host_exit) {
        const char* const counts[] = {"2", "3", "7", "15", "0", nullptr};
        const char* count = counts[size % 6];
        if (count != nullptr) setenv("MEKOLIT_THREADS", count, 1);
        else unsetenv("MEKOLIT_THREADS");
        const outcome parallel = run_checked(c);
        const std::vector<double> mass_parallel = check_mass_call(c, parallel);
        const std::vector<double> sparse_parallel = run_csc_checked(c, parallel, parallel.band_w);
        const std::vector<double> results_parallel = run_results_checked(c.inputs, false);
        const std::vector<double> results_u_parallel = first.failed ? std::vector<double>() : run_results_checked(with_u, true);
        setenv("MEKOLIT_THREADS", "1", 1);
        if (!parallel.host_exit) {
            if (parallel.failed != first.failed || parallel.message != first.message)
                finding("threads change the outcome:", first.message + " / " + parallel.message);
            if (!first.failed
                && (std::memcmp(&first.status, &parallel.status, sizeof(double)) != 0
                    || !same_bits(first.band, parallel.band) || !same_bits(first.load, parallel.load)))
                finding("threads change the result");
        }
        const struct {
            const char* name;
            const std::vector<double>& one;
            const std::vector<double>& more;
        } others[] = {{"mekolit_mass", mass, mass_parallel},
                      {"mekolit_csc", sparse, sparse_parallel},
                      {"mekolit_results", results, results_parallel},
                      {"mekolit_results of the solved model", results_u, results_u_parallel}};
        for (const auto& o : others)
            if (!comparable(o.one) || !comparable(o.more)) continue;
            else if (!same_bits(o.one, o.more)) finding("threads change the outcome of", o.name);
    }

    // The same calls cut short by an interrupt after a few asks of the host
    // (every seventh input): they end as interrupted or as before, leaving
    // nothing behind (run_checked and the others check that).
    if (size % 7 == 3 && !first.host_exit) {
        mx_interrupt_after(static_cast<long>(size % 23));
        run_checked(c);
        mx_interrupt_after(static_cast<long>(size % 11));
        run_csc_checked(c, first, first.band_w);
        mx_interrupt_after(static_cast<long>(size % 5));
        check_mass_call(c, first);
        mx_interrupt_after(static_cast<long>(size % 13));
        run_results_checked(c.inputs, false);
    }

    // Logical, single and integer inputs are taken as the doubles they
    // denote: the same call with those doubles gives the same, to the bit.
    call_codec::call doubles = c;
    bool converted = false;
    for (call_codec::input& x : doubles.inputs) {
        const bool other_numeric = x.cls == mxLOGICAL_CLASS || x.cls == mxSINGLE_CLASS
            || (x.cls >= mxINT8_CLASS && x.cls <= mxUINT64_CLASS);
        if (!other_numeric || x.complex || x.sparse) continue;
        for (double& v : x.values) v = as_held(x, v);
        x.cls = mxDOUBLE_CLASS;
        converted = true;
    }
    if (converted && !first.host_exit) {
        const outcome second = run_checked(doubles);
        if (!second.host_exit) {
            if (second.failed != first.failed || second.message != first.message)
                finding("another class than double changes the outcome:", first.message + " / " + second.message);
            if (!first.failed
                && (std::memcmp(&first.status, &second.status, sizeof(double)) != 0 || !same_bits(first.band, second.band)
                    || !same_bits(first.load, second.load)))
                finding("another class than double changes the result");
        }
    }

    // A model given in the matrix form gives the same in the scalar form,
    // with the dimensions it was measured to have.
    if (!first.failed && c.inputs.size() >= 5 && !(c.inputs[0].m == 1 && c.inputs[0].n == 1)) {
        const double dims[6] = {static_cast<double>(c.inputs[0].n), static_cast<double>(c.inputs[4].n),
                                static_cast<double>(c.inputs[1].n), static_cast<double>(c.inputs[2].n),
                                static_cast<double>(c.inputs[1].m), static_cast<double>(c.inputs[0].m)};
        call_codec::call scalar;
        scalar.nlhs = 3;
        for (double d : dims) scalar.inputs.push_back(call_codec::doubles(1, 1, {d}));
        for (std::size_t p = 0; p < c.inputs.size() && p < 11; ++p) scalar.inputs.push_back(c.inputs[p]);
        const outcome other = run_checked(scalar);
        if (!other.host_exit) {
            if (other.failed) finding("the scalar form refuses what the matrix form ran:", other.message);
            if (std::memcmp(&first.status, &other.status, sizeof(double)) != 0 || !same_bits(first.band, other.band)
                || !same_bits(first.load, other.load))
                finding("the two call forms give different results");
        }
    }
    return 0;
}
