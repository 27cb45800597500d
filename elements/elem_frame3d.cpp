// Space frames (codes 120, 121): a straight two-node member in space carrying
// axial force, torsion and bending in both planes of its cross-section. Six
// DOFs per node in global axes: translations along x, y, z, then rotations
// about x, y, z. Parameters (E, G, Iy, Iz, It, A), and for code 121 a
// seventh, beta; Iy for bending in the local x-z plane, Iz in the local x-y
// plane.
//
// Local axes (space_member_axes.h): code 120 takes the default axes of the
// member direction, code 121 rolls them about ex by beta degrees, so that a
// section can face any way, also on a vertical member.
//
// Writes all 144 entries of T^T*(Kloc*T), T = diag(R, R, R, R) with R's rows
// ex, ey, ez; no element vector. Returns 0 for a member that fails
// line_length_ok, which reports it.
#include <cmath>

#include "elements/element.h"
#include "elements/mat_product.h"
#include "elements/space_member_axes.h"

namespace {

// Kloc on and above the diagonal, then mirrored.
void local_stiffness(double EA, double EIy, double EIz, double GIt, double L, double K[144])
{
    auto at = [K](int r, int c) -> double& { return K[12 * r + c]; };
    const double L2 = L * L;
    const double L3 = L * L * L;
    at(0, 0) = EA / L;          at(0, 6) = -EA / L;
    at(1, 1) = 12 * EIz / L3;   at(1, 5) = 6 * EIz / L2;    at(1, 7) = -12 * EIz / L3;  at(1, 11) = 6 * EIz / L2;
    at(2, 2) = 12 * EIy / L3;   at(2, 4) = -6 * EIy / L2;   at(2, 8) = -12 * EIy / L3;  at(2, 10) = -6 * EIy / L2;
    at(3, 3) = GIt / L;         at(3, 9) = -GIt / L;
    at(4, 4) = 4 * EIy / L;     at(4, 8) = 6 * EIy / L2;    at(4, 10) = 2 * EIy / L;
    at(5, 5) = 4 * EIz / L;     at(5, 7) = -6 * EIz / L2;   at(5, 11) = 2 * EIz / L;
    at(6, 6) = EA / L;
    at(7, 7) = 12 * EIz / L3;   at(7, 11) = -6 * EIz / L2;
    at(8, 8) = 12 * EIy / L3;   at(8, 10) = 6 * EIy / L2;
    at(9, 9) = GIt / L;
    at(10, 10) = 4 * EIy / L;
    at(11, 11) = 4 * EIz / L;
    for (int r = 0; r < 11; ++r)
        for (int j = r + 1; j < 12; ++j) at(j, r) = at(r, j);
}

// The space frame of element e, its section rolled by the parameter beta at
// index 6 when rolled is set.
int32_t space_frame(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                    int32_t n_coord, int32_t n_epar, bool rolled, double* elem_ke, char* elem_msg)
{
    double Kloc[144] = {};
    double T[144] = {};

    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p = ep + (e - 1) * n_epar;
    const double E = p[0], G = p[1], Iy = p[2], Iz = p[3], It = p[4], A = p[5];
    const double EA = A * E;
    const double EIy = Iy * E;
    const double EIz = Iz * E;
    const double GIt = It * G;

    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    const double dx = p2[0] - p1[0];
    const double dy = p2[1] - p1[1];
    const double dz = p2[2] - p1[2];
    const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
    if (!line_length_ok(e, L, elem_msg)) return 0;

    const double cx = dx / L;
    const double cy = dy / L;
    const double cz = dz / L;
    double R[3][3];
    space_member_axes(cx, cy, cz, R);
    if (rolled) roll_member_axes(p[6], R);

    local_stiffness(EA, EIy, EIz, GIt, L, Kloc);
    for (int b = 0; b < 4; ++b)
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) T[12 * (3 * b + i) + (3 * b + j)] = R[i][j];

    double P[144];
    double Tt[144];
    mat_product(Kloc, T, P, 12, 12, 12);
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) Tt[12 * i + j] = T[12 * j + i];
    mat_product(Tt, P, elem_ke, 12, 12, 12);
    return 1;
}

}  // namespace

MEKOLIT_ELEMENT_ROUTINE(elem_frame3d)
{
    (void)elem_fe;
    *elem_nnode = 2;
    *elem_ndof = 6;
    return space_frame(e, xy, km, ep, n_enode, n_coord, n_epar, false, elem_ke, elem_msg);
}

MEKOLIT_ELEMENT_ROUTINE(elem_frame3d_rolled)
{
    (void)elem_fe;
    *elem_nnode = 2;
    *elem_ndof = 6;
    return space_frame(e, xy, km, ep, n_enode, n_coord, n_epar, true, elem_ke, elem_msg);
}
