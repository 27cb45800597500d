// Isoparametric integration of the plane element family: the geometry of
// one element at a point of its natural coordinates, the elastic stiffness
// and thermal load, the scalar conduction matrix and source vector, and the
// strains of a displacement field. nnode is 3, 4, 6 or 8 (plane_shape.h);
// x, y hold the nodes' coordinates in local node order.
#pragma once

#include <cstdint>

#include "elements/plane_law.h"
#include "elements/plane_shape.h"

// The geometry at one point: shape functions, their x and y derivatives,
// the Jacobian determinant (signed) and the radius sum N*x.
struct plane_point {
    double N[plane_max_nodes], dNx[plane_max_nodes], dNy[plane_max_nodes];
    double det, r;
};

// The geometry at (a, b). Returns 0 when the determinant is zero or not a
// number (no derivatives then).
int32_t plane_point_at(int32_t nnode, const double* x, const double* y, double a, double b, plane_point* p);

// Sense of the element over its integration points: +1 or -1 when the
// determinant has that sign at every point, 0 when it is zero, not a number
// or of both signs there (degenerate or folded).
int32_t plane_sense(int32_t nnode, const double* x, const double* y);

// Stiffness ke (m x m, m = 2*nnode, row-major, both triangles; skipped when
// ke is null) and the load of the free thermal strain fe (m, the integral of
// Bt*D*eps0; skipped when fe is null) of the elastic element under law,
// both over the element's positive area whatever its sense. Writes nothing
// and returns 0 when plane_sense is 0 or, in axisymmetry, a node lies at
// x < 0 or a point at r = 0.
int32_t plane_elastic_matrices(int32_t nnode, const double* x, const double* y, const plane_law& law, double* ke,
                               double* fe);

// Conduction matrix ke (nnode x nnode, both triangles), the integral of
// k*grad(Ni).grad(Nj), and source vector fe, the integral of s*Ni, over the
// positive area. Returns 0, writing nothing, when plane_sense is 0.
int32_t scalar_field_matrices(int32_t nnode, const double* x, const double* y, double k, double s, double* ke,
                              double* fe);

// The strains (law.ncomp values, plane_law.h) of the displacements u
// (2*nnode, element DOF order) at the point p. In axisymmetry on the axis
// (r = 0) the hoop strain is its limit du/dr.
void plane_strains(int32_t nnode, const plane_point& p, const plane_law& law, const double* u, double* eps);
