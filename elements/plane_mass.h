// The mass of the plane elastic family in any state (plane_law.h), for the
// mass routines of its types (contract of mass_routine in element_table.h).
//
// The integral of density * N^T * N with the element's shape functions
// (plane_shape.h), the same for u and v: times the thickness t (first
// parameter) in plane stress and plane strain, times 2*pi*r over the ring in
// axisymmetry (x the radius, t not read), so that a rigid translation
// carries density*t*area, or the density times the ring's volume. Rules:
// triangles the seven-point rule exact for polynomials of degree 5 (exact
// for straight-sided six-node triangles even over the ring), four-node
// quadrilaterals 3 x 3 and eight-node ones 4 x 4 Gauss (exact for
// parallelograms, ring included). Lumped: the row sums for 3 and 4 nodes,
// diagonal scaling for 6 and 8 (mass_lumping.h).
#pragma once

#include <cstdint>

// The mass of element e (1-based) with nnode nodes (3, 4, 6 or 8) into mass
// (2*nnode x 2*nnode, row-major, both triangles, every entry written).
// Returns 1; or 0 with nothing written for density 0 (checked first, no
// report), for zero, not-a-number or two-signed Jacobian determinants at
// the points (no report, as the stiffness), for a state not 0, 1 or 2 and
// for a node at x < 0 in axisymmetry (both reported into elem_msg, with
// the stiffness's texts).
// read: the parameters of the element's code (3: plane stress, 4 or more:
// the state fourth); ep rows are n_epar long.
int32_t plane_family_mass(int32_t e, int32_t nnode, const double* xy, const int32_t* km, const double* ep,
                          int32_t n_enode, int32_t n_coord, int32_t n_epar, int32_t read, double density,
                          int32_t lumped, double* mass, char* elem_msg);

// The state of element e's ep row (column 4 when its code reads 4 or more
// parameters, else 0): 0, 1 or 2, or -1 for any other value.
int32_t plane_mass_state(int32_t e, const double* ep, int32_t n_epar, int32_t read);
