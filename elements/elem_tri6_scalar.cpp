// Placeholder until the element family is written.
#include "elements/element.h"

MEKOLIT_ELEMENT_ROUTINE(elem_tri6_scalar)
{
    (void)e, (void)xy, (void)km, (void)ep, (void)n_enode, (void)n_coord, (void)n_epar, (void)elem_ke, (void)elem_fe;
    *elem_ndof = 1;
    *elem_nnode = 6;
    return 0;
}

