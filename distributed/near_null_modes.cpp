#include "distributed/near_null_modes.h"

#include "solve/rigid_body_modes.h"

int32_t near_null_modes(const fem_model& m, std::vector<double>* modes)
{
    const int32_t most = 6;
    modes->assign(static_cast<std::size_t>(m.n_eq) * most, 0.0);
    const int32_t count = m.n_eq > 0 ? rigid_body_modes(m.xy, m.n_node, m.n_coord, m.n_dof, modes->data(), most) : 0;
    modes->resize(static_cast<std::size_t>(m.n_eq) * count);
    return count;
}
