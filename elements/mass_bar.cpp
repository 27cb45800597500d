// Mass of the plane and space bars (codes 10, 110): the linear shape
// functions of the bar in every direction, density*L/6 * [2 1; 1 2] per
// direction (the mass of a bar moves with its ends also across the member,
// so the matrix is the same in every axes); lumped, the row sums,
// density*L/2 on every DOF.
#include <cmath>

#include "elements/mass_lumping.h"
#include "elements/mass_matrices.h"

namespace {

int32_t bar_mass(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord, int32_t dims,
                 double density, int32_t lumped, double* mass, char* elem_msg)
{
    if (density == 0.0) return 0;
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    double L2 = 0.0;
    for (int32_t c = 0; c < dims; ++c) L2 += (p2[c] - p1[c]) * (p2[c] - p1[c]);
    const double L = std::sqrt(L2);
    if (!line_length_ok(e, L, elem_msg)) return 0;

    const int32_t m = 2 * dims;
    for (int32_t k = 0; k < m * m; ++k) mass[k] = 0.0;
    const double f = density * L / 6.0;
    for (int32_t a = 0; a < dims; ++a) {
        mass[a * m + a] = mass[(dims + a) * m + dims + a] = 2 * f;
        mass[a * m + dims + a] = mass[(dims + a) * m + a] = f;
    }
    if (lumped) lump_row_sums(mass, m);
    return 1;
}

}  // namespace

MEKOLIT_MASS_ROUTINE(bar2d_mass_matrix)
{
    (void)ep;
    (void)n_epar;
    return bar_mass(e, xy, km, n_enode, n_coord, 2, density, lumped, mass, elem_msg);
}

MEKOLIT_MASS_ROUTINE(bar3d_mass_matrix)
{
    (void)ep;
    (void)n_epar;
    return bar_mass(e, xy, km, n_enode, n_coord, 3, density, lumped, mass, elem_msg);
}
