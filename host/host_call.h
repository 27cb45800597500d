// The call protocol shared by every gateway, apart from any host's API.
//
// A gateway describes the caller's inputs (host_input), supplies the few
// operations that differ between hosts (host_api), and calls run_call, which
// holds the order of a run: call form and dimensions, the conversions and
// their checks, the element checks, ties, band width, assembly, constraint
// steps and the outputs' contents. The gateway then hands the outputs back
// in its host's form.
#pragma once

#include <cstddef>
#include <cstdint>

// The class of an input's values, as the protocol tells them apart.
enum input_class : int32_t {
    class_other,  // char, cell, struct, function handle, ...
    class_logical,
    class_double,
    class_single,
    class_int8,
    class_uint8,
    class_int16,
    class_uint16,
    class_int32,
    class_uint32,
    class_int64,
    class_uint64,
};

// One input as the host holds it: rows x cols values of class cls,
// column-major at data (a real array of more dimensions counts as rows x the
// product of the others). complex and sparse inputs are refused unread.
struct host_input {
    int64_t rows;
    int64_t cols;
    input_class cls;
    bool complex;
    bool sparse;
    const void* data;
};

// What differs between hosts. Every operation may end the call (an error
// exit does not return to the module).
struct host_api {
    // Zero-filled call memory for count entries of size bytes; the host ends
    // the call when there is none. Released with release or by the host when
    // the call ends.
    void* (*obtain)(std::size_t count, std::size_t size);
    void (*release)(void* block);
    // The error exit: identifier and text; does not return.
    void (*error)(const char* id, const char* text);
    // A warning with identifier (the caller may switch it off by identifier).
    void (*warning)(const char* id, const char* text);
};

// The contents of the three outputs of a run. band (n_eq rows of band_width,
// band_index.h) and load (n_eq) are the host's call memory from obtain.
struct call_outputs {
    int32_t status;
    int32_t n_eq;
    int32_t band_width;
    double* band;
    double* load;
};

// One complete run with nrhs inputs and nlhs requested outputs; ends through
// host.error with a message, or fills out. The store is released either way.
void run_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out);
