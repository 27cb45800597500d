// The extension point for element types outside the table: a build that
// adds its own elements replaces this routine. It must depend on its
// arguments only: with more than one thread (MEKOLIT_THREADS) the assembly
// calls it on worker threads, and an element whose DOFs reach into the rows
// of several threads is computed once by each of them. With
// MEKOLIT_THREADS=1 every element is offered exactly once, in order.
#include "elements/element.h"

MEKOLIT_ELEMENT_ROUTINE(user_element)
{
    (void)e, (void)xy, (void)km, (void)ep, (void)n_enode, (void)n_coord;
    (void)elem_ndof, (void)elem_nnode, (void)n_epar, (void)elem_ke, (void)elem_fe, (void)elem_msg;
    return 0;
}
