// The one table of element types: code, routine, and what each type needs of
// the model. The dispatch, the fit check of a code against the model, the
// derivation of a type from the model dimensions and the band-width
// computation all read this table.
#pragma once

#include <cstdint>

#include "elements/element.h"

struct element_kind {
    int32_t code;
    element_routine routine;
    int32_t ndof;    // DOFs per node (elem_ndof)
    int32_t nnode;   // nodes (elem_nnode)
    int32_t ncoord;  // coordinates per node it reads
    int32_t nepar;   // parameters it reads
};

// The listed type, or null for a code without a routine.
const element_kind* element_kind_of(int32_t code);

// The code whose needs are exactly these model dimensions, or 0.
int32_t element_type_of(int32_t n_coord, int32_t n_dof, int32_t n_enode, int32_t n_epar);

// The dispatch: picks the routine for element e (1-based) by field 0 of its
// type row in et, deriving it from the model dimensions when that is 0 after
// offering the element to user_element. Returns the routine's result, 1 when
// user_element accepted the element, or 0.
int32_t element_matrices(int32_t e, const double* xy, const int32_t* km, const int32_t* et,
                         const double* ep, int32_t n_enode, int32_t n_coord, int32_t* elem_ndof,
                         int32_t* elem_nnode, int32_t n_epar, double* elem_ke, double* elem_fe);
