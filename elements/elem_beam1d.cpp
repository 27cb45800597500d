// Line beams (codes 15, 17, 10015): a straight two-node beam in bending on a
// line with one coordinate x per node; DOFs (w, phi) per node, phi = dw/dx.
// All three write the full 4 x 4 Hermite bending matrix (EI/L^3)*Kpattern:
//   code 15     (EI, q1, q2):     plus the element vector of a line load that
//                                 varies linearly from q1 at local node 1 to
//                                 q2 at local node 2;
//   code 17     (EI, q1, q2, kb): plus an elastic foundation kb*L/420*Mpattern
//                                 in the matrix, and the same element vector;
//   code 10015  (EI, mu):         stiffness only; the consistent mass matrix
//                                 mu*L/420*Mpattern is beam1d_mass_matrix's.
// L = |x2 - x1|. The patterns hold the slope from local node 1 towards local
// node 2; for an element whose node 1 lies at the larger x (x2 < x1) the
// matrix becomes T*K*T and the vector T*f, T = diag(1, -1, 1, -1), so that
// phi is dw/dx for every element and elements of both directions fit
// together. An element with x2 > x1 is written as the patterns give it. All
// return 0 for an element that fails line_length_ok, which reports it.
#include <cmath>

#include "elements/element.h"
#include "elements/hermite_beam.h"

namespace {

const double one_20th = 0.05;
const double one_60th = 1.0 / 60.0;
const double one_420th = 1.0 / 420.0;

// K = (EI/L^3)*Kpattern, all 16 entries.
void bending_matrix(double EI, double L, double* K)
{
    const double k12 = 12 * EI / (L * L * L);
    const double k6 = 6 * EI / (L * L);
    const double k4 = 4 * EI / L;
    const double k2 = 2 * EI / L;
    K[0] = k12;   K[1] = k6;    K[2] = -k12;  K[3] = k6;
    K[4] = k6;    K[5] = k4;    K[6] = -k6;   K[7] = k2;
    K[8] = -k12;  K[9] = -k6;   K[10] = k12;  K[11] = -k6;
    K[12] = k6;   K[13] = k2;   K[14] = -k6;  K[15] = k4;
}

// Consistent nodal loads of the linearly varying line load q1 .. q2.
void line_load_vector(double q1, double q2, double L, double* fe)
{
    fe[0] = (7 * q1 + 3 * q2) * L * one_20th;
    fe[1] = (3 * q1 + 2 * q2) * L * L * one_60th;
    fe[2] = (3 * q1 + 7 * q2) * L * one_20th;
    fe[3] = (2 * q1 + 3 * q2) * L * L * -one_60th;
}

}  // namespace

MEKOLIT_ELEMENT_ROUTINE(elem_beam1d)
{
    *elem_nnode = 2;
    *elem_ndof = 2;
    const double span = beam_span(e, xy, km, n_enode, n_coord);
    const double L = std::fabs(span);
    if (!line_length_ok(e, L, elem_msg)) return 0;

    const double* p = ep + (e - 1) * n_epar;
    bending_matrix(p[0], L, elem_ke);
    line_load_vector(p[1], p[2], L, elem_fe);
    if (span < 0) {
        beam_matrix_to_global_slope(elem_ke);
        beam_vector_to_global_slope(elem_fe);
    }
    return 1;
}

MEKOLIT_ELEMENT_ROUTINE(elem_beam1d_foundation)
{
    *elem_nnode = 2;
    *elem_ndof = 2;
    const double span = beam_span(e, xy, km, n_enode, n_coord);
    const double L = std::fabs(span);
    if (!line_length_ok(e, L, elem_msg)) return 0;

    const double* p = ep + (e - 1) * n_epar;
    double bedding[16];
    bending_matrix(p[0], L, elem_ke);
    beam_pattern_matrix(L, p[3] * L * one_420th, bedding);
    for (int i = 0; i < 16; ++i) elem_ke[i] = elem_ke[i] + bedding[i];
    line_load_vector(p[1], p[2], L, elem_fe);
    if (span < 0) {
        beam_matrix_to_global_slope(elem_ke);
        beam_vector_to_global_slope(elem_fe);
    }
    return 1;
}

MEKOLIT_ELEMENT_ROUTINE(elem_beam1d_mass)
{
    (void)elem_fe;  // no element vector: the mass matrix is not a load
    *elem_nnode = 2;
    *elem_ndof = 2;
    const double span = beam_span(e, xy, km, n_enode, n_coord);
    const double L = std::fabs(span);
    if (!line_length_ok(e, L, elem_msg)) return 0;

    bending_matrix(ep[(e - 1) * n_epar], L, elem_ke);
    if (span < 0) beam_matrix_to_global_slope(elem_ke);
    return 1;
}
