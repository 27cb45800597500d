/*
 * Takes the signed span of a two-node beam, forms its pattern matrix and flips signs where the
 * slope was taken against x.
 */
#include "elements/hermite_beam.h"

double beam_span(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord)
{
    // Element and node numbers are 1-based, so each loses 1 before it is multiplied by its stride.
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double x1 = xy[(nodes[0] - 1) * n_coord];
    const double x2 = xy[(nodes[1] - 1) * n_coord];
    return x2 - x1;
}

void beam_pattern_matrix(double L, double f, double* M)
{
    // Each slope DOF brings one factor L: none in m156 and m54, one in m22 and m13, two in m4 and
    // m3.
    const double m156 = 156 * f;
    const double m54 = 54 * f;
    const double m22 = 22 * L * f;
    const double m13 = 13 * L * f;
    const double m4 = 4 * L * L * f;
    const double m3 = 3 * L * L * f;
    M[0] = m156;  M[1] = m22;   M[2] = m54;   M[3] = -m13;
    M[4] = m22;   M[5] = m4;    M[6] = m13;   M[7] = -m3;
    M[8] = m54;   M[9] = m13;   M[10] = m156; M[11] = -m22;
    M[12] = -m13; M[13] = -m3;  M[14] = -m22; M[15] = m4;
}

void beam_matrix_to_global_slope(double* M)
{
    // Entry (r, c) changes sign when exactly one of r, c is a slope (odd).
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            if ((r + c) % 2 == 1) M[4 * r + c] = -M[4 * r + c];
}

void beam_vector_to_global_slope(double* v)
{
    // A second call restores v.
    v[1] = -v[1];
    v[3] = -v[3];
}
