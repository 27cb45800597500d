// Mass of the space frames (codes 120, 121) from the density per unit length,
// in the member's local axes of their stiffness (space_member_axes.h, code
// 121 rolled by beta): axial and torsion linear, density*L/6 * [2 1; 1 2]
// with the polar inertia density*(Iy + Iz)/A for the torsion; bending in the
// local x-y plane (v, theta_z = dv/dx) and x-z plane (w, theta_y = -dw/dx)
// by bending_mass.h, with the rotary inertia density*Iz/A resp.
// density*Iy/A of the section (no rotary inertia when A is not positive).
// Turned to global axes as T^T*M*T, T = diag(R, R, R, R). Lumped: per node
// density*L/2 in every direction, and the diagonal of R^T*D*R with the local
// rotary diagonal D (mass_matrices.h).
#include <cmath>

#include "elements/bending_mass.h"
#include "elements/mass_matrices.h"
#include "elements/mat_product.h"
#include "elements/space_member_axes.h"

namespace {

int32_t space_frame_mass(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                         int32_t n_coord, int32_t n_epar, bool rolled, double density, int32_t lumped, double* mass,
                         char* elem_msg)
{
    if (density == 0.0) return 0;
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

    double R[3][3];
    space_member_axes(dx / L, dy / L, dz / L, R);
    if (rolled) roll_member_axes(p[6], R);
    const double rot_y = A > 0.0 ? density * (Iy / A) : 0.0;
    const double rot_z = A > 0.0 ? density * (Iz / A) : 0.0;
    const double polar = rot_y + rot_z;

    if (lumped) {
        // Rotary inertia about local x, y, z, turned: diag(R^T*D*R).
        const double bend = density * L * L * L / 78.0;
        const double D[3] = {polar * L * 0.5, bend + rot_y * L * 0.5, bend + rot_z * L * 0.5};
        for (int k = 0; k < 144; ++k) mass[k] = 0.0;
        for (int b = 0; b < 2; ++b) {
            const int o = 6 * b;
            for (int a = 0; a < 3; ++a) mass[(o + a) * 12 + o + a] = density * L * 0.5;
            for (int k = 0; k < 3; ++k) {
                double s = 0.0;
                for (int j = 0; j < 3; ++j) s += R[j][k] * R[j][k] * D[j];
                mass[(o + 3 + k) * 12 + o + 3 + k] = s;
            }
        }
        return 1;
    }

    double local[144] = {};
    const double f = density * L / 6.0;
    const double ft = polar * L / 6.0;
    local[0 * 12 + 0] = local[6 * 12 + 6] = 2 * f;
    local[0 * 12 + 6] = local[6 * 12 + 0] = f;
    local[3 * 12 + 3] = local[9 * 12 + 9] = 2 * ft;
    local[3 * 12 + 9] = local[9 * 12 + 3] = ft;
    const int32_t xy_plane[4] = {1, 5, 7, 11};
    const int32_t xz_plane[4] = {2, 4, 8, 10};
    add_bending_mass(L, density, rot_z, 1.0, xy_plane, 12, local);
    add_bending_mass(L, density, rot_y, -1.0, xz_plane, 12, local);

    double T[144] = {};
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) T[12 * (3 * b + i) + (3 * b + j)] = R[i][j];
    double P[144], Tt[144];
    mat_product(local, T, P, 12, 12, 12);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) Tt[12 * i + j] = T[12 * j + i];
    mat_product(Tt, P, mass, 12, 12, 12);
    for (int r = 1; r < 12; ++r)
        for (int c = 0; c < r; ++c) mass[12 * r + c] = mass[12 * c + r];
    return 1;
}

}  // namespace

MEKOLIT_MASS_ROUTINE(frame3d_mass_matrix)
{
    return space_frame_mass(e, xy, km, ep, n_enode, n_coord, n_epar, false, density, lumped, mass, elem_msg);
}

MEKOLIT_MASS_ROUTINE(frame3d_rolled_mass_matrix)
{
    return space_frame_mass(e, xy, km, ep, n_enode, n_coord, n_epar, true, density, lumped, mass, elem_msg);
}
