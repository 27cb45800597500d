// Thin plates by discrete Kirchhoff constraints: the three-node triangle
// and the four-node quadrilateral in bending, DOFs (w, theta_x, theta_y) at
// each corner, theta the components of the rotation vector (right-handed,
// z the plate's normal): theta_x = dw/dy, theta_y = -dw/dx at the corners.
//
// The rotations of the normal, beta_x = theta_y and beta_y = -theta_x, are
// interpolated quadratically: by the six-node triangle, or the eight-node
// quadrilateral, through the corners and the middles of the sides. The
// middle values follow from the corners by the Kirchhoff constraint along
// each straight side i-j of length l (s along the side, n across it):
// beta_s = 3/(2l)*(w_i - w_j) - (beta_s_i + beta_s_j)/4, the slope of the
// cubic w along the side, and beta_n the mean of the corners'. Curvatures
// kx = d(beta_x)/dx, ky = d(beta_y)/dy, kxy = d(beta_x)/dy + d(beta_y)/dx;
// moments (per unit width, the integrals of sigma*z through the
// thickness) m = D*k with D = E*t^3/(12*(1 - nu^2)) * [1 nu 0; nu 1 0;
// 0 0 (1 - nu)/2]: a plate that sags under a load against its normal (its
// lower side in tension) has negative mx and my. The geometry is the
// linear triangle or the bilinear quadrilateral of the corners.
//
// Corners in the local orders of the plane family (plane_shape.h):
// triangles 1, 2, 3; quadrilaterals 1 (1, 1), 2 (1, -1), 3 (-1, 1),
// 4 (-1, -1), so 1 and 4 lie diagonally opposite. Either sense gives the
// same matrices (the area enters as |det|).
#pragma once

#include <cstdint>

// Corners of a plate element, and its DOFs.
inline constexpr int plate_max_corners = 4;
inline constexpr int plate_max_dofs = 3 * plate_max_corners;

// The curvature operator at one point: k = B*u for the corner DOFs u (3*nc,
// (w, theta_x, theta_y) per corner), rows kx, ky, kxy; det the Jacobian
// determinant there.
struct plate_point {
    double B[3][plate_max_dofs];
    double det;
};

// The operator at natural coordinates (a, b) of the element with nc
// corners (3 or 4) at x, y. Returns 0 when the determinant is zero or not a
// number, or a side has length zero.
int32_t plate_point_at(int32_t nc, const double* x, const double* y, double a, double b, plate_point* p);

// The bending rigidity matrix D (3 x 3) of t, E, nu.
void plate_rigidity(double t, double E, double nu, double D[3][3]);

// Bending stiffness ke (m x m, m = 3*nc, row-major, both triangles): the
// integral of Bt*D*B over the element, the triangle's three-point rule or
// 2 x 2 Gauss (exact for the triangle). Returns 1, or 0 with nothing
// written for a degenerate or folded element (determinants of both signs)
// or a law with 1 - nu*nu = 0.
int32_t plate_bending_matrix(int32_t nc, const double* x, const double* y, double t, double E, double nu,
                             double* ke);

// The load of a free thermal curvature kT (the same in x and y, no twist:
// alpha times the temperature difference from the side at -z to the side
// at +z, over t) into fe (m = 3*nc): the integral of Bt*D*[kT kT 0].
// Returns 0, writing nothing, where plate_bending_matrix returns 0.
int32_t plate_thermal_load(int32_t nc, const double* x, const double* y, double t, double E, double nu, double kT,
                           double* fe);

// Moments and shear forces per unit width at each corner, 8 values per
// corner written at out + 8*k + 3 .. + 7: mx, my, mxy, qx, qy (the first
// three of the 8, the membrane forces, are left to the caller). The
// moments are D*B*u at the corner; the shear forces the derivatives of the
// moment field through the corners' values, qx = dmx/dx + dmxy/dy,
// qy = dmxy/dx + dmy/dy (constant over a triangle); the moments net of a
// free thermal curvature kT (0 for none): D*(B*u - [kT kT 0]). Returns 0,
// writing nothing, where plate_bending_matrix returns 0.
int32_t plate_corner_forces(int32_t nc, const double* x, const double* y, double t, double E, double nu,
                            double kT, const double* u, double* out);
