// The element contract shared by every element routine.
//
// A routine fills, for the element with the 1-based number e:
//   *elem_ndof, *elem_nnode  DOFs per node and node count of the element, set
//                            first, before any test, so they hold the
//                            element's values also when it returns 0;
//   elem_ke   m x m stiffness matrix, row-major with row length
//             m = elem_ndof*elem_nnode, in element DOF order (DOF a of local
//             node i is i*elem_ndof + a); only entries with column >= row are
//             read, zeros need not be written;
//   elem_fe   m entries of the element vector (equivalent nodal loads);
//   elem_msg  a degenerate line element's report (Latin-1 text, at most
//             elem_msg_size bytes with its terminating zero); the caller
//             passes it empty and shows it (the routine only writes it).
// Both buffers arrive zero-filled and hold n_dof*n_enode (resp. its square)
// doubles of the model, which is at least m (m*m).
//
// km, xy and ep are the model arrays, strided by n_enode, n_coord and n_epar:
// node at local position i is km[(e-1)*n_enode + i], coordinate k of node N
// is xy[(N-1)*n_coord + k], parameter p is ep[(e-1)*n_epar + p].
//
// Result: 1 when the buffers hold the element, 0 when there is no element
// (degenerate geometry or no routine); a routine that returns 0 has written
// nothing into elem_ke or elem_fe. A routine writes only its own buffers, so
// routines for different elements may run side by side.
#pragma once

#include <cstdint>

// Bytes of an element's message buffer.
inline constexpr int elem_msg_size = 320;

using element_routine = int32_t (*)(int32_t e, const double* xy, const int32_t* km, const double* ep,
                                    int32_t n_enode, int32_t n_coord, int32_t* elem_ndof,
                                    int32_t* elem_nnode, int32_t n_epar, double* elem_ke,
                                    double* elem_fe, char* elem_msg);

// Declares one element routine with the contract's signature.
#define MEKOLIT_ELEMENT_ROUTINE(name)                                                           \
    int32_t name(int32_t e, const double* xy, const int32_t* km, const double* ep,              \
                 int32_t n_enode, int32_t n_coord, int32_t* elem_ndof, int32_t* elem_nnode,     \
                 int32_t n_epar, double* elem_ke, double* elem_fe, char* elem_msg)

MEKOLIT_ELEMENT_ROUTINE(elem_bar2d);              // code 10
MEKOLIT_ELEMENT_ROUTINE(elem_beam1d);             // code 15
MEKOLIT_ELEMENT_ROUTINE(elem_beam1d_foundation);  // code 17
MEKOLIT_ELEMENT_ROUTINE(elem_beam1d_mass);        // code 10015
MEKOLIT_ELEMENT_ROUTINE(elem_frame2d);            // code 20
MEKOLIT_ELEMENT_ROUTINE(elem_frame2d_mass);       // code 10020
MEKOLIT_ELEMENT_ROUTINE(elem_bar3d);              // code 110
MEKOLIT_ELEMENT_ROUTINE(elem_frame3d);            // code 120
MEKOLIT_ELEMENT_ROUTINE(elem_frame3d_rolled);     // code 121
MEKOLIT_ELEMENT_ROUTINE(elem_tri3_plane);         // code 1036
MEKOLIT_ELEMENT_ROUTINE(elem_quad8_plane);        // code 1416
MEKOLIT_ELEMENT_ROUTINE(elem_tri6_scalar);        // code 2036
MEKOLIT_ELEMENT_ROUTINE(elem_bar2d_thermal);      // code 11
MEKOLIT_ELEMENT_ROUTINE(elem_bar3d_thermal);      // code 111
MEKOLIT_ELEMENT_ROUTINE(elem_frame2d_member_load); // code 21
MEKOLIT_ELEMENT_ROUTINE(elem_frame2d_released);   // code 22
MEKOLIT_ELEMENT_ROUTINE(elem_frame2d_thermal);    // code 23
MEKOLIT_ELEMENT_ROUTINE(elem_frame2d_general);    // code 24
MEKOLIT_ELEMENT_ROUTINE(elem_frame3d_member_load); // code 122
MEKOLIT_ELEMENT_ROUTINE(elem_frame3d_released);   // code 123
MEKOLIT_ELEMENT_ROUTINE(elem_frame3d_thermal);    // code 124
MEKOLIT_ELEMENT_ROUTINE(elem_frame3d_general);    // code 125
MEKOLIT_ELEMENT_ROUTINE(elem_tri6_plane);         // code 1066
MEKOLIT_ELEMENT_ROUTINE(elem_quad4_plane);        // code 1044
MEKOLIT_ELEMENT_ROUTINE(elem_tri3_scalar);        // code 2033
MEKOLIT_ELEMENT_ROUTINE(elem_quad4_scalar);       // code 2044
MEKOLIT_ELEMENT_ROUTINE(elem_tri6_field);         // code 2066
MEKOLIT_ELEMENT_ROUTINE(elem_quad8_scalar);       // code 2088
MEKOLIT_ELEMENT_ROUTINE(elem_tet4_solid);         // code 3004
MEKOLIT_ELEMENT_ROUTINE(elem_hex8_solid);         // code 3008
MEKOLIT_ELEMENT_ROUTINE(elem_tet10_solid);        // code 3010
MEKOLIT_ELEMENT_ROUTINE(elem_hex20_solid);        // code 3020
MEKOLIT_ELEMENT_ROUTINE(elem_tet4_scalar);        // code 3104
MEKOLIT_ELEMENT_ROUTINE(elem_tet10_scalar);       // code 3110
MEKOLIT_ELEMENT_ROUTINE(elem_tet4_thermal);       // code 13004
MEKOLIT_ELEMENT_ROUTINE(elem_hex8_thermal);       // code 13008
MEKOLIT_ELEMENT_ROUTINE(elem_tet10_thermal);      // code 13010
// The plane elastic shapes with the state fourth (t E nu st) and with
// thermal strain (t E nu st alpha dT).
MEKOLIT_ELEMENT_ROUTINE(elem_tri3_plane_state);    // code 11036
MEKOLIT_ELEMENT_ROUTINE(elem_quad4_plane_state);   // code 11044
MEKOLIT_ELEMENT_ROUTINE(elem_tri6_plane_state);    // code 11066
MEKOLIT_ELEMENT_ROUTINE(elem_quad8_plane_state);   // code 11416
MEKOLIT_ELEMENT_ROUTINE(elem_tri3_plane_thermal);  // code 13036
MEKOLIT_ELEMENT_ROUTINE(elem_quad4_plane_thermal); // code 13044
MEKOLIT_ELEMENT_ROUTINE(elem_tri6_plane_thermal);  // code 13066
MEKOLIT_ELEMENT_ROUTINE(elem_quad8_plane_thermal); // code 13416
// Plates (w, theta_x, theta_y) and flat shells (six DOFs): t E nu.
MEKOLIT_ELEMENT_ROUTINE(elem_plate_tri3);          // code 4003
MEKOLIT_ELEMENT_ROUTINE(elem_plate_quad4);         // code 4004
MEKOLIT_ELEMENT_ROUTINE(elem_shell_tri3);          // code 5003
MEKOLIT_ELEMENT_ROUTINE(elem_shell_quad4);         // code 5004
MEKOLIT_ELEMENT_ROUTINE(elem_plate_tri3_thermal);  // code 14003: t E nu alpha dTz
MEKOLIT_ELEMENT_ROUTINE(elem_plate_quad4_thermal); // code 14004
MEKOLIT_ELEMENT_ROUTINE(elem_shell_tri3_thermal);  // code 15003: t E nu alpha dT dTz
MEKOLIT_ELEMENT_ROUTINE(elem_shell_quad4_thermal); // code 15004
MEKOLIT_ELEMENT_ROUTINE(elem_hex20_thermal);      // code 13020

// Extension point for element types outside the table: same contract. This
// module's own writes nothing and returns 0.
MEKOLIT_ELEMENT_ROUTINE(user_element);

// Length test shared by the two-node line elements. Returns 1 when L >= 1e-8;
// otherwise formats "Element%6ld hat die L\xE4nge%12.6g" with e and L into
// elem_msg (elem_msg_size bytes) and returns 0 (also for L not a number).
int32_t line_length_ok(int32_t e, double L, char* elem_msg);
