#include "solve/rigid_body_modes.h"

#include <cstddef>

namespace {

// The number of rigid-body modes of a layout, 0 where it has none.
int32_t mode_count(int32_t n_coord, int32_t n_dof)
{
    if (n_coord < 1) return 0;
    if (n_dof == 1) return 1;
    if (n_coord == 1 && n_dof == 2) return 2;
    if (n_coord == 2 && (n_dof == 2 || n_dof == 3)) return 3;
    if (n_coord == 3 && (n_dof == 3 || n_dof == 6)) return 6;
    return 0;
}

// Entry a (DOF a of the node at p) of mode m of a layout mode_count accepts.
double mode_entry(int32_t m, int32_t a, const double* p, int32_t n_coord, int32_t n_dof)
{
    if (n_dof == 1) return 1.0;
    if (n_coord == 1) {  // beam: w = 1; w = x, slope = 1
        if (m == 0) return a == 0 ? 1.0 : 0.0;
        return a == 0 ? p[0] : 1.0;
    }
    if (n_coord == 2) {
        if (m < 2) return a == m ? 1.0 : 0.0;
        if (a == 0) return -p[1];
        if (a == 1) return p[0];
        return 1.0;  // the rotation DOF of a plane frame
    }
    // space: translations 0..2, rotations about x, y, z as 3..5
    if (m < 3) return a == m ? 1.0 : 0.0;
    const int32_t axis = m - 3;
    if (a >= 3) return a - 3 == axis ? 1.0 : 0.0;
    // the velocity of a unit rotation about axis at p: e_axis x p
    const double x = p[0], y = p[1], z = p[2];
    switch (axis) {
        case 0: return a == 0 ? 0.0 : (a == 1 ? -z : y);
        case 1: return a == 0 ? z : (a == 1 ? 0.0 : -x);
        default: return a == 0 ? -y : (a == 1 ? x : 0.0);
    }
}

}  // namespace

int32_t rigid_body_modes(const double* xy, int32_t n_node, int32_t n_coord, int32_t n_dof, double* modes,
                         int32_t max_modes)
{
    if (n_node < 0 || max_modes <= 0) return 0;
    int32_t count = mode_count(n_coord, n_dof);
    if (count > max_modes) count = max_modes;
    const std::size_t length = static_cast<std::size_t>(n_node) * static_cast<std::size_t>(n_dof);
    for (int32_t m = 0; m < count; ++m) {
        double* column = modes + static_cast<std::size_t>(m) * length;
        for (int32_t i = 0; i < n_node; ++i) {
            const double* p = xy + static_cast<std::size_t>(i) * static_cast<std::size_t>(n_coord);
            for (int32_t a = 0; a < n_dof; ++a)
                column[static_cast<std::size_t>(i) * static_cast<std::size_t>(n_dof) + static_cast<std::size_t>(a)] =
                    mode_entry(m, a, p, n_coord, n_dof);
        }
    }
    return count;
}
