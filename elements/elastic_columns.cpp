/*
 * Finds where an element type keeps its elastic constants and tests the values there. A caller
 * looks up the row by code, checks it for null, then passes it on with the element's parameters.
 * The plane-stress test sets the upper bound for Poisson's ratio.
 */
#include "elements/elastic_columns.h"

#include <cmath>

namespace {

// The plane elastic types read t, E, nu: 1036 .. 1416 in plane stress,
// 11036 .. 11416 and 13036 .. 13416 with the state fourth (plane_law.h). The solids read E, nu first; the space frames E, G, ...
// without nu.
const elastic_columns elastic_table[] = {
    // code   E  nu  state  plane
    {120, 1, 0, 0, false},
    {121, 1, 0, 0, false},
    {122, 1, 0, 0, false},
    {123, 1, 0, 0, false},
    {124, 1, 0, 0, false},
    {125, 1, 0, 0, false},
    {1036, 2, 3, 0, true},
    {1044, 2, 3, 0, true},
    {1066, 2, 3, 0, true},
    {1416, 2, 3, 0, true},
    {3004, 1, 2, 0, false},
    {3008, 1, 2, 0, false},
    {3010, 1, 2, 0, false},
    {3020, 1, 2, 0, false},
    {11036, 2, 3, 4, true},
    {11044, 2, 3, 4, true},
    {11066, 2, 3, 4, true},
    {11416, 2, 3, 4, true},
    {13004, 1, 2, 0, false},
    {13008, 1, 2, 0, false},
    {13010, 1, 2, 0, false},
    {13020, 1, 2, 0, false},
    {13036, 2, 3, 4, true},
    {13044, 2, 3, 4, true},
    {13066, 2, 3, 4, true},
    {13416, 2, 3, 4, true},
};

}  // namespace

const elastic_columns* elastic_columns_of(int32_t code)
{
    // Row order is free; the pointer refers to static data and stays valid.
    for (const elastic_columns& row : elastic_table)
        if (row.code == code) return &row;
    return nullptr;
}

bool elastic_plane_stress(const elastic_columns& columns, const double* par, int32_t n_read)
{
    if (!columns.plane) return false;
    // The length test must precede the read: state 4 with n_read 3 gives true without touching
    // par[3].
    return columns.state == 0 || columns.state > n_read || par[columns.state - 1] == 0.0;
}

int32_t elastic_findings(const elastic_columns& columns, const double* par, int32_t n_read)
{
    int32_t found = elastic_sound;
    if (columns.E >= 1 && columns.E <= n_read) {
        const double E = par[columns.E - 1];
        if (std::isfinite(E) && !(E > 0.0)) found |= elastic_modulus_not_positive;
    }
    // Column 0 (codes 120 to 125) must be skipped, or par[-1] would be read. A ratio of 0.7 passes
    // in plane stress but is flagged when the state is 1.
    if (columns.nu >= 1 && columns.nu <= n_read) {
        const double nu = par[columns.nu - 1];
        const double upper = elastic_plane_stress(columns, par, n_read) ? 1.0 : 0.5;
        if (std::isfinite(nu) && !(nu > -1.0 && nu < upper)) found |= elastic_ratio_outside;
    }
    return found;
}
