// Plane frames with member loads, end releases and temperature (codes 21 to
// 24): the member of code 20 (DOFs u, v, phi per node, phi from x towards
// y), formed in local axes (x from node 1 to node 2, y turned by +90
// degrees), loaded, condensed and turned into global axes; all 36 entries.
//   21  (EI, EA, px1, py1, px2, py2, mode)                member load
//   22  (EI, EA, px1, py1, px2, py2, mode, r1, r2)        member load, releases
//   23  (EI, EA, alpha, dT, dTy, h)                       temperature
//   24  (EI, EA, px1, py1, px2, py2, mode, r1, r2, alpha, dT, dTy, h)
// The load runs linearly from (px1, py1) at node 1 to (px2, py2) at node 2;
// mode (member_load_mode) says whether these are global x, y components per
// member length (0) or per length of projection (1), or local components
// along and across the member (2). r1, r2 = 1 release the moment at node 1,
// node 2 (any other value keeps the end rigid). alpha*dT is the free axial
// strain, dTy the temperature on the member's local +y side less that on
// its -y side over the depth h. The element vector holds the equivalent
// nodal loads and the fixed-end forces of the free thermal strain, so that
// K*u - f are the member forces net of it. Returns 0 for a member that
// fails line_length_ok, for a mode other than 0, 1, 2 and for a nonzero
// dTy over h = 0 (reported).
#include <cstdio>

#include "elements/element.h"
#include "elements/member_loads.h"
#include "elements/plane_member.h"

namespace {

struct layout {
    int32_t load, release, thermal;  // parameter offsets, -1 where absent
};

void local_stiffness(double EI, double EA, double L, double* K)
{
    const double ka = EA / L, kb = 12 * EI / (L * L * L), kc = 6 * EI / (L * L), kd = 4 * EI / L, kh = 2 * EI / L;
    const double k[36] = {ka, 0, 0, -ka, 0,   0,   0,   kb, kc,  0,  -kb, kc,  0, kc, kd,  0,   -kc, kh,
                          -ka, 0, 0, ka, 0,   0,   0,   -kb, -kc, 0,  kb,  -kc, 0, kc, kh,  0,   -kc, kd};
    for (int i = 0; i < 36; ++i) K[i] = k[i];
}

int32_t loaded_plane_frame(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                           int32_t n_coord, int32_t n_epar, layout at, double* elem_ke, double* elem_fe,
                           char* elem_msg)
{
    plane_member g;
    if (!plane_member_geometry(e, xy, km, n_enode, n_coord, &g, elem_msg)) return 0;
    const double* p = ep + (e - 1) * n_epar;
    const double L = g.L, cx = g.cx, cy = g.cy;
    const double R[3][3] = {{cx, cy, 0.0}, {-cy, cx, 0.0}, {0.0, 0.0, 1.0}};
    double K[36], f[6] = {0, 0, 0, 0, 0, 0};
    if (at.thermal >= 0 && !thermal_depth_ok(p[at.thermal + 2], p[at.thermal + 3], elem_msg)) return 0;
    const double EI = p[0], EA = p[1];
    local_stiffness(EI, EA, L, K);

    if (at.load >= 0) {
        const int32_t mode = member_load_mode(p[at.load + 4]);
        if (mode < 0) {
            std::snprintf(elem_msg, elem_msg_size, "Lastart %g ist nicht 0, 1 oder 2", p[at.load + 4]);
            return 0;
        }
        const double c[2] = {cx, cy};
        double q1[2], q2[2];
        member_load_to_local(p + at.load, 2, R, c, mode, q1);
        member_load_to_local(p + at.load + 2, 2, R, c, mode, q2);
        add_axial_load(L, q1[0], q2[0], 0, 3, f);
        add_transverse_load(L, q1[1], q2[1], 1, 2, 4, 5, 1.0, f);
    }
    if (at.thermal >= 0) {
        const double alpha = p[at.thermal], dT = p[at.thermal + 1];
        add_thermal_axial(EA, alpha * dT, 0, 3, f);
        add_thermal_bending(EI, thermal_curvature(alpha, p[at.thermal + 2], p[at.thermal + 3]), 2, 5, 1.0, f);
    }
    if (at.release >= 0) {
        const bool released[6] = {false, false, p[at.release] == 1, false, false, p[at.release + 1] == 1};
        condense_released(K, f, 6, released);
    }
    member_to_global(R, 2, K, f, elem_ke, elem_fe);
    return 1;
}

}  // namespace

#define MEKOLIT_LOADED_PLANE_FRAME(name, load, release, thermal)                                            \
    MEKOLIT_ELEMENT_ROUTINE(name)                                                                           \
    {                                                                                                       \
        *elem_nnode = 2;                                                                                    \
        *elem_ndof = 3;                                                                                     \
        return loaded_plane_frame(e, xy, km, ep, n_enode, n_coord, n_epar, layout{load, release, thermal}, \
                                  elem_ke, elem_fe, elem_msg);                                              \
    }

MEKOLIT_LOADED_PLANE_FRAME(elem_frame2d_member_load, 2, -1, -1)
MEKOLIT_LOADED_PLANE_FRAME(elem_frame2d_released, 2, 7, -1)
MEKOLIT_LOADED_PLANE_FRAME(elem_frame2d_thermal, -1, -1, 2)
MEKOLIT_LOADED_PLANE_FRAME(elem_frame2d_general, 2, 7, 9)
