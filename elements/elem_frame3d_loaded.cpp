// Space frames with member loads, end releases and temperature (codes 122
// to 125): the member of code 121 (six DOFs per node in global axes, the
// section rolled by beta degrees about the member axis from the axes of
// code 120), formed in its local axes, loaded, condensed and turned into
// global axes; all 144 entries. The first seven parameters are those of
// code 121, (E, G, Iy, Iz, It, A, beta); then
//   122  px1, py1, pz1, px2, py2, pz2, mode              member load
//   123  px1, py1, pz1, px2, py2, pz2, mode, r1, r2      member load, releases
//   124  alpha, dT, dTy, hy, dTz, hz                     temperature
//   125  px1, ..., mode, r1, r2, alpha, dT, dTy, hy, dTz, hz
// The load runs linearly from node 1's components to node 2's; mode
// (member_load_mode) says whether they are global x, y, z components per
// member length (0) or per length of projection (1), or local x, y, z
// components (2). r1, r2 name the released DOFs of node 1, node 2 by the
// digits 4 (torsion), 5 (moment about local y), 6 (about local z)
// (release_digits). alpha*dT is the free axial strain; dTy over hy the
// temperature difference across the depth along local y (the +y side less
// the -y side), dTz over hz the same along local z. The element vector
// holds the equivalent nodal loads and the fixed-end forces of the free
// thermal strain. Returns 0 for a member that fails line_length_ok, for a
// mode other than 0, 1, 2 and for a nonzero difference over a depth of 0
// (reported).
#include <cmath>
#include <cstdio>

#include "elements/element.h"
#include "elements/frame3d_local_stiffness.h"
#include "elements/member_loads.h"
#include "elements/space_member_axes.h"

namespace {

struct layout {
    int32_t load, release, thermal;  // parameter offsets, -1 where absent
};

int32_t loaded_space_frame(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                           int32_t n_coord, int32_t n_epar, layout at, double* elem_ke, double* elem_fe,
                           char* elem_msg)
{
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p = ep + (e - 1) * n_epar;
    const double* x1 = xy + (nodes[0] - 1) * n_coord;
    const double* x2 = xy + (nodes[1] - 1) * n_coord;
    const double d[3] = {x2[0] - x1[0], x2[1] - x1[1], x2[2] - x1[2]};
    const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    if (!line_length_ok(e, L, elem_msg)) return 0;
    const double c[3] = {d[0] / L, d[1] / L, d[2] / L};
    double R[3][3];
    space_member_axes(c[0], c[1], c[2], R);
    roll_member_axes(p[6], R);

    if (at.thermal >= 0 && (!thermal_depth_ok(p[at.thermal + 2], p[at.thermal + 3], elem_msg) ||
                            !thermal_depth_ok(p[at.thermal + 4], p[at.thermal + 5], elem_msg)))
        return 0;
    const double E = p[0], G = p[1], EIy = p[2] * E, EIz = p[3] * E, GIt = p[4] * G, EA = p[5] * E;
    double K[144], f[12] = {};
    frame3d_local_stiffness(EA, EIy, EIz, GIt, L, K);

    if (at.load >= 0) {
        const int32_t mode = member_load_mode(p[at.load + 6]);
        if (mode < 0) {
            std::snprintf(elem_msg, elem_msg_size, "Lastart %g ist nicht 0, 1 oder 2", p[at.load + 6]);
            return 0;
        }
        double q1[3], q2[3];
        member_load_to_local(p + at.load, 3, R, c, mode, q1);
        member_load_to_local(p + at.load + 3, 3, R, c, mode, q2);
        add_axial_load(L, q1[0], q2[0], 0, 6, f);
        add_transverse_load(L, q1[1], q2[1], 1, 5, 7, 11, 1.0, f);   // x-y plane: rz = dv/dx
        add_transverse_load(L, q1[2], q2[2], 2, 4, 8, 10, -1.0, f);  // x-z plane: ry = -dw/dx
    }
    if (at.thermal >= 0) {
        const double* t = p + at.thermal;
        const double alpha = t[0];
        add_thermal_axial(EA, alpha * t[1], 0, 6, f);
        add_thermal_bending(EIz, thermal_curvature(alpha, t[2], t[3]), 5, 11, 1.0, f);
        add_thermal_bending(EIy, thermal_curvature(alpha, t[4], t[5]), 4, 10, -1.0, f);
    }
    if (at.release >= 0) {
        bool released[12] = {};
        release_digits(p[at.release], released + 3);
        release_digits(p[at.release + 1], released + 9);
        condense_released(K, f, 12, released);
    }
    member_to_global(R, 4, K, f, elem_ke, elem_fe);
    return 1;
}

}  // namespace

#define MEKOLIT_LOADED_SPACE_FRAME(name, load, release, thermal)                                            \
    MEKOLIT_ELEMENT_ROUTINE(name)                                                                           \
    {                                                                                                       \
        *elem_nnode = 2;                                                                                    \
        *elem_ndof = 6;                                                                                     \
        return loaded_space_frame(e, xy, km, ep, n_enode, n_coord, n_epar, layout{load, release, thermal}, \
                                  elem_ke, elem_fe, elem_msg);                                              \
    }

MEKOLIT_LOADED_SPACE_FRAME(elem_frame3d_member_load, 7, -1, -1)
MEKOLIT_LOADED_SPACE_FRAME(elem_frame3d_released, 7, 14, -1)
MEKOLIT_LOADED_SPACE_FRAME(elem_frame3d_thermal, -1, -1, 7)
MEKOLIT_LOADED_SPACE_FRAME(elem_frame3d_general, 7, 14, 16)
