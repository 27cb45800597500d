// Fuzz target of the entry point: decodes the bytes into one call (format in
// fuzz/call_codec.h), runs it through the own mx layer with the module's real
// hooks, and checks what every call must leave behind: an empty store, no call
// memory, and either a known message and no outputs, or the three outputs in
// their documented sizes with status 0 or 1. Sanitizers catch the rest (reads
// and writes outside an array, leaks, undefined behaviour).
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

#include "fuzz/call_codec.h"
#include "fuzz/message_check.h"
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

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size)
{
    const call_codec::call c = call_codec::decode(data, size);
    std::vector<mxArray*> prhs;
    for (const call_codec::input& x : c.inputs) prhs.push_back(call_codec::to_host(x));

    mxArray* plhs[8] = {};
    const mx_result r = mx_run(c.nlhs, plhs, static_cast<int>(prhs.size()),
                               const_cast<const mxArray**>(prhs.data()));

    if (mx_live_blocks() != 0) finding("call memory left after the call");
    if (r.failed) {
        for (mxArray* a : plhs)
            if (a) finding("outputs created by a call that failed:", r.message);
        if (message_check::host_exit(r.message)) {
            // The host cut the call short: the next call must find and
            // release what was left in the store.
            mxArray* none[1] = {};
            mx_run(0, none, 0, nullptr);
        } else if (!message_check::known(r.message)) {
            finding("unknown message:", r.message);
        }
    } else {
        if (c.nlhs != 3) finding("call succeeded with nlhs other than 3");
        check_outputs(plhs);
    }
    if (!store_empty()) finding("store not empty after the call:", r.message);

    for (mxArray* a : plhs) mx_destroy(a);
    for (mxArray* a : prhs) mx_destroy(a);
    return 0;
}
