#include "elements/element.h"

MEKOLIT_ELEMENT_ROUTINE(user_element)
{
    (void)e, (void)xy, (void)km, (void)ep, (void)n_enode, (void)n_coord;
    (void)elem_ndof, (void)elem_nnode, (void)n_epar, (void)elem_ke, (void)elem_fe, (void)elem_msg;
    return 0;
}
