// The geometric stiffness (initial-stress matrix) of the element types that
// have one: the change of the element's nodal forces with its displacements
// that its stresses of a known state give, to first order, independently
// of the material. Linear buckling solves (K + lambda*Kg)*x = 0 with Kg of
// the state under the reference load.
//
// The contract of a geometric routine, for element e (1-based):
//   arguments  e, xy, km, ep, n_enode, n_coord, n_epar as for the element
//              routines (element.h);
//              elem_u: the element's displacements of the state, m values
//              in element DOF order, global axes (m = ndof*nnode of its row);
//              elem_result: the element's results of that state by the
//              result routine of its type (element_result.h), which the
//              line elements read their normal force from;
//   kg         m x m doubles, row-major, BOTH triangles, element DOF order,
//              global axes; the routine writes all m*m entries;
//   result     1 when kg holds the matrix; 0 with nothing written when the
//              element has none (its geometry, or a state it does not
//              cover, reported into elem_msg);
//   no state, writes only its buffers (it runs on several threads);
//   symmetric to the last bit; a rigid translation of the element is in
//   its null space, and it is linear in the state.
// Adding the geometric stiffness of a type: the routine in the family's
// geometric_*.cpp, declared below; its name in the geometric column of the
// type's row (element_table.cpp); a case in
// tests/elements/geometric_routines_test.cpp, which fails for a row
// without one.
// The dispatch element_geometric (element_table.h) computes elem_u and
// elem_result from the state with the type's own element and result
// routines, so the normal forces are those of mekolit_results.
#pragma once

#include <cstdint>

// Most DOFs of an element with a geometric routine (the twenty-node
// hexahedron has 60).
inline constexpr int geometric_max_dofs = 60;

#define MEKOLIT_GEOMETRIC_ROUTINE(name)                                                              \
    int32_t name(int32_t e, const double* xy, const int32_t* km, const double* ep, int32_t n_enode,  \
                 int32_t n_coord, int32_t n_epar, const double* elem_u, const double* elem_result,  \
                 double* kg, char* elem_msg)

// Bars (geometric_bar.cpp): N/L on the directions across the member,
// codes 10, 11 (plane), 110, 111 (space).
MEKOLIT_GEOMETRIC_ROUTINE(bar2d_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(bar3d_geometric);
// Plane frames (geometric_frame2d.cpp): codes 20, 21, 23, 10020 with the
// cubic deflection, 22 and 24 with that of the released member.
MEKOLIT_GEOMETRIC_ROUTINE(frame2d_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(frame2d_released_geometric);
// Space frames (geometric_frame3d.cpp): code 120, the rolled codes 121,
// 122, 124, and the released 123, 125.
MEKOLIT_GEOMETRIC_ROUTINE(frame3d_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(frame3d_rolled_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(frame3d_released_geometric);
// Plane elements under membrane stress (geometric_plane.cpp), by the
// parameters they read: three (1036, 1044, 1066, 1416), four with the
// state (11036 to 11416), six with the thermal strain (13036 to 13416).
MEKOLIT_GEOMETRIC_ROUTINE(tri3_plane_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(quad4_plane_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(tri6_plane_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(quad8_plane_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(tri3_state_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(quad4_state_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(tri6_state_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(quad8_state_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(tri3_thermal_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(quad4_thermal_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(tri6_thermal_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(quad8_thermal_geometric);
// Solids (geometric_solid.cpp) under their stresses: codes 3004, 3008,
// 3010, 3020 and with thermal strain 13004, 13008, 13010, 13020.
MEKOLIT_GEOMETRIC_ROUTINE(tet4_solid_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(hex8_solid_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(tet10_solid_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(hex20_solid_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(tet4_thermal_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(hex8_thermal_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(tet10_thermal_geometric);
MEKOLIT_GEOMETRIC_ROUTINE(hex20_thermal_geometric);
