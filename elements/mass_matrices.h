// Consistent mass matrices of the line beam (code 10015) and the plane frame
// (code 10020).
//
// The element routines of these codes deliver the stiffness alone; the
// assembly never adds a mass matrix. These functions compute it on request
// into a buffer of the caller's that holds exactly the element's m*m doubles,
// row-major with row length m, both triangles, in element DOF order.
//
// e is the 1-based element number; xy, km and ep are the model arrays with
// their strides n_coord, n_enode and n_epar, as for the element routines.
// The mass per unit length mu is the element's second parameter (beam:
// EI, mu) resp. third parameter (frame: EI, EA, mu).
//
// Both are defined in mass_matrices.cpp; the pieces they share with the
// stiffness routines are in hermite_beam.h and plane_member.h.
//
// Result: 1 when mass holds the matrix; 0 for a degenerate element (length
// below 1e-8 or not a number), whose report is written into elem_msg
// (elem_msg_size bytes) like the element routines', and mass is left
// untouched.
#pragma once

#include <cstdint>

#include "elements/element.h"

// Line beam, DOFs (w1, phi1, w2, phi2) with phi = dw/dx: m = 4. Like the
// stiffness, the matrix becomes T*M*T, T = diag(1, -1, 1, -1), for an
// element whose local node 1 lies at the larger x.
int32_t beam1d_mass_matrix(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                           int32_t n_coord, int32_t n_epar, double* mass, char* elem_msg);

// Plane frame in global axes, DOFs (u1, v1, phi1, u2, v2, phi2): m = 6.
int32_t frame2d_mass_matrix(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,
                            int32_t n_coord, int32_t n_epar, double* mass, char* elem_msg);
