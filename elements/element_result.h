// The result contract after the solve, shared by every result routine.
//
// A routine fills, for the element with the 1-based number e, from
//   elem_u      its displacements, m = ndof*nnode values in element DOF order
//               (DOF a of local node i is i*ndof + a), global axes;
//   elem_force  the forces its nodes exert on it, K*u - f in the same order
//               and axes (f: the element vector, the line loads' fixed-end
//               parts), as the element's own routine gives K and f;
// the sections of elem_result that its type has (elem_result_size doubles,
// every entry NaN on entry; a section it does not have stays NaN):
//   result_end_forces  12: member end forces of a line element in local
//                      member axes, node 1 then node 2, each node's values in
//                      the element's DOF order;
//   result_axial       1: normal force at the member's middle, tension
//                      positive;
//   result_stress      8 x 4, node-major: (sx, sy, txy, s4) at each local
//                      node, s4 = 0 in plane stress, sz in plane strain,
//                      the hoop stress in axisymmetry (plane_law.h);
//   result_flux        8 x 2, node-major: the field's gradient (d/dx, d/dy)
//                      at each local node;
//   result_nodes       1: the number of local nodes with values in
//                      result_stress or result_flux (plane elements), or
//                      in result_solid_stress or result_solid_flux (solids);
//   result_solid_stress  20 x 6, node-major: (sx, sy, sz, txy, tyz, tzx)
//                      at each local node of a solid;
//   result_solid_flux  20 x 3, node-major: the field's gradient (d/dx,
//                      d/dy, d/dz) at each local node of a scalar solid;
//   result_shell       4 x 8, node-major: the forces per unit width of a
//                      plate or shell at each corner, in its own axes:
//                      nx, ny, nxy, mx, my, mxy, qx, qy (result_nodes the
//                      corners).
// xy, km and ep are the model arrays with their strides, as for the element
// routines. Result: 1 when elem_result holds the element's results, 0 when
// the element has none (degenerate geometry); elem_result is then untouched.
#pragma once

#include <cstdint>

inline constexpr int result_end_forces = 0;
inline constexpr int result_axial = 12;
inline constexpr int result_stress = 13;
inline constexpr int result_flux = 45;
inline constexpr int result_nodes = 61;
inline constexpr int result_solid_stress = 62;
inline constexpr int result_solid_flux = 182;
inline constexpr int result_shell = 242;
inline constexpr int elem_result_size = 274;

// Declares one result routine with the contract's signature.
#define MEKOLIT_RESULT_ROUTINE(name)                                                                 \
    int32_t name(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,  \
                 int32_t n_coord, int32_t n_epar, const double* elem_u, const double* elem_force,   \
                 double* elem_result)

MEKOLIT_RESULT_ROUTINE(bar2d_result);   // code 10
MEKOLIT_RESULT_ROUTINE(beam1d_result);  // codes 15, 17, 10015
MEKOLIT_RESULT_ROUTINE(frame2d_result); // codes 20, 10020
MEKOLIT_RESULT_ROUTINE(bar3d_result);   // code 110
MEKOLIT_RESULT_ROUTINE(frame3d_result); // code 120
MEKOLIT_RESULT_ROUTINE(frame3d_rolled_result); // code 121
MEKOLIT_RESULT_ROUTINE(tri3_result);    // code 1036
MEKOLIT_RESULT_ROUTINE(quad8_result);   // code 1416
MEKOLIT_RESULT_ROUTINE(tri6_result);    // code 2036
MEKOLIT_RESULT_ROUTINE(frame3d_released_result); // codes 123, 125
MEKOLIT_RESULT_ROUTINE(tri6_plane_result);   // code 1066
MEKOLIT_RESULT_ROUTINE(quad4_plane_result);  // code 1044
MEKOLIT_RESULT_ROUTINE(tri3_scalar_result);  // code 2033
MEKOLIT_RESULT_ROUTINE(quad4_scalar_result); // code 2044
MEKOLIT_RESULT_ROUTINE(tri6_field_result);   // code 2066
MEKOLIT_RESULT_ROUTINE(quad8_scalar_result); // code 2088
MEKOLIT_RESULT_ROUTINE(tet4_solid_result);   // code 3004
MEKOLIT_RESULT_ROUTINE(hex8_solid_result);   // code 3008
MEKOLIT_RESULT_ROUTINE(tet10_solid_result);  // code 3010
MEKOLIT_RESULT_ROUTINE(hex20_solid_result);  // code 3020
MEKOLIT_RESULT_ROUTINE(tet4_scalar_result);  // code 3104
MEKOLIT_RESULT_ROUTINE(tet10_scalar_result); // code 3110
MEKOLIT_RESULT_ROUTINE(tet4_thermal_result);  // code 13004
MEKOLIT_RESULT_ROUTINE(hex8_thermal_result);  // code 13008
MEKOLIT_RESULT_ROUTINE(tet10_thermal_result); // code 13010
MEKOLIT_RESULT_ROUTINE(hex20_thermal_result); // code 13020
// The plane elastic shapes with the state (codes 11036 to 11416) and with
// thermal strain (13036 to 13416).
MEKOLIT_RESULT_ROUTINE(tri3_state_result);
MEKOLIT_RESULT_ROUTINE(quad4_state_result);
MEKOLIT_RESULT_ROUTINE(tri6_state_result);
MEKOLIT_RESULT_ROUTINE(quad8_state_result);
MEKOLIT_RESULT_ROUTINE(tri3_thermal_result);
MEKOLIT_RESULT_ROUTINE(quad4_thermal_result);
MEKOLIT_RESULT_ROUTINE(tri6_thermal_result);
MEKOLIT_RESULT_ROUTINE(quad8_thermal_result);
MEKOLIT_RESULT_ROUTINE(plate_tri3_result);   // code 4003
MEKOLIT_RESULT_ROUTINE(plate_quad4_result);  // code 4004
MEKOLIT_RESULT_ROUTINE(shell_tri3_result);   // code 5003
MEKOLIT_RESULT_ROUTINE(shell_quad4_result);  // code 5004
MEKOLIT_RESULT_ROUTINE(plate_tri3_thermal_result);   // code 14003
MEKOLIT_RESULT_ROUTINE(plate_quad4_thermal_result);  // code 14004
MEKOLIT_RESULT_ROUTINE(shell_tri3_thermal_result);   // code 15003
MEKOLIT_RESULT_ROUTINE(shell_quad4_thermal_result);  // code 15004
