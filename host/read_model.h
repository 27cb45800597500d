// The part of the call protocol that every entry point reading a model
// shares: the call form and the six dimensions, the store, the conversions
// of the model inputs with their checks, the element checks and the ties.
// An entry point first tests its own output count, then calls read_model,
// then does its own work on the store and releases it.
#pragma once

#include "host/host_call.h"

// Reads the model from the nrhs inputs (the scalar form's six dimensions or
// xy first). offset is the number of inputs before them in the caller's
// call, so that a refused input is named by the position the caller counts.
// Ends the call with a message, or leaves the store filled: every array
// converted, the li labels turned into tie targets, n_eq = n_node*n_dof.
void read_model(const host_api& host, int nrhs, const host_input* inputs, int offset);
