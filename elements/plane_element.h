// What the plane element routines share: reading an element's coordinates,
// its elastic law with the report of an unknown state, and the general
// (isoparametric) stiffness and thermal load with the report of a negative
// radius in axisymmetry.
#pragma once

#include <cstdint>

#include "elements/plane_law.h"

// x, y of the first nnode local nodes of element e (1-based).
void plane_element_coordinates(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord,
                               int32_t nnode, double* x, double* y);

// The law of element e from the first read values of its ep row (row
// length n_epar; read the parameters of its code, plane_law_of). An unknown
// state is reported into elem_msg (elem_msg_size bytes). Returns
// plane_law_of's result.
int32_t plane_element_law(int32_t e, const double* ep, int32_t n_epar, int32_t read, plane_law* law, char* elem_msg);

// Whether every one of the nnode x values is >= 0, the radius of an
// axisymmetric element; the first node at x < 0 is reported into elem_msg.
int32_t plane_element_radius_ok(int32_t e, int32_t nnode, const double* x, char* elem_msg);

// The element's stiffness (when ke is not null) and thermal load into the
// element buffers by plane_elastic_matrices; a node at x < 0 in axisymmetry
// is reported into elem_msg. Returns 1, or 0 with nothing written.
int32_t plane_element_general(int32_t e, int32_t nnode, const double* x, const double* y, const plane_law& law,
                              double* ke, double* fe, char* elem_msg);
