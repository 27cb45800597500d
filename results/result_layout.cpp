#include "results/result_layout.h"

#include <cmath>

#include "elements/element_result.h"
#include "elements/element_table.h"

namespace {

// The most nodes of a solid element in the model (a type whose results
// are those of a solid, given in et or derived), 0 without.
int32_t solid_nodes(const fem_model& m)
{
    const int32_t derived = element_type_of(m.n_coord, m.n_dof, m.n_enode, m.n_epar);
    int32_t most = 0;
    for (int32_t e = 0; e < m.n_elem; ++e) {
        const element_kind* kind = element_kind_of(element_code(m.et, e, derived));
        const bool solid = kind != nullptr && (kind->section == result_solid_stress || kind->section == result_solid_flux);
        if (solid && kind->nnode > most) most = kind->nnode;
    }
    return most;
}

}  // namespace

result_layout result_layout_of(const fem_model& m)
{
    const int32_t nodes = solid_nodes(m);
    if (nodes > 0) return {result_solid_stress, nodes, 6, result_solid_flux, nodes, 3};
    return {result_stress, 8, 4, result_flux, 8, 2};
}

double von_mises(const double* s)
{
    const double plane = s[0] * s[0] - s[0] * s[1] + s[1] * s[1] + 3.0 * (s[2] * s[2]);
    if (s[3] == 0.0) return std::sqrt(plane);
    return std::sqrt(plane + s[3] * s[3] - s[3] * (s[0] + s[1]));
}

double von_mises_solid(const double* s)
{
    const double a = s[0] - s[1], b = s[1] - s[2], c = s[2] - s[0];
    return std::sqrt(0.5 * (a * a + b * b + c * c) + 3.0 * (s[3] * s[3] + s[4] * s[4] + s[5] * s[5]));
}
