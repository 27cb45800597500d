// The local axes of a straight member in space, shared by the space frames'
// stiffness (codes 120, 121) and their results.
#pragma once

// The default axes, rows of R: ex along the member (cx, cy, cz, a unit
// vector), ey = z x ex normalised (horizontal), ez = ex x ey (upward). For a
// member within 1e-7 of global z (horizontal projection of ex below 1e-7,
// or not a number) ey is global y instead.
void space_member_axes(double cx, double cy, double cz, double R[3][3]);

// Rolls ey and ez (rows 1 and 2 of R) about ex by beta degrees,
// right-handed (beta = 90 turns ey into ez): ey' = c*ey + s*ez,
// ez' = -s*ey + c*ez. With beta = 0 the rows keep their bits; at every
// multiple of 90 degrees cos and sin are exact.
void roll_member_axes(double beta, double R[3][3]);
