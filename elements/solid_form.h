// What the solid elements of one shape share: their Gauss rule, the
// natural derivatives of the shape functions at its points, and the
// weights that carry values at the points to the local nodes. Built once
// per shape on first use (thread-safe), read-only after.
#pragma once

#include <cstdint>

enum solid_shape : int32_t { shape_tet4 = 0, shape_tet10, shape_hex8, shape_hex20 };

inline constexpr int solid_max_nodes = 20;
inline constexpr int solid_max_points = 27;

// The stiffness takes the rule exact for the matrix of the straight-sided
// element and for the nodal forces of a uniform stress on the curved one
// (so that the curved element passes the patch test): 1, 5 (degree 3), 8 and
// 27 points. Stresses and gradients are computed at the points of a rule
// whose polynomial through the point values carries them to the nodes:
// 1, 4, 8 and 27 points.
struct solid_form {
    int32_t nnode;   // 4, 10, 8, 20
    int32_t npoint;  // stiffness rule: 1, 5, 8, 27
    double weight[solid_max_points];
    double dN[solid_max_points][3 * solid_max_nodes];  // at point g: dN[g][3*k + c]
    int32_t nresult;  // result rule: 1, 4, 8, 27
    double result_dN[solid_max_points][3 * solid_max_nodes];
    // value at local node k = sum over g of to_node[k][g] * value at result
    // point g: the polynomial through the point values (constant, linear,
    // trilinear, triquadratic) evaluated at the node, so a field of that
    // degree is carried over exactly
    double to_node[solid_max_nodes][solid_max_points];
};

const solid_form& solid_form_of(solid_shape shape);

// The derivatives of the shape functions with respect to x, y, z at the
// npoint points with natural derivatives dN (those of a rule of form f) for
// the element with node coordinates x (nnode*3,
// node-major): grad[g*nnode*3 + 3*k + d], and the Jacobian determinants
// det[g] (signed). Returns 1 when every determinant is positive, -1 when
// every one is negative (the element numbered in the other sense), 0 when
// one is not a number or below 1e-10 * h^3 in magnitude (h: the largest
// extent of the nodes along x, y or z), or when they have both signs (a
// folded element); grad and det are then not all meaningful.
int32_t solid_gradients(const solid_form& f, int32_t npoint, const double (*dN)[3 * solid_max_nodes], const double* x,
                        double* grad, double* det);

// The node coordinates of element e (1-based) from the model arrays into x
// (nnode*3, node-major).
void solid_coordinates(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord,
                       int32_t nnode, double* x);
