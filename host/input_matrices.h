// Checking and converting the model inputs into the store. Each conversion
// either fills its store array or ends the call with its message (after
// releasing the store). position is the input's 1-based place in the call.
#pragma once

#include <cstdint>

#include "host/host_call.h"
#include "host/messages.h"

// xy, ep, bk, sc, pu: rows x cols values; a vector is taken as already in
// store order, a rows x cols matrix is stored row by row.
void convert_doubles(const host_api& host, const host_input& input, int position, double* store, int32_t rows, int32_t cols,
                     const input_messages& messages);

// km, et: as convert_doubles, with the integer conversion (value + 0.1,
// truncated toward zero).
void convert_integers(const host_api& host, const host_input& input, int position, int32_t* store, int32_t rows, int32_t cols,
                      const input_messages& messages);

// li: the integer conversion without transposition (column-major kept).
void convert_integers_in_order(const host_api& host, const host_input& input, int position, int32_t* store, int32_t rows, int32_t cols,
                               const input_messages& messages);

// kr: the marks exactly 1.0 become one decimal support_code per node, the
// node's fixed DOFs (1-based) as digits in ascending order.
void convert_supports(const host_api& host, const host_input& input, int position, int32_t* support_code, int32_t n_node, int32_t n_dof);

// Skew flags (integer conversion, the first n_node values) and skew angles
// (the first 3*n_node values, missing ones 0), both in the host's order.
// flags_position is the 1-based place of the flag input; the angles follow.
// angles is null when the call has no angle input.
void convert_skew(const host_api& host, const host_input& flags, const host_input* angles, int flags_position, int32_t* skew_flag,
                  double* skew_data, int32_t n_node, int32_t n_coord, int32_t n_dof);
