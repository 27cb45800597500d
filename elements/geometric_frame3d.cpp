// Geometric stiffness of the space frames (codes 120, 121 to 125) from the
// normal force N at the member's middle (tension positive, result_axial),
// in the member's local axes of their stiffness (space_member_axes.h,
// rolled by beta from code 121 on): the consistent matrix of the cubic
// deflection in both bending planes, N/(30L) * (36, 3L, -36, 3L; 4L^2,
// -3L, -L^2; ...) (theta_z = dv/dx, theta_y = -dw/dx), and the twist's
// share of it, N*r0^2/L * [1 -1; -1 1] with r0^2 = (Iy + Iz)/A the polar
// radius of gyration (the fibres at distance r from the axis turn with
// the twist and tilt under N), which gives the torsional buckling of a
// doubly symmetric section at N = -G*It/r0^2; nothing along the member.
// Turned to global axes as T^T*Kg*T; released members (123, 125) take the
// shape functions of their releases (released_member.h).
#include <cmath>

#include "elements/bending_mass.h"
#include "elements/element.h"
#include "elements/element_result.h"
#include "elements/geometric_matrices.h"
#include "elements/mat_product.h"
#include "elements/member_loads.h"
#include "elements/released_member.h"
#include "elements/space_member_axes.h"

namespace {

int32_t space_frame_geometric(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                              int32_t n_coord, int32_t n_epar, bool rolled, double N, double R[3][3], double* L_out,
                              double* kg, char* elem_msg)
{
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p = ep + (e - 1) * n_epar;
    const double Iy = p[2], Iz = p[3], A = p[5];
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    const double dx = p2[0] - p1[0];
    const double dy = p2[1] - p1[1];
    const double dz = p2[2] - p1[2];
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!line_length_ok(e, L, elem_msg)) return 0;
    *L_out = L;
    space_member_axes(dx / L, dy / L, dz / L, R);
    if (rolled) roll_member_axes(p[6], R);

    double local[144] = {};
    const int32_t xy_plane[4] = {1, 5, 7, 11};
    const int32_t xz_plane[4] = {2, 4, 8, 10};
    add_bending_mass(L, 0.0, N, 1.0, xy_plane, 12, local);
    add_bending_mass(L, 0.0, N, -1.0, xz_plane, 12, local);
    const double twist = A > 0.0 ? N * ((Iy + Iz) / A) / L : 0.0;
    local[3 * 12 + 3] = local[9 * 12 + 9] = twist;
    local[3 * 12 + 9] = local[9 * 12 + 3] = -twist;

    double T[144] = {};
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) T[12 * (3 * b + i) + (3 * b + j)] = R[i][j];
    double P[144], Tt[144];
    mat_product(local, T, P, 12, 12, 12);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) Tt[12 * i + j] = T[12 * j + i];
    mat_product(Tt, P, kg, 12, 12, 12);
    for (int r = 1; r < 12; ++r)
        for (int c = 0; c < r; ++c) kg[12 * r + c] = kg[12 * c + r];
    return 1;
}

}  // namespace

MEKOLIT_GEOMETRIC_ROUTINE(frame3d_geometric)
{
    (void)elem_u;
    double R[3][3], L;
    return space_frame_geometric(e, xy, km, ep, n_enode, n_coord, n_epar, false, elem_result[result_axial], R, &L,
                                 kg, elem_msg);
}

MEKOLIT_GEOMETRIC_ROUTINE(frame3d_rolled_geometric)
{
    (void)elem_u;
    double R[3][3], L;
    return space_frame_geometric(e, xy, km, ep, n_enode, n_coord, n_epar, true, elem_result[result_axial], R, &L,
                                 kg, elem_msg);
}

MEKOLIT_GEOMETRIC_ROUTINE(frame3d_released_geometric)
{
    (void)elem_u;
    double R[3][3], L;
    if (!space_frame_geometric(e, xy, km, ep, n_enode, n_coord, n_epar, true, elem_result[result_axial], R, &L, kg,
                               elem_msg))
        return 0;
    const double* p = ep + (e - 1) * n_epar;
    bool released[12] = {};
    release_digits(p[14], released + 3);
    release_digits(p[15], released + 9);
    bool any = false;
    for (bool r : released) any = any || r;
    if (any) space_released_transform(L, R, released, kg);
    return 1;
}
