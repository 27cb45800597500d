// The options struct of mekolit_mass, the last input when it is a struct:
// its fields read and checked against the model of the call.
//   density     scalar or n_elem values, finite and >= 0 (absent or empty:
//               no density; only codes 10015 and 10020, with mu in ep, then
//               have mass)
//   point_mass  n_node x n_dof, finite and >= 0, added on the diagonal
//   lumped      true or false (default false): the diagonal form
//   sparse      true or false (default false): the sparse matrix with
//               mekolit_csc's pattern instead of the band
//   geometric   a displacement state as mekolit_results reads u (the
//               node-major vector or n_node x n_dof, finite): the
//               geometric stiffness of that state instead of the mass, with
//               the same constraint steps; excludes density, point_mass and
//               lumped
// Every other field name, a struct that is not 1 x 1 and a value that is
// not admissible end the call with a message (messages.h).
#pragma once

#include "assembly/element_block.h"
#include "host/host_call.h"
#include "host/input_values.h"
#include "model/fem_model.h"

struct mass_call_options {
    mass_options elements;  // density and form, as the assembly reads them
    input_view density;     // the density's values (close_input when done)
    double* point_mass;     // n_node*n_dof node-major from obtain, or null
    bool sparse;
    double* displacement;   // opts.geometric in global axes (obtain), or null
};

// Whether the last of the nrhs inputs is the options struct.
bool has_mass_options(int nrhs, const host_input* inputs);

// The options of the call: with none given (options null) the defaults,
// no density, consistent, band, no point masses.
mass_call_options read_mass_options(const host_api& host, const host_input* options, const fem_model& m);
