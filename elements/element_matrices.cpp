/*
 * Runs the table routine for a known code; otherwise the element goes to user_element, and a code
 * of 0 is then turned into a table type for the second pass.
 */
#include "elements/element_table.h"

int32_t element_matrices(int32_t e, const double* xy, const int32_t* km, const int32_t* et,
                         const double* ep, int32_t n_enode, int32_t n_coord, int32_t* elem_ndof,
                         int32_t* elem_nnode, int32_t n_epar, double* elem_ke, double* elem_fe,
                         char* elem_msg)
{
    int32_t code = et[(e - 1) * 5];
    for (int pass = 1; pass <= 2; ++pass) {
        if (const element_kind* kind = element_kind_of(code))
            return kind->routine(e, xy, km, ep, n_enode, n_coord, elem_ndof, elem_nnode, n_epar, elem_ke, elem_fe,
                                 elem_msg);
        if (user_element(e, xy, km, ep, n_enode, n_coord, elem_ndof, elem_nnode, n_epar, elem_ke, elem_fe,
                         elem_msg) != 0)
            return 1;
        if (code == 0) {
            // Reads *elem_ndof and *elem_nnode before a table routine has set them, so the caller
            // must enter with the model's values there.
            code = element_type_of(n_coord, *elem_ndof, *elem_nnode, n_epar);
            if (code == 0) return 0;
        }
    }
    return 0;
}
