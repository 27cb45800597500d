// The part of the model an element routine reads, as one view for the
// procedures that walk the elements without assembling (the results): the
// node coordinates, incidences, type rows and parameters with their sizes.
// It owns nothing; the arrays stay those of the store (or of a test).
#pragma once

#include <cstdint>

#include "model/fem_model.h"

struct element_inputs {
    int32_t n_coord, n_dof, n_enode, n_epar;
    const double* xy;   // n_node*n_coord, node-major
    const int32_t* km;  // n_elem*n_enode, element-major, 1-based node numbers
    const int32_t* et;  // n_elem*5, element-major type rows
    const double* ep;   // n_elem*n_epar, element-major
};

// The element inputs of model m.
inline element_inputs element_inputs_of(const fem_model& m)
{
    return {m.n_coord, m.n_dof, m.n_enode, m.n_epar, m.xy, m.km, m.et, m.ep};
}
