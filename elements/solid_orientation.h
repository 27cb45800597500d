// The sense in which a solid element's local nodes are numbered, for the
// call's warnings (the element's matrices do not depend on it).
#pragma once

#include <cstdint>

// The sign of the element's volume as its corners give it, for the
// nnode-node solid (4, 10: tetrahedra; 8, 20: hexahedra; local orders of
// solid_shape.h) with node coordinates x (nnode*3, node-major): +1 when the
// corners run as in the reference solid (the Jacobian at the centre is
// positive, gmsh's sense), -1 when they run the other way, 0 for a volume
// that is zero or not finite and for another node count. Only the corners
// are read.
int32_t solid_orientation(int32_t nnode, const double* x);
