// Where the elastic constants of a type stand in its ep row, for the
// material warnings (host/element_checks.h): one row per elastic type,
// keyed by code, in elastic_columns.cpp. A type that carries E and nu in
// other columns, or a plane state of its own, is one row there.
#pragma once

#include <cstdint>

struct elastic_columns {
    int32_t code;
    int32_t E;      // column of Young's modulus, 1-based
    int32_t nu;     // column of Poisson's ratio, 1-based; 0 for none
    int32_t state;  // column of the plane state (0 plane stress, 1 plane
                    // strain, 2 axisymmetric), 1-based; 0 for none
    bool plane;     // a plane element: plane stress unless its state says
                    // otherwise (also when the row is too short for it)
};

// The row of code, or null for a type without elastic constants.
const elastic_columns* elastic_columns_of(int32_t code);

enum elastic_finding : int32_t {
    elastic_sound = 0,
    elastic_modulus_not_positive = 1,  // E <= 0
    elastic_ratio_outside = 2,         // nu outside (-1, 0.5), in plane stress (-1, 1)
};

// The findings (bits of elastic_finding) for the ep row par of which the
// element's type reads n_read values. Values that are not finite, and
// columns beyond n_read, are left to the other warnings: no finding.
int32_t elastic_findings(const elastic_columns& columns, const double* par, int32_t n_read);

// Whether the element is in plane stress: a plane type whose state column
// is absent, not read, or 0.
bool elastic_plane_stress(const elastic_columns& columns, const double* par, int32_t n_read);
