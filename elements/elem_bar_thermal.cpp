// Bars with a uniform temperature change (codes 11 and 111): the plane bar
// of code 10 and the space bar of code 110, parameters (EA, alpha, dT).
// Write the upper triangle of (EA/L)*[[D, -D], [-D, D]], D = c*c^T with c
// the unit member direction from node 1 to node 2, and the fixed-end
// forces of the free strain alpha*dT, EA*alpha*dT*(-c, c), so that K*u - f
// is the bar force net of it (a restrained bar: N = -EA*alpha*dT). Return 0
// for a member that fails line_length_ok, which reports it.
#include <cmath>

#include "elements/element.h"

namespace {

int32_t thermal_bar(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                    int32_t n_coord, int32_t n_epar, int32_t nc, double* K, double* f, char* elem_msg)
{
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    const double* p = ep + (e - 1) * n_epar;
    double c[3], L2 = 0.0;
    for (int32_t k = 0; k < nc; ++k) {
        c[k] = p2[k] - p1[k];
        L2 += c[k] * c[k];
    }
    const double L = std::sqrt(L2);
    if (!line_length_ok(e, L, elem_msg)) return 0;
    for (int32_t k = 0; k < nc; ++k) c[k] /= L;
    const double k = p[0] / L, N = p[0] * (p[1] * p[2]);
    const int32_t m = 2 * nc;
    for (int32_t a = 0; a < nc; ++a) {
        for (int32_t b = a; b < nc; ++b) {
            const double v = c[a] * c[b] * k;
            K[a * m + b] = v;
            K[(a + nc) * m + b + nc] = v;
        }
        for (int32_t b = 0; b < nc; ++b) K[a * m + b + nc] = -(c[a] * c[b] * k);
        f[a] = -N * c[a];
        f[a + nc] = N * c[a];
    }
    return 1;
}

}  // namespace

MEKOLIT_ELEMENT_ROUTINE(elem_bar2d_thermal)
{
    *elem_ndof = 2;
    *elem_nnode = 2;
    return thermal_bar(e, xy, km, ep, n_enode, n_coord, n_epar, 2, elem_ke, elem_fe, elem_msg);
}

MEKOLIT_ELEMENT_ROUTINE(elem_bar3d_thermal)
{
    *elem_ndof = 3;
    *elem_nnode = 2;
    return thermal_bar(e, xy, km, ep, n_enode, n_coord, n_epar, 3, elem_ke, elem_fe, elem_msg);
}
