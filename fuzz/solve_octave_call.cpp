// The Octave side of the solver fuzz target (solve_fuzz.cpp): the inputs as
// Octave values, the two solvers called, how each ended checked.
#include <octave/oct.h>
#include <octave/interpreter.h>
#include <octave/ov-struct.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>

#include "fuzz/solve_call.h"

octave_value_list Fmekolit_solve_band(const octave_value_list& args, int nargout);
octave_value_list Fmekolit_solve_chol(const octave_value_list& args, int nargout);

namespace {

[[noreturn]] void finding(const char* what, const std::string& detail = "")
{
    std::fprintf(stderr, "mekolit solve fuzz: %s %s\n", what, detail.c_str());
    std::abort();
}

octave::interpreter* start_octave()
{
    static octave::interpreter* interp = [] {
        octave::interpreter* i = new octave::interpreter();
        i->initialize_history(false);
        i->initialize();
        i->execute();
        return i;
    }();
    return interp;
}

Matrix dense_of(const solve_call::input& x)
{
    Matrix v(static_cast<octave_idx_type>(x.m), static_cast<octave_idx_type>(x.n), 0.0);
    for (std::size_t k = 0; k < x.values.size(); ++k) v.xelem(static_cast<octave_idx_type>(k)) = x.values[k];
    return v;
}

// The input as Octave holds a value of its class.
octave_value to_octave(const solve_call::input& x)
{
    const dim_vector dims(static_cast<octave_idx_type>(x.m), static_cast<octave_idx_type>(x.n));
    switch (x.cls) {
    case solve_call::k_double:
        if (x.sparse) return SparseMatrix(dense_of(x));
        if (x.complex) return ComplexMatrix(dense_of(x));
        return dense_of(x);
    case solve_call::k_single: return octave_value(dense_of(x)).as_single();
    case solve_call::k_logical: {
        boolMatrix b(dims, false);
        for (std::size_t k = 0; k < x.values.size(); ++k) b.xelem(static_cast<octave_idx_type>(k)) = x.values[k] != 0.0;
        return b;
    }
    case solve_call::k_int8: return octave_value(dense_of(x)).as_int8();
    case solve_call::k_uint8: return octave_value(dense_of(x)).as_uint8();
    case solve_call::k_int16: return octave_value(dense_of(x)).as_int16();
    case solve_call::k_uint16: return octave_value(dense_of(x)).as_uint16();
    case solve_call::k_int32: return octave_value(dense_of(x)).as_int32();
    case solve_call::k_uint32: return octave_value(dense_of(x)).as_uint32();
    case solve_call::k_int64: return octave_value(dense_of(x)).as_int64();
    case solve_call::k_uint64: return octave_value(dense_of(x)).as_uint64();
    case solve_call::k_char: return octave_value(charMatrix(dims, 'a'), '\'');
    case solve_call::k_cell: return Cell(dims);
    case solve_call::k_struct: {
        octave_map s(dims);
        for (const solve_call::field& f : x.fields) s.setfield(f.name, Cell(dims, to_octave(f.value)));
        return s;
    }
    default: return octave_value("sin");
    }
}

// Whether every value is finite and (bound > 0) at most bound in size.
bool all_finite(const octave_value& a, double bound = 0.0)
{
    if (!a.isnumeric() || a.iscomplex()) return true;
    auto fits = [bound](double v) { return std::isfinite(v) && (bound == 0.0 || std::fabs(v) <= bound); };
    if (a.issparse()) {
        const SparseMatrix s = a.sparse_matrix_value();
        for (octave_idx_type k = 0; k < s.nnz(); ++k)
            if (!fits(s.data(k))) return false;
        return true;
    }
    const NDArray v = a.array_value();
    for (octave_idx_type k = 0; k < v.numel(); ++k)
        if (!fits(v.xelem(k))) return false;
    return true;
}

void run_one(const char* name, octave_value_list (*solver)(const octave_value_list&, int),
             const octave_value_list& args, int nargout, bool sparse_solver)
{
    octave_value_list out;
    try {
        out = solver(args, nargout);
    } catch (const octave::execution_exception& e) {
        // An error without a mekolit: identifier (Octave's own conversion of
        // a wrong argument) is reported once per text, not a finding: the
        // oct-files are called by mekolit_solve with checked arguments.
        if (e.identifier().rfind("mekolit:", 0) != 0) {
            static std::set<std::string> seen;
            const std::string text = std::string(name) + ": \"" + e.identifier() + "\" " + e.message();
            if (seen.insert(text).second) std::fprintf(stderr, "mekolit solve fuzz: without identifier: %s\n", text.c_str());
        }
        return;
    }
    if (out.length() < 2) finding(name, "gives fewer than two outputs");
    const double status = out(1).double_value();
    // the sparse solver: 2 not symmetric, 3 a factor beyond the time limit given
    if (!(status == 0.0 || status == 1.0 || (sparse_solver && (status == 2.0 || status == 3.0))))
        finding(name, "status is not 0, 1 (or 2, 3)");
    if (status != 1.0) return;
    const octave_value& u = out(0);
    if (u.rows() != args(1).rows() || u.columns() != args(1).columns()) finding(name, "u has not the size of f");
    // values of moderate size cannot overflow in a solve that succeeded
    // (the factor's pivots are positive): u is finite
    if (all_finite(args(0), 1e100) && all_finite(args(1), 1e100) && !all_finite(u))
        finding(name, "u not finite for finite inputs");
}

}  // namespace

void solve_call::run_solvers(const std::vector<input>& inputs, int nargout)
{
    start_octave();
    octave_value_list args;
    for (std::size_t p = 0; p < inputs.size(); ++p) args(static_cast<octave_idx_type>(p)) = to_octave(inputs[p]);
    run_one("mekolit_solve_band", Fmekolit_solve_band, args, nargout, false);
    run_one("mekolit_solve_chol", Fmekolit_solve_chol, args, nargout, true);
}
