// Geometry of a straight two-node member in the x-y plane, shared by the
// plane frame's stiffness routines (codes 20, 10020) and its consistent
// mass matrix.
#pragma once

#include <cstdint>

struct plane_member {
    double L, cx, cy;  // length and direction cosines from node 1 to node 2
};

// Fills g for element e (1-based; xy and km with their strides n_coord and
// n_enode, as for the element routines) from the first two coordinates of
// its nodes. Returns 1, or 0 for a member that fails line_length_ok, which
// writes its report into elem_msg; g then holds only L.
int32_t plane_member_geometry(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord,
                              plane_member* g, char* elem_msg);
