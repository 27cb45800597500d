// Geometric stiffness of the plane and space bars (codes 10, 11, 110, 111):
// a bar of normal force N (tension positive, result_axial) and length L
// resists a turn of its axis by N/L per unit of the ends' relative motion
// across it, Kg = N/L * [P -P; -P P] with P = I - c*c^T the projection
// across the member's direction c. Along the member it adds nothing, as
// in the frames.
#include <cmath>

#include "elements/element.h"
#include "elements/element_result.h"
#include "elements/geometric_matrices.h"

namespace {

int32_t bar_geometric(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord, int32_t dims,
                      double N, double* kg, char* elem_msg)
{
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    double c[3], L2 = 0.0;
    for (int32_t k = 0; k < dims; ++k) {
        c[k] = p2[k] - p1[k];
        L2 += c[k] * c[k];
    }
    const double L = std::sqrt(L2);
    if (!line_length_ok(e, L, elem_msg)) return 0;
    for (int32_t k = 0; k < dims; ++k) c[k] /= L;

    const int32_t m = 2 * dims;
    const double f = N / L;
    for (int32_t a = 0; a < dims; ++a)
        for (int32_t b = 0; b < dims; ++b) {
            const double P = (a == b ? 1.0 : 0.0) - c[a] * c[b];
            const double v = f * P;
            kg[a * m + b] = kg[(dims + a) * m + dims + b] = v;
            kg[a * m + dims + b] = kg[(dims + a) * m + b] = -v;
        }
    // the projection's mirror entries are products in the other order
    for (int32_t r = 1; r < m; ++r)
        for (int32_t s = 0; s < r; ++s) kg[r * m + s] = kg[s * m + r];
    return 1;
}

}  // namespace

MEKOLIT_GEOMETRIC_ROUTINE(bar2d_geometric)
{
    (void)ep;
    (void)n_epar;
    (void)elem_u;
    return bar_geometric(e, xy, km, n_enode, n_coord, 2, elem_result[result_axial], kg, elem_msg);
}

MEKOLIT_GEOMETRIC_ROUTINE(bar3d_geometric)
{
    (void)ep;
    (void)n_epar;
    (void)elem_u;
    return bar_geometric(e, xy, km, n_enode, n_coord, 3, elem_result[result_axial], kg, elem_msg);
}
