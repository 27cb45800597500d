// How the stresses and gradients of mekolit_results are laid out, and the
// equivalent stresses of the values averaged at the nodes.
#pragma once

#include <cstdint>

#include "model/fem_model.h"

// Models with a solid element have 6 stress and 3 gradient values at the
// local nodes of their largest solid element (at most 20); all others 4
// values (sx, sy, txy, s4) and 2 at up to 8 nodes. The sections are the
// offsets in an element's result row (element_result.h).
struct result_layout {
    int32_t stress_section, stress_nodes, stress_width;
    int32_t flux_section, flux_nodes, flux_width;
};

// The layout of model m.
result_layout result_layout_of(const fem_model& m);

// The equivalent stress of (sx, sy, txy, s4), s4 the stress across the
// plane (sz or the hoop stress); with s4 = 0 exactly the plane-stress
// sqrt(sx^2 - sx*sy + sy^2 + 3*txy^2).
double von_mises(const double* s);

// The equivalent stress of (sx, sy, sz, txy, tyz, tzx).
double von_mises_solid(const double* s);
