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
// A struct input (class_other) is described by its fields as well: is_struct
// set, and for a 1 x 1 struct its n_fields fields, field_name[k] with the
// value field[k] (a field not set counts as an empty double matrix).
struct host_input {
    int64_t rows;
    int64_t cols;
    input_class cls;
    bool complex;
    bool sparse;
    const void* data;
    bool is_struct = false;
    int32_t n_fields = 0;
    const char* const* field_name = nullptr;
    const host_input* field = nullptr;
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
    // Whether the user interrupted the call (Ctrl-C), asked between blocks
    // of work on the call's thread; null where the host cannot tell.
    bool (*interrupt_pending)();
    // The host's own interrupt: ends the call as the host ends an
    // interrupted one; does not return. Null with interrupt_pending.
    void (*interrupt)();
};

// One output of a run, in a form every host can hand back.
enum output_layout : int32_t {
    layout_dense,   // rows x cols x pages doubles, column-major
    layout_band,    // the band of band_index.h, rows = n_eq x cols = band_width: its layout
                    // is the column-major one of layout_dense, handed back as it is
    layout_sparse,  // rows x cols real sparse: compressed columns, both triangles
    layout_text,    // rows strings (a field of records, below)
};

// The values (and, for layout_sparse, the index arrays) are the host's call
// memory from obtain; the host adopts them. layout_sparse: column j holds the
// row indices row_index[col_start[j] .. col_start[j+1]-1] (0-based,
// increasing) with their values at the same positions; col_start has cols+1
// entries, col_start[cols] = the number of stored entries.
struct output_array {
    const char* name;  // field name when the outputs form one struct, else null
    output_layout layout;
    int64_t rows;
    int64_t cols;
    double* values;
    int64_t pages = 1;  // third dimension of layout_dense
    int64_t* col_start = nullptr;
    int64_t* row_index = nullptr;
    const char* const* text = nullptr;  // layout_text: rows strings, the module's own (not copied before)
    const int32_t* lengths = nullptr;   // records: record r takes the first lengths[r] of its cols
};

// The outputs of a run, in their order; as_struct: they are the fields of
// one struct, the run's single output. With records > 0 that struct is a
// records x 1 struct array: the field of record r is row r of its
// layout_dense array as a 1 x cols row (its first lengths[r] entries where
// lengths is given) or the string text[r] of its layout_text array; the
// host copies them, and the arrays go with the call.
inline constexpr int max_outputs = 24;
struct call_outputs {
    int count;
    bool as_struct;
    output_array array[max_outputs];
    int64_t records = 0;
};

// An entry point's protocol: one complete run with nrhs inputs and nlhs
// requested outputs; ends through host.error with a message (every failed
// allocation with mekolit:memory), through host.interrupt, or fills out.
// The store and every block the module held are released either way
// (call_scope.h).
using call_protocol = void (*)(const host_api& host, int nlhs, int nrhs, const host_input* inputs,
                               call_outputs* out);

// mekolit: status (1 x 1), the band system (layout_band, n_eq x band_width)
// and the load vector (n_eq x 1).
void run_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out);

// mekolit_csc: status (1 x 1), the system as a real sparse n_eq x n_eq
// matrix with both triangles (layout_sparse) and the load vector (n_eq x 1).
void run_csc_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out);
// mekolit_results: one struct of the results after the solve from the
// displacements u (the first input) and the model after it.
void run_results_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out);

// mekolit_types: the element table as a struct array, one record per type.
void run_types_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out);

// mekolit_mass: status (1 x 1) and the mass matrix (layout_band, n_eq x
// band_width, the layout and width of mekolit's band system; or, asked for
// by the options struct that may follow the model inputs, layout_sparse
// with mekolit_csc's pattern).
void run_mass_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out);

// mekolit_node_order: [perm, band_before, band_after, km] from (km, n_node):
// the reverse Cuthill-McKee numbering of the nodes (model/node_numbering.h)
// where it narrows the band, else the numbering as it is.
void run_node_order_call(const host_api& host, int nlhs, int nrhs, const host_input* inputs, call_outputs* out);
