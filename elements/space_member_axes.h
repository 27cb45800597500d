// The local axes of a straight member in space, shared by the space frame's
// stiffness (code 120) and its results.
#pragma once

// Rows of R: ex along the member (cx, cy, cz, a unit vector), ey = z x ex
// normalised (horizontal), ez = ex x ey (upward). For a member within 1e-7
// of global z (horizontal projection of ex below 1e-7, or not a number) ey
// is global y instead.
void space_member_axes(double cx, double cy, double cz, double R[3][3]);
