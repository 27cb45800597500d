// Mass of the line beams (codes 15, 17 from the density; 10015 with mu from
// ep) and of the plane frame with mu from ep (code 10020).
#include "elements/mass_matrices.h"

#include <cmath>

#include "elements/hermite_beam.h"
#include "elements/plane_member.h"

namespace {

const double one_420th = 1.0 / 420.0;

// The line beam with mass per unit length mu.
int32_t beam_mass(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord, double mu,
                  int32_t lumped, double* mass, char* elem_msg)
{
    const double span = beam_span(e, xy, km, n_enode, n_coord);
    // The mass needs the positive length; the sign of span is kept to decide the slope direction
    // below.
    const double L = std::fabs(span);
    if (!line_length_ok(e, L, elem_msg)) return 0;
    if (lumped) {
        // Diagonal scaling: mu*L/2 per deflection, mu*L^3/78 per slope.
        for (int k = 0; k < 16; ++k) mass[k] = 0.0;
        // The lumped form needs no slope correction: a change of sign in a DOF leaves diagonal
        // entries as they are.
        mass[0] = mass[10] = mu * L * 0.5;
        // The deflection diagonal 156 + 156 = 312 must grow to 420; the same factor on the slope
        // entry gives 4/420 * 420/312 = 1/78.
        mass[5] = mass[15] = mu * L * L * L / 78.0;
        return 1;
    }
    beam_pattern_matrix(L, mu * L * one_420th, mass);
    if (span < 0) beam_matrix_to_global_slope(mass);
    return 1;
}

}  // namespace

MEKOLIT_MASS_ROUTINE(beam1d_mass_matrix)
{
    (void)density;  // mu comes from ep
    // A zero mu is no special case here: the matrix is filled with zeros and the result is 1.
    return beam_mass(e, xy, km, n_enode, n_coord, ep[(e - 1) * n_epar + 1], lumped, mass, elem_msg);
}

MEKOLIT_MASS_ROUTINE(beam1d_density_mass_matrix)
{
    (void)ep;
    (void)n_epar;
    // Returns the same 0 as a member that is too short, but before the geometry is read and
    // without a message.
    if (density == 0.0) return 0;
    return beam_mass(e, xy, km, n_enode, n_coord, density, lumped, mass, elem_msg);
}

MEKOLIT_MASS_ROUTINE(frame2d_mass_matrix)
{
    (void)density;  // mu comes from ep
    plane_member g;
    if (!plane_member_geometry(e, xy, km, n_enode, n_coord, &g, elem_msg)) return 0;

    const double L = g.L, cx = g.cx, cy = g.cy;
    if (lumped) {
        const double mu = ep[(e - 1) * n_epar + 2];
        for (int k = 0; k < 36; ++k) mass[k] = 0.0;
        // Both translations carry equal mass, so the lumped matrix does not depend on cx and cy.
        mass[0] = mass[7] = mass[21] = mass[28] = mu * L * 0.5;
        mass[14] = mass[35] = mu * L * L * L / 78.0;
        return 1;
    }
    const double mm = ep[(e - 1) * n_epar + 2] * L * one_420th;
    // Closed form of the local matrix turned to global axes: the axial part mu*L/6 * [2 1; 1 2]
    // becomes 140 and 70 over 420, beside the bending part's 156 and 54. With cx = 1, cy = 0, near
    // is purely axial, 140*mm.
    const double near = (140 * cx * cx + 156 * cy * cy) * mm;  // (0,0), (3,3)
    const double nearv = (156 * cx * cx + 140 * cy * cy) * mm; // (1,1), (4,4)
    const double far = (70 * cx * cx + 54 * cy * cy) * mm;     // (0,3)
    const double farv = (54 * cx * cx + 70 * cy * cy) * mm;    // (1,4)
    // 16 is both 156 - 140 and 70 - 54, so one value serves the x-y coupling within a node and,
    // with the opposite sign, between the nodes.
    const double mix = 16 * cx * cy * mm;
    double* M = mass;
    // Just the upper triangle is set here. The local cross axis is (-cy, cx), which gives the
    // slope couplings their factor -cy in x and cx in y.
    M[0] = near;  M[1] = -mix;  M[2] = -22 * L * cy * mm;  M[3] = far;  M[4] = mix;  M[5] = 13 * L * cy * mm;
    M[7] = nearv; M[8] = 22 * L * cx * mm;  M[9] = mix;  M[10] = farv;  M[11] = -13 * L * cx * mm;
    M[14] = 4 * L * L * mm;  M[15] = -13 * L * cy * mm;  M[16] = 13 * L * cx * mm;  M[17] = -3 * L * L * mm;
    M[21] = near; M[22] = -mix;  M[23] = 22 * L * cy * mm;
    M[28] = nearv; M[29] = -22 * L * cx * mm;
    M[35] = 4 * L * L * mm;
    // Fills the lower triangle, unset until now, by copying, so the symmetry is exact.
    for (int r = 1; r < 6; ++r)
        for (int c = 0; c < r; ++c) M[6 * r + c] = M[6 * c + r];
    return 1;
}
