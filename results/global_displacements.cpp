/*
 * Copies each DOF's value from its representative, then rotates the first two values at skew nodes
 * of plane models in place. The copy must come first, since the rotation reads u_global.
 */
#include <cmath>

#include "assembly/representative.h"
#include "results/results.h"

namespace {

const double decimal_pi = 3.141592654;
const double one_180th = 1.0 / 180.0;

}  // namespace

void global_displacements(const double* u, int32_t n_node, int32_t n_coord, int32_t n_dof,
                          const int32_t* link_table, const int32_t* skew_flag, const double* skew_data,
                          double* u_global)
{
    const int32_t N = n_node * n_dof;
    for (int32_t g = 0; g < N; ++g) u_global[g] = u[representative(link_table, g)];
    if (n_coord != 2 || n_dof < 2) return;
    for (int32_t i = 0; i < n_node; ++i) {
        if (skew_flag[i] != 1) continue;
        // the same angle as the skew support's: along = (cs, sn), across = (-sn, cs)
        const double phi = (decimal_pi * skew_data[i]) * one_180th;
        const double sn = std::sin(phi);
        const double cs = std::cos(phi);
        double* d = u_global + i * n_dof;
        // Both values are saved before d[0] is overwritten. At 90 degrees, along = 1 and across =
        // 0 give about (0, 1).
        const double along = d[0], across = d[1];
        d[0] = cs * along - sn * across;
        d[1] = sn * along + cs * across;
    }
}
