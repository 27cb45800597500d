// Placeholder until the element family is written.
#include "elements/element.h"

MEKOLIT_ELEMENT_ROUTINE(elem_tri3_plane)
{
    (void)e, (void)xy, (void)km, (void)ep, (void)n_enode, (void)n_coord, (void)n_epar, (void)elem_ke, (void)elem_fe;
    *elem_ndof = 2;
    *elem_nnode = 3;
    return 0;
}

