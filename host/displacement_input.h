// A displacement state given to a call (mekolit_results' u, mekolit_mass's
// opts.geometric): the node-major vector of n_node*n_dof values that
// mekolit_solve returns, or an n_node x n_dof matrix, one row per node.
#pragma once

#include <cstdint>

#include "host/host_call.h"
#include "host/messages.h"

// The values node-major (n_node*n_dof doubles from host.obtain); an input of
// neither shape ends the call with why (its text takes the count, n_node and
// n_dof). position names the input in the class message of open_input.
double* read_displacement_input(const host_api& host, const host_input& input, int position, int32_t n_node,
                                int32_t n_dof, const refusal& why);
