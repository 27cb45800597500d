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
// ex, ey, ez (the products over the blocks of T and the entries of Kloc, the
// same bits as the full products); no element vector. Returns 0 for a member that fails
// line_length_ok, which reports it.
#include <cmath>
#include <cstdint>

#include "elements/element.h"
#include "elements/frame3d_local_stiffness.h"
#include "elements/space_member_axes.h"

namespace {

// The column of the only entry of row r of Kloc in column block q (columns
// 3q..3q+2), or -1 where that block of the row is empty: every row of Kloc
// has at most one entry in each block.
constexpr int8_t block_entry[12][4] = {
    {0, -1, 6, -1}, {1, 5, 7, 11}, {2, 4, 8, 10}, {-1, 3, -1, 9}, {2, 4, 8, 10}, {1, 5, 7, 11},
    {0, -1, 6, -1}, {1, 5, 7, 11}, {2, 4, 8, 10}, {-1, 3, -1, 9}, {2, 4, 8, 10}, {1, 5, 7, 11}};

// Ke = T^T*(Kloc*T) with T = diag(R, R, R, R), its products written out
// over the blocks of T and the entries of Kloc: each entry sums the same
// nonzero products in the same order, from 0.0, as the full 12 x 12
// products, so the result is the same to the last bit; only the products
// with a zero factor of T or Kloc, which add nothing, are left out.
void rotate_to_global(const double K[144], const double R[3][3], double* Ke)
{
    double P[12][12];  // Kloc*T: row r, block q is Kloc(r, l)*R(l - 3q, :)
    for (int r = 0; r < 12; ++r)
        for (int q = 0; q < 4; ++q) {
            const int l = block_entry[r][q];
            double* p = &P[r][3 * q];
            if (l < 0) {
                p[0] = p[1] = p[2] = 0.0;
                continue;
            }
            const double k = K[12 * r + l];
            const double* rr = R[l - 3 * q];
            p[0] = 0.0 + k * rr[0];
            p[1] = 0.0 + k * rr[1];
            p[2] = 0.0 + k * rr[2];
        }
    // rows 3b..3b+2 of Ke: R^T times rows 3b..3b+2 of P
    for (int b = 0; b < 4; ++b)
        for (int a = 0; a < 3; ++a) {
            double* ke = Ke + 12 * (3 * b + a);
            const double r0 = R[0][a], r1 = R[1][a], r2 = R[2][a];
            const double* p0 = P[3 * b];
            const double* p1 = P[3 * b + 1];
            const double* p2 = P[3 * b + 2];
            for (int j = 0; j < 12; ++j) ke[j] = ((0.0 + r0 * p0[j]) + r1 * p1[j]) + r2 * p2[j];
        }
}

// The space frame of element e, its section rolled by the parameter beta at
// index 6 when rolled is set.
int32_t space_frame(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                    int32_t n_coord, int32_t n_epar, bool rolled, double* elem_ke, char* elem_msg)
{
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

    double Kloc[144];
    frame3d_local_stiffness(EA, EIy, EIz, GIt, L, Kloc);
    rotate_to_global(Kloc, R, elem_ke);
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
