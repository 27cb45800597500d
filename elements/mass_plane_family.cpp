// Mass of the four-node quadrilateral (code 1044) and the six-node plane
// triangle (code 1066) in every state: plane_family_mass (plane_mass.h).
#include "elements/mass_matrices.h"
#include "elements/plane_mass.h"

MEKOLIT_MASS_ROUTINE(quad4_plane_mass_matrix)
{
    return plane_family_mass(e, 4, xy, km, ep, n_enode, n_coord, n_epar, density, lumped, mass, elem_msg);
}

MEKOLIT_MASS_ROUTINE(tri6_plane_mass_matrix)
{
    return plane_family_mass(e, 6, xy, km, ep, n_enode, n_coord, n_epar, density, lumped, mass, elem_msg);
}
