// The mass routines of the element table's mass column, one per type; the
// contract (arguments, layout, result, consistent and lumped forms) is that
// of mass_routine in element_table.h.
//
// Line beam and plane frame with mass in ep (codes 10015, 10020): mu, the
// mass per unit length, is the element's second parameter (beam: EI, mu)
// resp. third (frame: EI, EA, mu); the density of the call is not read.
// Every other routine takes its mass from the density: per unit length for
// the line beams (codes 15, 17; the foundation carries no mass), bars and
// frames, per unit volume for the plane elements, which
// multiply it by their thickness t (their first parameter), or in
// axisymmetry integrate over the ring, 2*pi*r (plane_mass.h).
//
// Sections of the frames (codes 20, 120, 121): with the density rho*A per
// unit length, the rotary inertia of the section per unit length is
// density*I/A for the bending rotations (code 20: I/A = EI/EA; codes 120,
// 121: Iy/A about local y, Iz/A about local z) and density*(Iy + Iz)/A for
// the rotation about the member axis (the polar moment of the section, not
// the torsion constant It); with A (resp. EA) not positive the section adds
// no rotary inertia. Lumped, a frame node gets half the member's mass in
// every direction and, about each axis, the diagonal scaling of the
// bending rotation (density*L^3/78) plus half the section's rotary inertia
// (density*I/A*L/2); codes 120 and 121 turn that local diagonal to global
// axes and keep its diagonal (the sum of the three rotary inertias is kept).
#pragma once

#include <cstdint>

#include "elements/element.h"

// Declares one mass routine with the contract's signature.
#define MEKOLIT_MASS_ROUTINE(name)                                                                   \
    int32_t name(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,  \
                 int32_t n_coord, int32_t n_epar, double density, int32_t lumped, double* mass,       \
                 char* elem_msg)

// Line beam, DOFs (w1, phi1, w2, phi2) with phi = dw/dx: m = 4. Like the
// stiffness, the matrix becomes T*M*T, T = diag(1, -1, 1, -1), for an
// element whose local node 1 lies at the larger x.
MEKOLIT_MASS_ROUTINE(beam1d_mass_matrix);   // code 10015
// Plane frame in global axes, DOFs (u1, v1, phi1, u2, v2, phi2): m = 6.
MEKOLIT_MASS_ROUTINE(frame2d_mass_matrix);  // code 10020

MEKOLIT_MASS_ROUTINE(beam1d_density_mass_matrix);  // codes 15, 17: as 10015, mu = density
MEKOLIT_MASS_ROUTINE(bar2d_mass_matrix);           // code 10: (u, v) per node, m = 4
MEKOLIT_MASS_ROUTINE(bar3d_mass_matrix);           // code 110: (u, v, w) per node, m = 6
MEKOLIT_MASS_ROUTINE(frame2d_section_mass_matrix); // code 20: (u, v, phi) per node, m = 6
MEKOLIT_MASS_ROUTINE(frame3d_mass_matrix);         // code 120: 6 DOFs per node, m = 12
MEKOLIT_MASS_ROUTINE(frame3d_rolled_mass_matrix);  // code 121: as 120, section rolled by beta
MEKOLIT_MASS_ROUTINE(tri3_mass_matrix);            // code 1036: (u, v) per node, m = 6
MEKOLIT_MASS_ROUTINE(quad8_mass_matrix);           // code 1416: (u, v) per node, m = 16
MEKOLIT_MASS_ROUTINE(frame2d_released_mass_matrix);  // codes 22, 24: as 20, released member
MEKOLIT_MASS_ROUTINE(frame3d_released_mass_matrix);  // codes 123, 125: as 121, released member
// Elastic solids, (u, v, w) per node, density per unit volume as it is:
MEKOLIT_MASS_ROUTINE(tet4_solid_mass_matrix);      // codes 3004, 13004: m = 12
MEKOLIT_MASS_ROUTINE(tet10_solid_mass_matrix);     // codes 3010, 13010: m = 30
MEKOLIT_MASS_ROUTINE(hex8_solid_mass_matrix);      // codes 3008, 13008: m = 24
MEKOLIT_MASS_ROUTINE(hex20_solid_mass_matrix);     // codes 3020, 13020: m = 60
MEKOLIT_MASS_ROUTINE(quad4_plane_mass_matrix);     // code 1044: (u, v) per node, m = 8
MEKOLIT_MASS_ROUTINE(tri6_plane_mass_matrix);      // code 1066: (u, v) per node, m = 12
// The plane shapes with the state fourth (11036 to 11416; the thermal codes
// 13036 to 13416 weigh the same).
MEKOLIT_MASS_ROUTINE(tri3_state_mass_matrix);      // codes 11036, 13036
MEKOLIT_MASS_ROUTINE(quad4_state_mass_matrix);     // codes 11044, 13044
MEKOLIT_MASS_ROUTINE(tri6_state_mass_matrix);      // codes 11066, 13066
MEKOLIT_MASS_ROUTINE(quad8_state_mass_matrix);     // codes 11416, 13416
// Plates and flat shells (elem_plate_shell.cpp).
MEKOLIT_MASS_ROUTINE(plate_tri3_mass_matrix);      // code 4003: (w, theta_x, theta_y) per node, m = 9
MEKOLIT_MASS_ROUTINE(plate_quad4_mass_matrix);     // code 4004: m = 12
MEKOLIT_MASS_ROUTINE(shell_tri3_mass_matrix);      // code 5003: six DOFs per node, m = 18
MEKOLIT_MASS_ROUTINE(shell_quad4_mass_matrix);     // code 5004: m = 24
