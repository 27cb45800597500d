// The rigid-body motions of a model, from its node coordinates alone: the
// vectors a stiffness matrix without supports maps to zero, in the module's
// node-major DOF numbering (DOF a of node i is i*n_dof + a). An iterative
// solver's multigrid takes them as the near-null space.
//
//   xy         n_node x n_coord coordinates, node-major: node i at xy[i*n_coord]
//   modes      room for max_modes columns of n_node*n_dof doubles each,
//              column-major (mode m at modes[m*n_node*n_dof])
//   returns    the number of modes written: the first max_modes of the list
//              below, or 0 for a layout that has none
//
// The modes by layout (n_coord, n_dof):
//   (any, 1)  the constant
//   (1, 2)    beam (w, slope): w = 1; and w = x, slope = 1
//   (2, 2)    plane (u, v): the translations in x and y, the rotation (-y, x)
//   (2, 3)    plane frame (u, v, rotation): the translations, the rotation
//             (-y, x, 1)
//   (3, 3)    space (u, v, w): the translations in x, y, z, the rotations
//             about x (0, -z, y), about y (z, 0, -x), about z (-y, x, 0)
//   (3, 6)    space frame (u, v, w, rotations about x, y, z): the same, the
//             rotation about axis k with its rotation DOF k set to 1
// The rotations are about the origin of the coordinates as given; they span
// the same space as rotations about any other point, and a caller that needs
// them well scaled orthonormalises the set.
#pragma once

#include <cstdint>

int32_t rigid_body_modes(const double* xy, int32_t n_node, int32_t n_coord, int32_t n_dof, double* modes,
                         int32_t max_modes);
