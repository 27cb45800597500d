#include "elements/element_table.h"

int32_t element_mass(int32_t e, const double* xy, const int32_t* km, const int32_t* et, const double* ep,
                     int32_t n_enode, int32_t n_coord, int32_t n_dof, int32_t n_epar, double density,
                     int32_t lumped, int32_t* elem_ndof, int32_t* elem_nnode, double* mass, char* elem_msg)
{
    // 1. The type: et's code, or the one the model dimensions give.
    int32_t code = et[(e - 1) * 5];
    if (code == 0) code = element_type_of(n_coord, n_dof, n_enode, n_epar);
    const element_kind* kind = element_kind_of(code);
    if (kind == nullptr || kind->mass == nullptr) return 0;
    // 2. Its counts, then its matrix.
    *elem_ndof = kind->ndof;
    *elem_nnode = kind->nnode;
    return kind->mass(e, xy, km, ep, n_enode, n_coord, n_epar, density, lumped, mass, elem_msg);
}
