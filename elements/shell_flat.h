// Flat shells: the three- and four-node element in space, six DOFs per
// node (u, v, w and the rotations about x, y, z, as the space frame), the
// membrane of the plane elements and the discrete Kirchhoff plate
// (plate_kirchhoff.h) in the element's own axes.
//
// Local axes: z the normal of the corner order (right-handed: for the
// triangle (x2 - x1) x (x3 - x1), its corners counter-clockwise about z;
// for the quadrilateral, corners 1, 2, 4, 3 around, (x3 - x2) x (x4 - x1),
// the corners 1, 2, 4, 3 clockwise about z as in the plane family, which
// is gmsh's order 1, 2, 3, 4 counter-clockwise), x along the edge 1-2 (its
// part in the element's plane), y = z x x. The element lies in the plane through the
// centroid of its corners normal to z; a warped quadrilateral is projected
// onto it (warp: the largest distance of a corner from that plane over the
// square root of the projected area; shell_warp).
//
// Membrane: the plane-stress triangle or four-node quadrilateral
// (plane_elastic_matrices) in (u, v). Drilling: the rotation about z at
// each node is held to the membrane's own rotation
// omega = (dv/dx - du/dy)/2 at the element's centre by a stiffness
// drill_factor*E*t*A per node, so that a rigid motion costs nothing, no
// rotation is free, and frames on the nodes of a flat region meet a
// stiffness about the normal.
#pragma once

#include <cstdint>

inline constexpr double drill_factor = 1e-3;

// The element's axes and its corners in them: axes[3][3] the rows x, y, z
// in global components; x, y the corners' local coordinates (nc values).
// Returns 0 for a degenerate element (a normal or an edge 1-2 of length
// zero, not a number).
int32_t shell_axes(int32_t nc, const double* corners, double axes[3][3], double* x, double* y);

// The warp of a quadrilateral (0 for a triangle or a plane element).
double shell_warp(int32_t nc, const double* corners);

// Stiffness ke (m x m, m = 6*nc, global axes, row-major, both triangles)
// of the flat shell with corners (nc x 3, node-major) and t, E, nu.
// Returns 1, or 0 with nothing written for a degenerate or folded element
// or 1 - nu*nu = 0.
int32_t shell_matrix(int32_t nc, const double* corners, double t, double E, double nu, double* ke);

// A temperature change: dT uniform through the thickness (a free membrane
// strain alpha*dT) and dTz from the side at -z to the side at +z (a free
// curvature alpha*dTz/t), with the expansion coefficient alpha.
struct shell_heat {
    double alpha = 0.0, dT = 0.0, dTz = 0.0;
};

// The load of the free thermal strains into fe (6*nc, global axes).
// Returns 0, writing nothing, where shell_matrix returns 0.
int32_t shell_thermal_load(int32_t nc, const double* corners, double t, double E, double nu, const shell_heat& heat,
                           double* fe);

// Forces per unit width at each corner in the element's axes, 8 per corner
// into out: nx, ny, nxy (membrane), mx, my, mxy, qx, qy (plate_corner_forces)
// from the displacements u (6*nc, global axes), net of the free thermal
// strains. Returns 0, writing nothing, where shell_matrix returns 0.
int32_t shell_corner_forces(int32_t nc, const double* corners, double t, double E, double nu,
                            const shell_heat& heat, const double* u, double* out);
