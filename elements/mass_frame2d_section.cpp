// Mass of the plane frame (code 20) from the density per unit length: in
// local axes (along, across, phi) the linear axial part density*L/6 *
// [2 1; 1 2] and the bending part of bending_mass.h with the rotary inertia
// density*EI/EA of the section (none when EA is not positive), turned to
// global axes as T^T*M*T; lumped, the diagonal of mass_matrices.h, which
// global axes keep.
#include "elements/bending_mass.h"
#include "elements/mass_matrices.h"
#include "elements/mat_product.h"
#include "elements/plane_member.h"

MEKOLIT_MASS_ROUTINE(frame2d_section_mass_matrix)
{
    if (density == 0.0) return 0;
    plane_member g;
    if (!plane_member_geometry(e, xy, km, n_enode, n_coord, &g, elem_msg)) return 0;
    const double* p = ep + (e - 1) * n_epar;
    const double EI = p[0], EA = p[1];
    const double rot = EA > 0.0 ? density * (EI / EA) : 0.0;
    const double L = g.L;

    if (lumped) {
        for (int k = 0; k < 36; ++k) mass[k] = 0.0;
        mass[0] = mass[7] = mass[21] = mass[28] = density * L * 0.5;
        mass[14] = mass[35] = density * L * L * L / 78.0 + rot * L * 0.5;
        return 1;
    }
    double local[36] = {};
    const double f = density * L / 6.0;
    local[0] = local[21] = 2 * f;
    local[3] = local[18] = f;
    const int32_t bend[4] = {1, 2, 4, 5};
    add_bending_mass(L, density, rot, 1.0, bend, 6, local);

    double T[36] = {};
    for (int b = 0; b < 2; ++b) {
        const int o = 3 * b;
        T[(o + 0) * 6 + o + 0] = g.cx;
        T[(o + 0) * 6 + o + 1] = g.cy;
        T[(o + 1) * 6 + o + 0] = -g.cy;
        T[(o + 1) * 6 + o + 1] = g.cx;
        T[(o + 2) * 6 + o + 2] = 1.0;
    }
    double P[36], Tt[36];
    mat_product(local, T, P, 6, 6, 6);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) Tt[6 * i + j] = T[6 * j + i];
    mat_product(Tt, P, mass, 6, 6, 6);
    // Symmetric to the last bit: the lower triangle from the upper one.
    for (int r = 1; r < 6; ++r)
        for (int c = 0; c < r; ++c) mass[6 * r + c] = mass[6 * c + r];
    return 1;
}
