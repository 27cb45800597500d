/*
 * Checks the caller's matrices against the model's dimensions and copies them into the store as
 * doubles, 32-bit integers or packed support codes. Each conversion opens a view of the input,
 * tests its count and shape before reading values, copies, and closes the view. The host holds
 * matrices column by column while most of the store is filled row by row, so the index order
 * changes on the way. A refusal ends the call and does not return, so the code after a test may
 * rely on it.
 */
#include "host/input_matrices.h"

#include "host/input_values.h"
#include "host/refuse.h"

namespace {

// value + 0.1, truncated toward zero; a value whose result does not fit the
// signed 32-bit range (or that is not a finite number) is refused.
inline int32_t to_integer(const host_api& host, double value, const refusal& message)
{
    // The shift absorbs small rounding errors below a whole number: 2.95 gives 3.05 and so 3,
    // while 2.85 gives 2.
    const double shifted = value + 0.1;
    // The bounds are open because truncation still brings -2147483648.5 into range. The test is
    // negated so that a NaN, for which both comparisons are false, is refused too; casting such
    // values would be undefined.
    if (!(shifted > -2147483649.0 && shifted < 2147483648.0)) refuse(host, message);
    return static_cast<int32_t>(shifted);
}

struct as_double {
    double operator()(double v) const { return v; }
};

// Keeps references only, so host and message must outlive the conversion. A refused value ends the
// call in the middle of the matrix.
struct as_integer {
    const host_api& host;
    const refusal& message;
    int32_t operator()(double v) const { return to_integer(host, v, message); }
};

// The count and shape tests shared by the matrix inputs; then each value goes
// through convert into store, transposed (transpose) or in the host's order.
template <typename T, typename Convert>
void convert_matrix(const host_api& host, const host_input& input, int position, T* store, int32_t rows, int32_t cols,
                    const input_messages& messages, bool transpose, Convert convert)
{
    input_view view = open_input(host, input, position);
    const int64_t M = view.rows;
    const int64_t N = view.cols;
    const int64_t count = static_cast<int64_t>(rows) * cols;
    if (M * N != count) refuse(host, messages.count);
    const double* value = view.values;
    // A vector, row or column, is taken as already being in the store's order and copied straight
    // through. A matrix copied without transpose keeps the host's column order but must still have
    // cols columns.
    if (M == 1 || N == 1 || !transpose) {
        if (M != 1 && N != 1 && N != cols) refuse(host, messages.columns);
        for (int64_t k = 0; k < count; ++k) store[k] = convert(value[k]);
    } else {
        // Together with the count test this fixes M as well. The 2 x 3 matrix [1 2 3; 4 5 6] lies
        // in the host as 1 4 2 5 3 6; r = 0, j = 1 reads value[2] = 2 into store[1], so the store
        // gets 1 2 3 4 5 6.
        if (N != cols) refuse(host, messages.columns);
        // count 0 with billions of rows and no column: nothing to read
        for (int64_t r = 0; r < M && count > 0; ++r)
            for (int64_t j = 0; j < N; ++j) store[r * N + j] = convert(value[j * M + r]);
    }
    close_input(host, view);
}

}  // namespace

void convert_doubles(const host_api& host, const host_input& input, int position, double* store, int32_t rows,
                     int32_t cols, const input_messages& messages)
{
    convert_matrix(host, input, position, store, rows, cols, messages, true, as_double{});
}

void convert_integers(const host_api& host, const host_input& input, int position, int32_t* store, int32_t rows,
                      int32_t cols, const input_messages& messages)
{
    convert_matrix(host, input, position, store, rows, cols, messages, true, as_integer{host, messages.value});
}

void convert_integers_in_order(const host_api& host, const host_input& input, int position, int32_t* store,
                               int32_t rows, int32_t cols, const input_messages& messages)
{
    convert_matrix(host, input, position, store, rows, cols, messages, false, as_integer{host, messages.value});
}

// Packs the marked DOFs of a node into one decimal number, in increasing order: marks 1 0 1 give
// the code 13, no mark gives 0.
void convert_supports(const host_api& host, const host_input& input, int position, int32_t* support_code, int32_t n_node, int32_t n_dof)
{
    input_view view = open_input(host, input, position);
    const int64_t M = view.rows;
    const int64_t N = view.cols;
    const int64_t needed = static_cast<int64_t>(n_node) * n_dof;
    const bool vector = M == 1 || N == 1;
    // A vector may be longer than needed, and its surplus is ignored; a matrix must be exactly
    // n_node x n_dof.
    if (vector ? M * N < needed : (N != n_dof || M != n_node)) refuse(host, msg::kr_dimension);
    const double* value = view.values;
    for (int32_t i = 0; i < n_node; ++i) {
        int32_t code = 0;
        for (int32_t j = 0; j < n_dof; ++j) {
            const double mark = vector ? value[static_cast<int64_t>(i) * n_dof + j] : value[static_cast<int64_t>(j) * n_node + i];
            // Only exactly 1.0 marks a support; any other value, NaN included, leaves the DOF
            // free.
            if (mark != 1.0) continue;
            // Tested only for marked DOFs, so a tenth DOF is accepted while it stays unmarked. The
            // largest code, 123456789, fits 32 bits.
            if (j >= 9) refuse(host, msg::kr_above_nine);  // one decimal digit per DOF
            code = code * 10 + (j + 1);
        }
        support_code[i] = code;
    }
    close_input(host, view);
}

void convert_skew(const host_api& host, const host_input& flags, const host_input* angles, int flags_position, int32_t* skew_flag,
                  double* skew_data, int32_t n_node, int32_t n_coord, int32_t n_dof)
{
    if (angles == nullptr) refuse(host, msg::skew_missing);

    input_view view = open_input(host, flags, flags_position);
    // Surplus flags are allowed and not read.
    if (view.rows * view.cols < n_node) refuse(host, msg::skew_flag_count);
    bool any_skew = false;
    for (int32_t i = 0; i < n_node; ++i) {
        skew_flag[i] = to_integer(host, view.values[i], msg::skew_flag_value);
        any_skew = any_skew || skew_flag[i] == 1;
    }
    close_input(host, view);

    view = open_input(host, *angles, flags_position + 1);
    const int64_t given = view.rows * view.cols;
    if (given < n_node) refuse(host, msg::skew_data_count);
    const int64_t wanted = 3 * static_cast<int64_t>(n_node);
    // Copies up to three values per node in the host's order. With fewer given, at least n_node,
    // the rest of skew_data keeps what it held before.
    for (int64_t k = 0; k < wanted && k < given; ++k) skew_data[k] = view.values[k];
    close_input(host, view);

    // The skew step turns the first two DOFs of a node; it needs both.
    if (any_skew && n_coord == 2 && n_dof < 2) refuse(host, msg::skew_needs_two_dofs);
}
