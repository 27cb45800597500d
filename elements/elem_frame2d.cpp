// Plane frames (codes 20, 10020): a straight two-node member in the x-y plane
// carrying axial force and bending; DOFs (u, v, phi) per node in global axes,
// phi positive from x towards y. Both write the upper triangle of the 6 x 6
// stiffness T^T*K*T, T the per-node rotation [[cx, cy, 0], [-cy, cx, 0],
// [0, 0, 1]]:
//   code 20     (EI, EA, q1, q2): plus the element vector of a transverse line
//                                 load, linear from q1 to q2, acting along the
//                                 axis turned by +90 degrees, (-cy, cx);
//   code 10020  (EI, EA, mu):     stiffness only; the consistent mass matrix is
//                                 frame2d_mass_matrix's.
// The mixed terms go through r = L^2*EA/EI and k = EI/L^3. A member with
// EI = 0 is taken as a bar: its entries are formed from ka = EA/L alone.
// Both return 0 for a member that fails line_length_ok, which reports it.
#include "elements/element.h"
#include "elements/plane_member.h"

namespace {

const double one_20th = 0.05;
const double one_60th = 1.0 / 60.0;

// The 21 entries on and above the diagonal, row length 6.
void frame_stiffness(const plane_member& g, double EI, double EA, double* K)
{
    const double L = g.L, cx = g.cx, cy = g.cy;
    double uu, vv, uv, kc, kd;  // (0,0), (1,1), (0,1), 6EI/L^2, 4EI/L
    if (EI != 0) {
        const double r = L * L * EA / EI;
        const double k = EI / (L * L * L);
        uu = (r * cx * cx + 12 * cy * cy) * k;
        vv = (r * cy * cy + 12 * cx * cx) * k;
        uv = (r - 12) * k * cx * cy;
        kc = 6 * k * L;
        kd = 4 * k * L * L;
    } else {
        // Without bending rigidity the ratio r is not finite: the member is a
        // bar, kb = kc = kd = 0.
        const double ka = EA / L;
        const double kb = 0;
        uu = ka * cx * cx + kb * cy * cy;
        vv = ka * cy * cy + kb * cx * cx;
        uv = (ka - kb) * cx * cy;
        kc = 0;
        kd = 0;
    }
    K[0] = uu;        K[1] = uv;        K[2] = -kc * cy;  K[3] = -uu;       K[4] = -uv;       K[5] = -kc * cy;
                      K[7] = vv;        K[8] = kc * cx;   K[9] = -uv;       K[10] = -vv;      K[11] = kc * cx;
                                        K[14] = kd;       K[15] = kc * cy;  K[16] = -kc * cx; K[17] = 0.5 * kd;
                                                          K[21] = uu;       K[22] = uv;       K[23] = kc * cy;
                                                                            K[28] = vv;       K[29] = -kc * cx;
                                                                                              K[35] = kd;
}

}  // namespace

MEKOLIT_ELEMENT_ROUTINE(elem_frame2d)
{
    *elem_nnode = 2;
    *elem_ndof = 3;
    plane_member g;
    if (!plane_member_geometry(e, xy, km, n_enode, n_coord, &g, elem_msg)) return 0;

    const double* p = ep + (e - 1) * n_epar;
    frame_stiffness(g, p[0], p[1], elem_ke);

    const double q1 = p[2], q2 = p[3], L = g.L;
    const double V1 = (7 * q1 + 3 * q2) * L * one_20th;
    const double V2 = (7 * q2 + 3 * q1) * L * one_20th;
    const double M1 = (3 * q1 + 2 * q2) * L * L * one_60th;
    const double M2 = (2 * q1 + 3 * q2) * L * L * -one_60th;
    elem_fe[0] = -g.cy * V1;
    elem_fe[1] = g.cx * V1;
    elem_fe[2] = M1;
    elem_fe[3] = -g.cy * V2;
    elem_fe[4] = g.cx * V2;
    elem_fe[5] = M2;
    return 1;
}

MEKOLIT_ELEMENT_ROUTINE(elem_frame2d_mass)
{
    (void)elem_fe;  // no element vector: the mass matrix is not a load
    *elem_nnode = 2;
    *elem_ndof = 3;
    plane_member g;
    if (!plane_member_geometry(e, xy, km, n_enode, n_coord, &g, elem_msg)) return 0;

    const double* p = ep + (e - 1) * n_epar;
    frame_stiffness(g, p[0], p[1], elem_ke);
    return 1;
}
