// Mass of the constant-strain triangle (code 1036; with the state 11036,
// and 13036, which weighs the same) from the density per unit
// volume times the thickness t (first parameter): linear shape functions,
// density*t*|A|/12 * (2 on the diagonal, 1 between two nodes) for u and for
// v; lumped, the row sums, density*t*|A|/3 on every DOF. Returns 0, writing
// nothing and saying nothing, when 4*|A| is below 1e-8 or not a number (as
// the stiffness, without its test on nu). Plane strain is the same (t the
// slice's thickness); axisymmetry and an unknown state (the fourth
// parameter of the codes with a state) go to plane_family_mass
// (plane_mass.h).
#include <cmath>

#include "elements/mass_lumping.h"
#include "elements/mass_matrices.h"
#include "elements/plane_law.h"
#include "elements/plane_mass.h"

namespace {

int32_t tri3_mass(int32_t read, int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                  int32_t n_coord, int32_t n_epar, double density, int32_t lumped, double* mass, char* elem_msg)
{
    if (density == 0.0) return 0;
    const int32_t state = plane_mass_state(e, ep, n_epar, read);
    if (state != state_plane_stress && state != state_plane_strain)
        return plane_family_mass(e, 3, xy, km, ep, n_enode, n_coord, n_epar, read, density, lumped, mass, elem_msg);
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    const double* p3 = xy + (nodes[2] - 1) * n_coord;
    const double S = (p2[0] - p1[0]) * (p3[1] - p1[1]) - (p2[1] - p1[1]) * (p3[0] - p1[0]);
    const double A = std::fabs(S * 0.5);
    if (!(A * 4.0 >= 1e-8)) return 0;
    const double t = ep[(e - 1) * n_epar];
    const double f = density * t * A / 12.0;
    for (int k = 0; k < 36; ++k) mass[k] = 0.0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            for (int a = 0; a < 2; ++a) mass[(2 * i + a) * 6 + 2 * j + a] = i == j ? 2 * f : f;
    if (lumped) lump_row_sums(mass, 6);
    return 1;
}

}  // namespace

MEKOLIT_MASS_ROUTINE(tri3_mass_matrix)
{
    return tri3_mass(3, e, xy, km, ep, n_enode, n_coord, n_epar, density, lumped, mass, elem_msg);
}

MEKOLIT_MASS_ROUTINE(tri3_state_mass_matrix)
{
    return tri3_mass(4, e, xy, km, ep, n_enode, n_coord, n_epar, density, lumped, mass, elem_msg);
}
