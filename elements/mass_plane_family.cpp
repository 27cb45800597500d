// Mass of the four-node quadrilateral and the six-node plane triangle in
// plane stress (codes 1044, 1066) and with the state (11044, 11066; the
// thermal codes 13044, 13066 weigh the same): plane_family_mass
// (plane_mass.h).
#include "elements/mass_matrices.h"
#include "elements/plane_mass.h"

MEKOLIT_MASS_ROUTINE(quad4_plane_mass_matrix)
{
    return plane_family_mass(e, 4, xy, km, ep, n_enode, n_coord, n_epar, 3, density, lumped, mass, elem_msg);
}

MEKOLIT_MASS_ROUTINE(tri6_plane_mass_matrix)
{
    return plane_family_mass(e, 6, xy, km, ep, n_enode, n_coord, n_epar, 3, density, lumped, mass, elem_msg);
}

MEKOLIT_MASS_ROUTINE(quad4_state_mass_matrix)
{
    return plane_family_mass(e, 4, xy, km, ep, n_enode, n_coord, n_epar, 4, density, lumped, mass, elem_msg);
}

MEKOLIT_MASS_ROUTINE(tri6_state_mass_matrix)
{
    return plane_family_mass(e, 6, xy, km, ep, n_enode, n_coord, n_epar, 4, density, lumped, mass, elem_msg);
}
