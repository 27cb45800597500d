// Checks of the model as a whole, made by the entry point before it relies on
// the model's sizes and node numbers.
#pragma once

#include <cstdint>

#include "host/host_call.h"
#include "model/fem_model.h"

// 1 when every dimension is at least 0 and every size formed from them (the
// store arrays, n_node*n_dof and the element buffer (n_dof*n_enode)^2) fits
// the signed 32-bit range.
int32_t dimensions_fit(int64_t n_coord, int64_t n_dof, int64_t n_enode, int64_t n_epar, int64_t n_elem,
                       int64_t n_node);

// Element by element, refuses a node count in et above n_enode, a listed type
// that needs more than the model offers, and a node number outside 1..n_node
// in a km position that the band width or the element's routine uses.
void check_elements(const host_api& host, const fem_model& m);

// Sets the model's band width and equation count as the assembly will form
// them (ties and all); refuses a band beyond the signed 32-bit index range.
void set_band_width(const host_api& host, fem_model* m);

// Whether any node of the model has a support code.
bool any_support(const fem_model& m);
