// The byte format of one fuzzed call, shared by the fuzz target (decode), the
// seed-corpus writer (encode) and the regression tests (decode).
//
//   byte    nlhs: below 224 gives 3, otherwise the byte mod 8
//   byte    nrhs: the byte mod 19 (0 to 18)
//   nrhs x  3 bytes per input: class, rows, columns
//             class   below 192: real double; 252: a struct with fields
//                     (below); otherwise entry (byte-192) mod 16 of
//                     class_table (other numeric classes, char, cell, an
//                     empty struct, function handle, complex and sparse
//                     doubles)
//             size    below 64: itself; 64 to 247: the byte mod 8 (small
//                     sizes again); 248 to 255: an entry of huge_sizes
//                     (such a size only lives with an empty other side:
//                     when rows*cols exceeds max_values the smaller side
//                     becomes 0)
//   then, input by input, one value token per entry (numeric classes only):
//             0..63     the integer token-4 (-4 to 59)
//             64..95    edge_values[token-64]
//             96..111   n_node + token-104 (node numbers near n_node)
//             112..127  a raw double: the next 8 bytes, little-endian
//             128..255  the real -8 + (token-128)/4
//           a struct with fields takes, in its place among the values: one
//           byte, the field count mod 6; per field one byte, the name
//           field_names[byte mod 5] (a name given twice: the later value),
//           then the field's value as an input of its own: class, rows,
//           columns and its value tokens (a struct there has no fields).
//           These are mekolit_mass's options.
// Missing bytes read as 0. n_node is the rows of the first input, or in the
// scalar form (first input 1 x 1) the sixth input's value once it is known.
#pragma once

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "host/own_mx/mx_layer.h"

namespace call_codec {

constexpr std::size_t max_inputs = 18;
constexpr std::size_t max_values = 4096;  // per input

struct input_class {
    mxClassID cls;
    bool complex, sparse;
};

inline const input_class class_table[16] = {
    {mxLOGICAL_CLASS, false, false}, {mxSINGLE_CLASS, false, false}, {mxINT8_CLASS, false, false},
    {mxUINT8_CLASS, false, false},   {mxINT16_CLASS, false, false},  {mxUINT16_CLASS, false, false},
    {mxINT32_CLASS, false, false},   {mxUINT32_CLASS, false, false}, {mxINT64_CLASS, false, false},
    {mxUINT64_CLASS, false, false},  {mxCHAR_CLASS, false, false},   {mxCELL_CLASS, false, false},
    {mxSTRUCT_CLASS, false, false},  {mxFUNCTION_CLASS, false, false}, {mxDOUBLE_CLASS, true, false},
    {mxDOUBLE_CLASS, false, true},
};

inline const std::size_t huge_sizes[8] = {65536,      2147483647u, 2147483648u, 4294967295u,
                                          4294967296u, 1000000000u, 3000000000u, 100000};

inline const double edge_values[32] = {
    0.0,           1.0,          0.95,          2.95,          2.85,       -1.0,      -0.5,    0.5,
    std::nan(""),  HUGE_VAL,     -HUGE_VAL,     1e300,         -1e300,     2147483647.0, 2147483648.0,
    -2147483648.0, -2147483649.0, 2147483646.95, 2147483647.5, 4294967296.0, 1e-8,    5e-9,    0.9999999,
    1e-300,        9007199254740992.0, 90.0,    45.0,          -0.0,       0.3,       1e10,    3.7,     2.99,
};

constexpr uint8_t fields_class = 252;
inline const char* const field_names[5] = {"density", "point_mass", "lumped", "sparse", "dichte"};

struct field;

struct input {
    mxClassID cls = mxDOUBLE_CLASS;
    bool complex = false, sparse = false;
    std::size_t m = 0, n = 0;
    std::vector<double> values;  // column-major, m*n of them for numeric classes
    bool with_fields = false;    // a struct of class byte fields_class
    std::vector<field> fields;
};

struct field {
    std::string name;
    input value;
};

// A real double input of m x n values (column-major).
inline input doubles(std::size_t m, std::size_t n, std::vector<double> values)
{
    input x;
    x.m = m;
    x.n = n;
    x.values = std::move(values);
    return x;
}

struct call {
    int nlhs = 3;
    std::vector<input> inputs;
};

inline bool numeric(mxClassID cls)
{
    return cls == mxDOUBLE_CLASS || cls == mxSINGLE_CLASS || cls == mxLOGICAL_CLASS || cls == mxCHAR_CLASS
        || (cls >= mxINT8_CLASS && cls <= mxUINT64_CLASS);
}

class reader {
public:
    reader(const uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    uint8_t byte() { return pos_ < size_ ? data_[pos_++] : 0; }
    double raw()
    {
        uint8_t b[8];
        for (uint8_t& x : b) x = byte();
        double v;
        std::memcpy(&v, b, 8);
        return v;
    }

private:
    const uint8_t* data_;
    std::size_t size_;
    std::size_t pos_ = 0;
};

inline std::size_t decode_size(uint8_t b)
{
    if (b < 64) return b;
    if (b < 248) return b % 8;
    return huge_sizes[b - 248];
}

inline double decode_value(reader& in, double n_node)
{
    const uint8_t t = in.byte();
    if (t < 64) return static_cast<double>(t) - 4.0;
    if (t < 96) return edge_values[t - 64];
    if (t < 112) return n_node + (static_cast<double>(t) - 104.0);
    if (t < 128) return in.raw();
    return -8.0 + (static_cast<double>(t) - 128.0) / 4.0;
}

// Class and size of an input (its header); a struct with fields only
// where fields may be.
inline void decode_header(reader& in, input& x, bool fields_allowed)
{
    const uint8_t k = in.byte();
    if (k >= 192) {
        const input_class& ic = class_table[(k - 192) % 16];
        x.cls = ic.cls;
        x.complex = ic.complex;
        x.sparse = ic.sparse;
        x.with_fields = fields_allowed && k == fields_class;
    }
    x.m = decode_size(in.byte());
    x.n = decode_size(in.byte());
    if (x.m != 0 && x.n != 0 && (x.m > max_values || x.n > max_values || x.m * x.n > max_values)) {
        if (x.m < x.n) x.m = 0;
        else x.n = 0;
    }
}

inline void decode_values(reader& in, input& x, double n_node)
{
    if (x.with_fields) {
        const int count = in.byte() % 6;
        for (int f = 0; f < count; ++f) {
            field one;
            one.name = field_names[in.byte() % 5];
            decode_header(in, one.value, false);
            decode_values(in, one.value, n_node);
            bool replaced = false;
            for (field& earlier : x.fields)
                if (earlier.name == one.name) {
                    earlier.value = one.value;
                    replaced = true;
                }
            if (!replaced) x.fields.push_back(one);
        }
        return;
    }
    if (!numeric(x.cls)) return;
    x.values.resize(x.m * x.n);
    for (double& v : x.values) v = decode_value(in, n_node);
}

inline call decode(const uint8_t* data, std::size_t size)
{
    reader in(data, size);
    call c;
    const uint8_t l = in.byte();
    c.nlhs = l < 224 ? 3 : l % 8;
    const std::size_t nrhs = in.byte() % (max_inputs + 1);
    c.inputs.resize(nrhs);
    for (input& x : c.inputs) decode_header(in, x, true);
    double n_node = nrhs > 0 ? static_cast<double>(c.inputs[0].m) : 0.0;
    const bool scalar_form = nrhs > 0 && c.inputs[0].m == 1 && c.inputs[0].n == 1;
    for (std::size_t p = 0; p < nrhs; ++p) {
        input& x = c.inputs[p];
        decode_values(in, x, n_node);
        if (!numeric(x.cls)) continue;
        if (scalar_form && p == 5 && !x.values.empty()) {
            const double v = x.values[0];
            n_node = (v >= 0.0 && v < 1e7) ? std::trunc(v) : 0.0;
        }
    }
    return c;
}

// --- encoding, for the seed corpus -----------------------------------------

inline void put_size(std::string& out, std::size_t s)
{
    out.push_back(static_cast<char>(s < 64 ? s : 0));
}

inline void put_value(std::string& out, double v)
{
    if (v == std::trunc(v) && v >= -4.0 && v <= 59.0 && !(v == 0.0 && std::signbit(v))) {
        out.push_back(static_cast<char>(static_cast<int>(v) + 4));
        return;
    }
    const double q = (v + 8.0) * 4.0;
    if (q == std::trunc(q) && q >= 0.0 && q <= 127.0) {
        out.push_back(static_cast<char>(128 + static_cast<int>(q)));
        return;
    }
    out.push_back(static_cast<char>(112));
    uint8_t b[8];
    std::memcpy(b, &v, 8);
    for (uint8_t x : b) out.push_back(static_cast<char>(x));
}

inline void put_header(std::string& out, const input& x)
{
    out.push_back(static_cast<char>(x.with_fields ? fields_class : 0));
    put_size(out, x.m);
    put_size(out, x.n);
}

inline void put_values(std::string& out, const input& x)
{
    if (x.with_fields) {
        out.push_back(static_cast<char>(x.fields.size()));
        for (const field& f : x.fields) {
            int name = 0;
            while (name < 4 && f.name != field_names[name]) ++name;
            out.push_back(static_cast<char>(name));
            put_header(out, f.value);
            put_values(out, f.value);
        }
        return;
    }
    for (double v : x.values) put_value(out, v);
}

// A call of real double inputs, each below 64 x 64, and structs of such
// fields (with_fields).
inline std::string encode(int nlhs, const std::vector<input>& inputs)
{
    std::string out;
    out.push_back(static_cast<char>(nlhs == 3 ? 0 : 224 + nlhs));
    out.push_back(static_cast<char>(inputs.size()));
    for (const input& x : inputs) put_header(out, x);
    for (const input& x : inputs) put_values(out, x);
    return out;
}

// A 1 x 1 struct of the fields, for encode.
inline input options_struct(const std::vector<field>& fields)
{
    input x;
    x.cls = mxSTRUCT_CLASS;
    x.m = x.n = 1;
    x.with_fields = true;
    x.fields = fields;
    return x;
}

// --- turning a decoded input into host data ---------------------------------

template <typename T>
T saturate(double v)
{
    if (std::isnan(v)) return 0;
    const double r = std::round(v);
    if (r <= static_cast<double>(std::numeric_limits<T>::min())) return std::numeric_limits<T>::min();
    if (r >= static_cast<double>(std::numeric_limits<T>::max())) return std::numeric_limits<T>::max();
    return static_cast<T>(r);
}

inline float to_single(double v)
{
    if (std::isfinite(v) && std::fabs(v) > static_cast<double>(std::numeric_limits<float>::max()))
        return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

// Writes the values into a host array of x's class, as the host would hold
// them after converting doubles to that class.
inline void fill_host(const input& x, void* data)
{
    const std::size_t count = x.values.size();
    for (std::size_t k = 0; k < count; ++k) {
        const double v = x.values[k];
        switch (x.cls) {
        case mxDOUBLE_CLASS: static_cast<double*>(data)[k] = v; break;
        case mxSINGLE_CLASS: static_cast<float*>(data)[k] = to_single(v); break;
        case mxLOGICAL_CLASS: static_cast<unsigned char*>(data)[k] = v != 0.0 ? 1 : 0; break;
        case mxINT8_CLASS: static_cast<int8_t*>(data)[k] = saturate<int8_t>(v); break;
        case mxUINT8_CLASS: static_cast<uint8_t*>(data)[k] = saturate<uint8_t>(v); break;
        case mxINT16_CLASS: static_cast<int16_t*>(data)[k] = saturate<int16_t>(v); break;
        case mxUINT16_CLASS: static_cast<uint16_t*>(data)[k] = saturate<uint16_t>(v); break;
        case mxCHAR_CLASS: static_cast<uint16_t*>(data)[k] = saturate<uint16_t>(v); break;
        case mxINT32_CLASS: static_cast<int32_t*>(data)[k] = saturate<int32_t>(v); break;
        case mxUINT32_CLASS: static_cast<uint32_t*>(data)[k] = saturate<uint32_t>(v); break;
        case mxINT64_CLASS: static_cast<int64_t*>(data)[k] = saturate<int64_t>(v); break;
        case mxUINT64_CLASS: static_cast<uint64_t*>(data)[k] = saturate<uint64_t>(v); break;
        default: break;
        }
    }
}

// A new host array holding x; the caller releases it with mx_destroy.
inline mxArray* to_host(const input& x)
{
    if (x.with_fields) {
        std::vector<const char*> names;
        for (const field& f : x.fields) names.push_back(f.name.c_str());
        mxArray* a = mxCreateStructMatrix(x.m, x.n, static_cast<int>(names.size()), names.data());
        if (x.m * x.n > 0)  // an empty struct array has the names and no values
            for (std::size_t f = 0; f < x.fields.size(); ++f)
                mxSetFieldByNumber(a, 0, static_cast<int>(f), to_host(x.fields[f].value));
        return a;
    }
    mxArray* a = mx_create(x.cls, x.m, x.n, x.complex, x.sparse);
    if (!x.values.empty()) fill_host(x, mxGetData(a));
    return a;
}

}  // namespace call_codec
