#include "distributed/near_null_modes.h"

#include "solve/rigid_body_modes.h"

int32_t near_null_modes(const fem_model& m, const dof_layout& layout, std::vector<double>* modes)
{
    const int32_t most = 6;
    const int32_t first = layout.first_node[layout.rank];
    const int32_t count = layout.first_node[layout.rank + 1] - first;
    // the coordinates of this rank's nodes in their new order
    std::vector<double> xy(static_cast<std::size_t>(count) * m.n_coord + 1);
    for (int32_t i = 0; i < m.n_node; ++i) {
        const int32_t k = layout.new_node[i] - first;
        if (k < 0 || k >= count) continue;
        for (int32_t c = 0; c < m.n_coord; ++c) xy[static_cast<std::size_t>(k) * m.n_coord + c] = m.xy[i * m.n_coord + c];
    }
    // the count from a one-node layout, so that a rank without nodes agrees
    double probe[most * 6] = {};
    const double origin[3] = {0, 0, 0};
    const int32_t n_modes = m.n_dof > 0 && m.n_dof <= 6 && m.n_coord <= 3 ? rigid_body_modes(origin, 1, m.n_coord, m.n_dof, probe, most) : 0;
    const std::size_t rows = static_cast<std::size_t>(count) * m.n_dof;
    modes->assign(rows * n_modes, 0.0);
    if (n_modes > 0 && count > 0) rigid_body_modes(xy.data(), count, m.n_coord, m.n_dof, modes->data(), n_modes);
    return n_modes;
}
