// Results of the line elements: member end forces in local member axes from
// the nodal forces K*u - f, and for bars and frames the normal force.
//   plane bar (10)        N per node, along the member from node 1 to 2;
//   line beam (15, 17, 10015)  V, M per node; the local axis runs from node 1
//                         to node 2, so where node 1 lies at the larger x the
//                         slope, and with it M, changes sign (T = diag(1, -1,
//                         1, -1));
//   plane frame (20, 10020)    N, V, M per node, V along the axis turned by
//                         +90 degrees;
//   space bar (110)       N per node;
//   space frames (120, 121)   N, Vy, Vz, T, My, Mz per node in the member's
//                         axes (space_member_axes; 121 with its section's roll).
// A member shorter than 1e-8 (or not a number) has no results.
#include <cmath>

#include "elements/element_result.h"
#include "elements/hermite_beam.h"
#include "elements/line_member_result.h"
#include "elements/space_member_axes.h"

namespace {

// Unit direction from local node 1 to node 2 over the first nc coordinates;
// 0 when the member is shorter than 1e-8.
int32_t member_direction(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord,
                         int32_t nc, double c[3])
{
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    double d[3] = {0.0, 0.0, 0.0};
    double L2 = 0.0;
    for (int32_t k = 0; k < nc; ++k) {
        d[k] = p2[k] - p1[k];
        L2 += d[k] * d[k];
    }
    const double L = std::sqrt(L2);
    if (!(L >= 1e-8)) return 0;
    for (int32_t k = 0; k < 3; ++k) c[k] = d[k] / L;
    return 1;
}

int32_t plane_member_result(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord,
                            int32_t nd, int32_t nv, const double* elem_force, double* elem_result)
{
    double c[3];
    if (!member_direction(e, xy, km, n_enode, n_coord, 2, c)) return 0;
    const double R[3][3] = {{c[0], c[1], 0.0}, {-c[1], c[0], 0.0}, {0.0, 0.0, 1.0}};
    member_end_forces(elem_force, nd, R, nv, elem_result + result_end_forces, elem_result + result_axial);
    return 1;
}

// roll: the section's roll in degrees (code 121), or null.
int32_t space_member_result(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord,
                            int32_t nd, int32_t nv, const double* roll, const double* elem_force,
                            double* elem_result)
{
    double c[3];
    if (!member_direction(e, xy, km, n_enode, n_coord, 3, c)) return 0;
    double R[3][3];
    space_member_axes(c[0], c[1], c[2], R);
    if (roll != nullptr) roll_member_axes(*roll, R);
    member_end_forces(elem_force, nd, R, nv, elem_result + result_end_forces, elem_result + result_axial);
    return 1;
}

}  // namespace

MEKOLIT_RESULT_ROUTINE(bar2d_result)
{
    (void)ep, (void)n_epar, (void)elem_u;
    return plane_member_result(e, xy, km, n_enode, n_coord, 2, 1, elem_force, elem_result);
}

MEKOLIT_RESULT_ROUTINE(frame2d_result)
{
    (void)ep, (void)n_epar, (void)elem_u;
    return plane_member_result(e, xy, km, n_enode, n_coord, 3, 3, elem_force, elem_result);
}

MEKOLIT_RESULT_ROUTINE(bar3d_result)
{
    (void)ep, (void)n_epar, (void)elem_u;
    return space_member_result(e, xy, km, n_enode, n_coord, 3, 1, nullptr, elem_force, elem_result);
}

MEKOLIT_RESULT_ROUTINE(frame3d_result)
{
    (void)ep, (void)n_epar, (void)elem_u;
    return space_member_result(e, xy, km, n_enode, n_coord, 6, 6, nullptr, elem_force, elem_result);
}

MEKOLIT_RESULT_ROUTINE(frame3d_rolled_result)
{
    (void)elem_u;
    return space_member_result(e, xy, km, n_enode, n_coord, 6, 6, ep + (e - 1) * n_epar + 6, elem_force,
                               elem_result);
}

MEKOLIT_RESULT_ROUTINE(beam1d_result)
{
    (void)ep, (void)n_epar, (void)elem_u;
    const double span = beam_span(e, xy, km, n_enode, n_coord);
    if (!(std::fabs(span) >= 1e-8)) return 0;
    double* f = elem_result + result_end_forces;
    for (int i = 0; i < 4; ++i) f[i] = elem_force[i];
    if (span < 0) beam_vector_to_global_slope(f);  // T is its own inverse
    return 1;
}
