#include "host/oct/oct_host.h"

#include <octave/file-stat.h>
#include <octave/interpreter.h>
#include <octave/ov-dld-fcn.h>
#include <octave/oct-map.h>
#include <octave/quit.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <string>
#include <vector>

#include "host/call_scope.h"
#include "host/refuse.h"
#include "model/call_interrupt.h"
#include "model/fresh_block.h"

namespace {

// One block of call memory: operator new, bytes long.
struct block {
    void* at;
    std::size_t bytes;
};

// The state of the one call in progress: its name and the call memory it
// holds. The gateway owns it; when the gateway's frame is left by an error
// (an exception from error_with_id), the destructor releases every block not
// handed to Octave.
struct oct_call {
    const char* name;
    std::vector<block> blocks;

    explicit oct_call(const char* n) : name(n) {}
    oct_call(const oct_call&) = delete;
    oct_call& operator=(const oct_call&) = delete;
    ~oct_call()
    {
        for (const block& b : blocks) ::operator delete(b.at);
    }

    // Bytes of the kept block at at (0 when none is).
    std::size_t room(const void* at) const
    {
        for (const block& b : blocks)
            if (b.at == at) return b.bytes;
        return 0;
    }

    // The block at, taken out of the call's keeping; its size in bytes.
    std::size_t disown(const void* at)
    {
        for (std::size_t k = blocks.size(); k-- > 0;)
            if (blocks[k].at == at) {
                const std::size_t bytes = blocks[k].bytes;
                blocks.erase(blocks.begin() + static_cast<std::ptrdiff_t>(k));
                return bytes;
            }
        return 0;  // not reached: outputs are call memory
    }
};

// The call in progress (Octave runs one oct-file call at a time on its
// interpreter's thread; the module calls the host from no other thread).
oct_call* current = nullptr;

}  // namespace

extern const host_api oct_api;

namespace {

// The same exits as Octave's MEX layer, text after "name: ".
[[noreturn]] void error_exit(const char* id, const char* text)
{
    error_with_id(id, "%s: %s", current->name, text);
}

void warning(const char* id, const char* text)
{
    warning_with_id(id, "%s: %s", current->name, text);
}

void* obtain(std::size_t count, std::size_t size)
{
    const std::size_t bytes = count * size;
    void* at = nullptr;
    if (count == 0 || bytes / count == size) {
        try {
            current->blocks.reserve(current->blocks.size() + 1);
            at = ::operator new(bytes, std::nothrow);
        } catch (const std::bad_alloc&) {
            at = nullptr;
        }
    }
    if (at == nullptr) refuse(oct_api, msg::out_of_memory);
    current->blocks.push_back({at, bytes});
    zero_fresh_block(at, bytes);
    return at;
}

void release(void* at)
{
    if (at == nullptr) return;
    current->disown(at);
    ::operator delete(at);
}

// Octave's interrupt state: above 0 while a Ctrl-C waits to be handled
// (its signal handler sets it; reading it is all the module does).
bool interrupt_pending()
{
    return octave_interrupt_state > 0;
}

// Octave's own handling of the pending interrupt, which throws
// octave::interrupt_exception; thrown here too should the handler have
// nothing left to do.
[[noreturn]] void interrupt()
{
    octave_quit();
    throw octave::interrupt_exception();
}

}  // namespace

const host_api oct_api = {obtain, release, error_exit, warning, interrupt_pending, interrupt};

namespace {

// What an input's description reads: the typed array of a real full numeric
// input, kept until the call ends (a shallow copy of the caller's matrix; a
// range or a diagonal matrix is made full once).
struct kept_base {
    virtual ~kept_base() = default;
};
template <typename A>
struct kept : kept_base {
    A array;
    explicit kept(const A& a) : array(a) {}
};

template <typename A>
const void* keep(std::vector<std::unique_ptr<kept_base>>& held, const A& a)
{
    held.push_back(std::make_unique<kept<A>>(a));
    return static_cast<const kept<A>&>(*held.back()).array.data();
}

// As the MEX host tells the classes apart: logical first, then the numeric
// classes; char, cell, struct, function handle and others are class_other.
input_class class_of(const octave_value& v)
{
    if (v.islogical()) return class_logical;
    if (!v.isnumeric()) return class_other;
    if (v.is_double_type()) return class_double;
    if (v.is_single_type()) return class_single;
    if (v.is_int8_type()) return class_int8;
    if (v.is_uint8_type()) return class_uint8;
    if (v.is_int16_type()) return class_int16;
    if (v.is_uint16_type()) return class_uint16;
    if (v.is_int32_type()) return class_int32;
    if (v.is_uint32_type()) return class_uint32;
    if (v.is_int64_type()) return class_int64;
    if (v.is_uint64_type()) return class_uint64;
    return class_other;
}

const void* values_of(const octave_value& v, input_class cls, std::vector<std::unique_ptr<kept_base>>& held)
{
    switch (cls) {
    case class_double: return keep(held, v.array_value());
    case class_single: return keep(held, v.float_array_value());
    case class_logical: return keep(held, v.bool_array_value());
    case class_int8: return keep(held, v.int8_array_value());
    case class_uint8: return keep(held, v.uint8_array_value());
    case class_int16: return keep(held, v.int16_array_value());
    case class_uint16: return keep(held, v.uint16_array_value());
    case class_int32: return keep(held, v.int32_array_value());
    case class_uint32: return keep(held, v.uint32_array_value());
    case class_int64: return keep(held, v.int64_array_value());
    case class_uint64: return keep(held, v.uint64_array_value());
    case class_other: break;
    }
    return nullptr;
}

// The fields of a 1 x 1 struct input, kept until the call ends.
struct kept_fields : kept_base {
    std::vector<std::string> names;
    std::vector<const char*> name;
    std::vector<host_input> field;
};

// An input as the MEX host describes it: rows, and the product of the other
// dimensions as columns; values only of a real, full numeric input; the
// fields of a 1 x 1 struct.
host_input oct_input(const octave_value& v, std::vector<std::unique_ptr<kept_base>>& held)
{
    const dim_vector dv = v.dims();
    int64_t cols = 1;
    for (int d = 1; d < dv.ndims(); ++d) cols *= dv(d);
    const input_class cls = class_of(v);
    const bool complex = v.iscomplex();
    const bool sparse = v.issparse();
    const void* data = cls != class_other && !complex && !sparse ? values_of(v, cls, held) : nullptr;
    host_input in = {static_cast<int64_t>(dv(0)), cols, cls, complex, sparse, data};
    if (v.isstruct()) {
        in.is_struct = true;
        if (v.numel() == 1) {
            const octave_scalar_map map = v.scalar_map_value();
            const string_vector keys = map.fieldnames();
            auto fields = std::make_unique<kept_fields>();
            for (octave_idx_type k = 0; k < keys.numel(); ++k) fields->names.push_back(keys(k));
            for (octave_idx_type k = 0; k < keys.numel(); ++k) {
                fields->name.push_back(fields->names[static_cast<std::size_t>(k)].c_str());
                fields->field.push_back(oct_input(map.getfield(keys(k)), held));
            }
            in.n_fields = static_cast<int32_t>(fields->field.size());
            in.field_name = fields->name.data();
            in.field = fields->field.data();
            held.push_back(std::move(fields));
        }
    }
    return in;
}

// Call memory of exactly count values of T, taken out of the call's keeping
// for an Octave array to adopt: the block itself when it has that size, else
// a copy of its first count values in a new block (the old one released).
template <typename T>
T* adoptable(T* values, int64_t count)
{
    const std::size_t bytes = static_cast<std::size_t>(count) * sizeof(T);
    if (current->disown(values) == bytes) return values;
    T* exact = static_cast<T*>(::operator new(bytes));
    std::copy_n(values, count, exact);
    ::operator delete(values);
    return exact;
}

// A real double array of dimensions dv that takes values (call memory) as
// its own.
octave_value adopted(double* values, const dim_vector& dv)
{
    return octave_value(NDArray(Array<double>(adoptable(values, dv.numel()), dv)));
}

octave_value handed_back(const output_array& a)
{
    switch (a.layout) {
    case layout_sparse: {
        // The values and row indices are adopted with the room they were
        // obtained with (the pattern before the constraint steps dropped
        // entries): Octave keeps that as the matrix's capacity, so no copy of
        // the compacted arrays is needed.
        const int64_t stored = a.col_start[a.cols];
        if (stored == 0) return octave_value(SparseMatrix(a.rows, a.cols));
        const std::size_t value_room = current->room(a.values) / sizeof(double);
        const std::size_t index_room = current->room(a.row_index) / sizeof(octave_idx_type);
        const int64_t room = value_room == index_room ? static_cast<int64_t>(value_room) : stored;
        double* values = adoptable(a.values, room);
        octave_idx_type* row_index = adoptable(reinterpret_cast<octave_idx_type*>(a.row_index), room);
        octave_idx_type* col_start = adoptable(reinterpret_cast<octave_idx_type*>(a.col_start), a.cols + 1);
        return octave_value(
            SparseMatrix(Sparse<double>(dim_vector(a.rows, a.cols), room, values, row_index, col_start)));
    }
    case layout_text: return octave_value(a.text[0]);
    case layout_band:  // column-major n_eq x band_width already (band_index.h)
    case layout_dense: break;
    }
    if (a.pages != 1) return adopted(a.values, dim_vector(a.rows, a.cols, a.pages));
    return adopted(a.values, dim_vector(a.rows, a.cols));
}

static_assert(sizeof(octave_idx_type) == sizeof(int64_t), "sparse index arrays are adopted as they are");

// Record r of the field a of a struct array (call_outputs::records).
octave_value record_of(const output_array& a, int64_t r)
{
    if (a.layout == layout_text) return octave_value(a.text[r]);
    const int64_t n = a.lengths != nullptr ? a.lengths[r] : a.cols;
    Matrix row(1, n);
    for (int64_t c = 0; c < n; ++c) row(0, c) = a.values[r + a.rows * c];
    return octave_value(row);
}

}  // namespace

octave_value_list oct_gateway(call_protocol run, const char* name, const octave_value_list& args, int nargout)
{
    oct_call call(name);
    oct_call* const outer = current;
    current = &call;
    struct restore {
        oct_call* outer;
        ~restore() { current = outer; }
    } restore_current{outer};

    // Whatever ends the call (its outputs, an error, an exception of the
    // host such as its interrupt), the module's memory goes with it.
    struct ending {
        ~ending()
        {
            call_end();
            call_interrupt_end();
        }
    } end_of_call;
    call_interrupt_begin(interrupt_pending);

    const int nrhs = args.length();
    std::vector<std::unique_ptr<kept_base>> held;
    call_outputs out;
    try {
        std::vector<host_input> inputs(nrhs > 0 ? static_cast<std::size_t>(nrhs) : 1);
        for (int p = 0; p < nrhs; ++p) inputs[p] = oct_input(args(p), held);
        run(oct_api, nargout, nrhs, inputs.data(), &out);
    } catch (const std::bad_alloc&) {
        refuse(oct_api, msg::out_of_memory);  // memory the host's own containers could not get
    }
    held.clear();
    settle_outputs(out);
    stop_if_interrupted(oct_api);

    octave_value_list result;
    if (out.as_struct && out.records > 0) {
        octave_map records(dim_vector(out.records, 1));
        for (int k = 0; k < out.count; ++k) {
            Cell values(dim_vector(out.records, 1));
            for (int64_t r = 0; r < out.records; ++r) values(r) = record_of(out.array[k], r);
            records.setfield(out.array[k].name, values);
        }
        result(0) = records;
        return result;
    }
    if (out.as_struct) {
        octave_scalar_map fields;
        for (int k = 0; k < out.count; ++k) fields.setfield(out.array[k].name, handed_back(out.array[k]));
        result(0) = fields;
        return result;
    }
    result.resize(out.count);
    for (int k = 0; k < out.count; ++k) result(k) = handed_back(out.array[k]);
    return result;
}

octave_function* oct_function(octave_builtin::fcn body, const char* name, const octave::dynamic_library& shl,
                              bool relative)
{
    check_version(OCTAVE_API_VERSION, name);
    std::string help;
    const std::string file = shl.file_name();
    const std::size_t slash = file.find_last_of("/\\");
    const std::string m_file = (slash == std::string::npos ? std::string() : file.substr(0, slash + 1)) + name + ".m";
    octave::interpreter* interp = octave::interpreter::the_interpreter();
    if (interp != nullptr && octave::sys::file_stat(m_file).exists()) {
        try {
            std::string format;
            interp->get_help_system().get_help_text_from_file(m_file, help, format);
        } catch (const octave::execution_exception&) {
            help.clear();  // a help file that does not parse: no help
        }
    }
    octave_dld_function* fcn = octave_dld_function::create(body, shl, name, help);
    if (relative) fcn->mark_relative();
    return fcn;
}
