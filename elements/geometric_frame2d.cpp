// Geometric stiffness of the plane frames (codes 20, 21, 23, 10020, and
// 22, 24 with end releases) from the normal force N at the member's middle
// (tension positive, result_axial): in local axes (along, across, phi) the
// consistent matrix of the cubic deflection, N times the integral of
// w'^T*w', N/(30L) * (36, 3L, -36, 3L; 4L^2, -3L, -L^2; ...) on the
// bending DOFs and nothing along the member; turned to global axes as
// T^T*Kg*T. A released member takes the shape functions of its release
// (released_member.h), so a member pinned at both ends keeps the string
// stiffness N/L across it.
#include "elements/bending_mass.h"
#include "elements/element_result.h"
#include "elements/geometric_matrices.h"
#include "elements/mat_product.h"
#include "elements/plane_member.h"
#include "elements/released_member.h"

namespace {

int32_t plane_frame_geometric(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord,
                              double N, plane_member* g, double* kg, char* elem_msg)
{
    if (!plane_member_geometry(e, xy, km, n_enode, n_coord, g, elem_msg)) return 0;
    double local[36] = {};
    // the bending pattern of the rotary inertia is the one of w'^T*w'
    const int32_t bend[4] = {1, 2, 4, 5};
    add_bending_mass(g->L, 0.0, N, 1.0, bend, 6, local);

    double T[36] = {};
    for (int b = 0; b < 2; ++b) {
        const int o = 3 * b;
        T[(o + 0) * 6 + o + 0] = g->cx;
        T[(o + 0) * 6 + o + 1] = g->cy;
        T[(o + 1) * 6 + o + 0] = -g->cy;
        T[(o + 1) * 6 + o + 1] = g->cx;
        T[(o + 2) * 6 + o + 2] = 1.0;
    }
    double P[36], Tt[36];
    mat_product(local, T, P, 6, 6, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) Tt[6 * i + j] = T[6 * j + i];
    mat_product(Tt, P, kg, 6, 6, 6);
    for (int r = 1; r < 6; ++r)
        for (int c = 0; c < r; ++c) kg[6 * r + c] = kg[6 * c + r];
    return 1;
}

}  // namespace

MEKOLIT_GEOMETRIC_ROUTINE(frame2d_geometric)
{
    (void)ep;
    (void)n_epar;
    (void)elem_u;
    plane_member g;
    return plane_frame_geometric(e, xy, km, n_enode, n_coord, elem_result[result_axial], &g, kg, elem_msg);
}

MEKOLIT_GEOMETRIC_ROUTINE(frame2d_released_geometric)
{
    (void)elem_u;
    plane_member g;
    if (!plane_frame_geometric(e, xy, km, n_enode, n_coord, elem_result[result_axial], &g, kg, elem_msg)) return 0;
    const double* p = ep + (e - 1) * n_epar;
    const bool released[6] = {false, false, p[7] == 1, false, false, p[8] == 1};
    if (released[2] || released[5]) plane_released_transform(g.L, g.cx, g.cy, released, kg);
    return 1;
}
