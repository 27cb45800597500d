// Mass of the frames with end releases (codes 22 and 24: plane, r1, r2 = 1
// release the moment at node 1, 2; codes 123 and 125: space, r1, r2 the
// release digits of each end, release_digits in member_loads.h) from the
// density per unit length: the consistent mass of the base type (code 20,
// resp. 121: the same leading parameters) with the shape functions of the
// released member, M = Tg^T*M0*Tg (released_member.h). Tg expresses each released end rotation
// by the member's other DOFs as the static condensation of its stiffness
// does (for a beam that is a function of its length alone), so the
// released rotation carries no mass of the member and a rigid motion keeps
// its exact mass and moment of inertia. Lumped: the base type's diagonal.
#include <cmath>

#include "elements/mass_matrices.h"
#include "elements/member_loads.h"
#include "elements/released_member.h"
#include "elements/space_member_axes.h"

namespace {

double member_length(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord, int32_t dims,
                     double* c)
{
    const int32_t* nodes = km + (e - 1) * n_enode;
    const double* p1 = xy + (nodes[0] - 1) * n_coord;
    const double* p2 = xy + (nodes[1] - 1) * n_coord;
    double L2 = 0.0;
    for (int32_t k = 0; k < dims; ++k) {
        c[k] = p2[k] - p1[k];
        L2 += c[k] * c[k];
    }
    const double L = std::sqrt(L2);
    for (int32_t k = 0; k < dims; ++k) c[k] /= L;
    return L;
}

}  // namespace

MEKOLIT_MASS_ROUTINE(frame2d_released_mass_matrix)
{
    const int32_t result =
        frame2d_section_mass_matrix(e, xy, km, ep, n_enode, n_coord, n_epar, density, lumped, mass, elem_msg);
    if (result == 0 || lumped) return result;
    const double* p = ep + (e - 1) * n_epar;
    const bool released[6] = {false, false, p[7] == 1, false, false, p[8] == 1};
    if (!released[2] && !released[5]) return result;
    double c[2];
    const double L = member_length(e, xy, km, n_enode, n_coord, 2, c);
    plane_released_transform(L, c[0], c[1], released, mass);
    return result;
}

MEKOLIT_MASS_ROUTINE(frame3d_released_mass_matrix)
{
    const int32_t result =
        frame3d_rolled_mass_matrix(e, xy, km, ep, n_enode, n_coord, n_epar, density, lumped, mass, elem_msg);
    if (result == 0 || lumped) return result;
    const double* p = ep + (e - 1) * n_epar;
    bool released[12] = {};
    release_digits(p[14], released + 3);
    release_digits(p[15], released + 9);
    bool any = false;
    for (bool r : released) any = any || r;
    if (!any) return result;
    double c[3];
    const double L = member_length(e, xy, km, n_enode, n_coord, 3, c);
    double R[3][3];
    space_member_axes(c[0], c[1], c[2], R);
    roll_member_axes(p[6], R);
    space_released_transform(L, R, released, mass);
    return result;
}
