/*
 * Evaluates the linear and quadratic tetrahedron shape functions in volume coordinates; the
 * natural derivatives follow by the chain rule through the constant table dL.
 */
#include "elements/solid_shape.h"

const double tet10_node_coords[10][3] = {{0, 0, 0},   {1, 0, 0},   {0, 1, 0},   {0, 0, 1},   {0.5, 0, 0},
                                         {0.5, 0.5, 0}, {0, 0.5, 0}, {0, 0, 0.5}, {0, 0.5, 0.5}, {0.5, 0, 0.5}};

namespace {

// Volume coordinates and their derivatives with respect to (r, s, t).
const double dL[4][3] = {{-1, -1, -1}, {1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

void volume_coords(const double p[3], double L[4])
{
    L[0] = 1.0 - p[0] - p[1] - p[2];
    L[1] = p[0];
    L[2] = p[1];
    L[3] = p[2];
}

// The two corners of the mid-edge nodes 4 to 9.
const int edge[6][2] = {{0, 1}, {1, 2}, {2, 0}, {3, 0}, {3, 2}, {3, 1}};

}  // namespace

void tet4_shape(const double p[3], double N[4], double dN[12])
{
    double L[4];
    volume_coords(p, L);
    for (int k = 0; k < 4; ++k) {
        N[k] = L[k];
        for (int c = 0; c < 3; ++c) dN[3 * k + c] = dL[k][c];
    }
}

void tet10_shape(const double p[3], double N[10], double dN[30])
{
    double L[4];
    volume_coords(p, L);
    for (int k = 0; k < 4; ++k) {
        // Zero at L = 0 and L = 1/2, so each corner function vanishes at the other corners and at
        // the mid-edge nodes.
        N[k] = L[k] * (2.0 * L[k] - 1.0);
        for (int c = 0; c < 3; ++c) dN[3 * k + c] = (4.0 * L[k] - 1.0) * dL[k][c];
    }
    // Row m of edge must match node 4 + m of tet10_node_coords: m = 4 joins corners 3 and 2, node
    // 8 at (0, 0.5, 0.5), where N = 4 * 0.5 * 0.5 = 1.
    for (int m = 0; m < 6; ++m) {
        const int i = edge[m][0], j = edge[m][1];
        N[4 + m] = 4.0 * L[i] * L[j];
        for (int c = 0; c < 3; ++c) dN[3 * (4 + m) + c] = 4.0 * (dL[i][c] * L[j] + L[i] * dL[j][c]);
    }
}
