// The set-up every routine of a solid element starts from (stiffness,
// results, mass): the form of its shape, its node coordinates, the
// gradients of its shape functions and the Jacobian determinants at the
// points of its stiffness rule; and the elastic constants of E and nu.
#pragma once

#include <cstdint>

#include "elements/solid_form.h"

struct solid_element {
    const solid_form* f;
    double x[3 * solid_max_nodes];                          // node coordinates, node-major
    double grad[solid_max_points * 3 * solid_max_nodes];    // as solid_gradients writes it
    double det[solid_max_points];                           // signed
};

// Sets up s for element e (1-based) of the given shape from the model
// arrays (the contract of element.h). Returns solid_gradients's result at
// the points of the stiffness rule: 1 or -1 for an element with a
// stiffness, 0 for one without (degenerate or folded), for which every
// routine of the element returns 0.
int32_t solid_element_setup(solid_shape shape, int32_t e, const double* xy, const int32_t* km, int32_t n_enode,
                            int32_t n_coord, solid_element* s);

// The Lame constants of the isotropic material with E = par[0] and nu =
// par[1]: lambda = E*nu/((1 + nu)(1 - 2 nu)), mu = E/(2(1 + nu)). Returns 1,
// or 0 with nothing written where (1 + nu)(1 - 2 nu) is 0.
int32_t solid_lame(const double* par, double* lambda, double* mu);
