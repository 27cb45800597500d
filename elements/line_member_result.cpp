/*
 * Rotates the nodal forces of a two-node member into its local axes, three values at a time, and
 * averages the end values into the axial force.
 */
#include "elements/line_member_result.h"

void member_end_forces(const double* elem_force, int32_t nd, const double R[3][3], int32_t nv,
                       double* end_forces, double* axial)
{
    // nd = 2 gives one 2 x 2 product per node, nd = 6 two 3 x 3 products.
    const int32_t w = nd < 3 ? nd : 3;
    for (int32_t node = 0; node < 2; ++node) {
        double local[6];
        for (int32_t b = 0; b < nd; b += 3) {
            const double* g = elem_force + node * nd + b;
            for (int32_t i = 0; i < w; ++i) {
                double s = 0.0;
                for (int32_t j = 0; j < w; ++j) s += R[i][j] * g[j];
                local[b + i] = s;
            }
        }
        // nv must not exceed nd, as local is filled only that far.
        for (int32_t i = 0; i < nv; ++i) end_forces[node * nv + i] = local[i];
    }
    *axial = 0.5 * (end_forces[nv] - end_forces[0]);
}
