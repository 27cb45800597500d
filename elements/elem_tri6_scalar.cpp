// Six-node scalar triangle (code 2036): one field value per node, corners
// 1, 2, 3 and mid-side nodes 4 (edge 1-2), 5 (edge 2-3), 6 (edge 3-1), no
// parameters. The element is the straight-sided triangle of its corners with
// the mid-side nodes at the edge midpoints, so only the corner coordinates are
// read. Writes the upper triangle of the Laplace matrix, the integral of
// grad Ni . grad Nj, and the vector of the integrals of -Ni, both over the
// positive area: corners listed clockwise give the same matrix and vector as
// the same triangle listed counter-clockwise, so meshes of both senses give
// the same solution. Returns 0, writing nothing and saying nothing, when
// twice the area is below 1e-8 in magnitude or not a number.
#include <cmath>

#include "elements/element.h"

MEKOLIT_ELEMENT_ROUTINE(elem_tri6_scalar)
{
    (void)elem_msg;  // no report of its own: a degenerate element is told apart by the assembly
    (void)ep, (void)n_epar;
    *elem_nnode = 6;
    *elem_ndof = 1;

    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    const double* p3 = xy + (nodes[2] - 1) * n_coord;
    const double x1 = p1[0], y1 = p1[1];
    const double x2 = p2[0], y2 = p2[1];
    const double x3 = p3[0], y3 = p3[1];

    const double signed_det = (x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1);
    if (!(std::fabs(signed_det) >= 1e-8)) return 0;
    // Twice the area. For clockwise corners every entry below that is not a
    // constant 0 is the exact negation of the one the signed determinant
    // gives, since det enters each of them once, as a factor or as 1/det.
    const double det = std::fabs(signed_det);

    // The quotients are correctly rounded: the doubles nearest the fractions.
    constexpr double half = 1.0 / 2.0;
    constexpr double sixth = 1.0 / 6.0;
    constexpr double two_thirds = 2.0 / 3.0;
    constexpr double four_thirds = 4.0 / 3.0;

    const double r = 1.0 / det;
    const double q11 = (x3 - x2) * (x3 - x2) + (y3 - y2) * (y3 - y2);
    const double q22 = (x3 - x1) * (x3 - x1) + (y3 - y1) * (y3 - y1);
    const double q12 = -(x3 - x2) * (x3 - x1) - (y3 - y2) * (y3 - y1);
    const double s1 = q12 + q11;
    const double s2 = q22 + q12;

    double* K = elem_ke;
    K[0] = r * q11 * half;
    K[1] = r * q12 * -sixth;
    K[2] = r * s1 * sixth;
    K[3] = r * q12 * two_thirds;
    K[4] = 0.0;
    K[5] = r * s1 * -two_thirds;
    K[7] = r * q22 * half;
    K[8] = r * s2 * sixth;
    K[9] = r * q12 * two_thirds;
    K[10] = r * s2 * -two_thirds;
    K[11] = 0.0;
    K[14] = (s1 + s2) * r * half;
    K[15] = 0.0;
    K[16] = r * s2 * -two_thirds;
    K[17] = r * s1 * -two_thirds;
    K[21] = r * (s1 + q22) * four_thirds;
    K[22] = r * s1 * -four_thirds;
    K[23] = r * s2 * -four_thirds;
    K[28] = r * (s1 + q22) * four_thirds;
    K[29] = r * q12 * four_thirds;
    K[35] = r * (s1 + q22) * four_thirds;

    double* F = elem_fe;
    F[0] = 0.0;
    F[1] = 0.0;
    F[2] = 0.0;
    F[3] = det * -sixth;
    F[4] = det * -sixth;
    F[5] = det * -sixth;
    return 1;
}
