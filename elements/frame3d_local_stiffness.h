// The stiffness of a straight space frame member in its local axes, shared
// by the space frames (codes 120, 121) and their loaded, released and
// heated forms (codes 122 to 125).
#pragma once

// Kloc (12 x 12, row-major, all 144 entries written) of a member of length
// L with the axial stiffness EA, the bending stiffnesses EIy (in the local
// x-z plane) and EIz (in the local x-y plane) and the torsional stiffness
// GIt. Local DOF order per node: u, v, w along ex, ey, ez, then the
// rotations about ex, ey, ez; node 1 first. Both triangles, mirrored from
// the upper one, so symmetric to the last bit.
void frame3d_local_stiffness(double EA, double EIy, double EIz, double GIt, double L, double K[144]);
