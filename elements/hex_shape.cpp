/*
 * Evaluates the shape functions of the 8- and 20-node hexahedra and their derivatives in the local
 * coordinates p. Both functions walk one node table whose first eight rows are the corners, so the
 * 8-node element uses just those. In the later rows the single zero marks the direction of the
 * edge on which the node is the midpoint.
 */
#include "elements/solid_shape.h"

// The row order is the node order of N and dN and must match the element's connectivity.
const double hex20_node_coords[20][3] = {
    {-1, -1, -1}, {1, -1, -1}, {1, 1, -1}, {-1, 1, -1}, {-1, -1, 1}, {1, -1, 1}, {1, 1, 1},
    {-1, 1, 1},   {0, -1, -1}, {-1, 0, -1}, {-1, -1, 0}, {1, 0, -1},  {1, -1, 0}, {0, 1, -1},
    {1, 1, 0},    {-1, 1, 0},  {0, -1, 1},  {-1, 0, 1},  {1, 0, 1},   {0, 1, 1}};

void hex8_shape(const double p[3], double N[8], double dN[24])
{
    for (int k = 0; k < 8; ++k) {
        const double* n = hex20_node_coords[k];
        const double f0 = 1.0 + n[0] * p[0], f1 = 1.0 + n[1] * p[1], f2 = 1.0 + n[2] * p[2];
        N[k] = f0 * f1 * f2 / 8.0;
        dN[3 * k + 0] = n[0] * f1 * f2 / 8.0;
        dN[3 * k + 1] = f0 * n[1] * f2 / 8.0;
        dN[3 * k + 2] = f0 * f1 * n[2] / 8.0;
    }
}

void hex20_shape(const double p[3], double N[20], double dN[60])
{
    for (int k = 0; k < 20; ++k) {
        const double* n = hex20_node_coords[k];
        double f[3], df[3];  // per direction: the linear factor or the bubble 1 - x^2
        int bubble = -1;
        for (int c = 0; c < 3; ++c) {
            // The table holds exactly -1, 0 and 1, so comparing with == is exact.
            if (n[c] == 0.0) {
                bubble = c;
                f[c] = 1.0 - p[c] * p[c];
                df[c] = -2.0 * p[c];
            } else {
                f[c] = 1.0 + n[c] * p[c];
                df[c] = n[c];
            }
        }
        if (bubble < 0) {
            // corner: (1 + a ak)(1 + b bk)(1 + c ck)(a ak + b bk + c ck - 2)/8
            const double s = n[0] * p[0] + n[1] * p[1] + n[2] * p[2] - 2.0;
            const double F = f[0] * f[1] * f[2];
            // At the node's own corner F = 8 and s = 1, so N = 1; at the midpoint of an adjoining
            // edge s = 0.
            N[k] = F * s / 8.0;
            // Product rule: s also varies with p, at the rate n[0] here, which adds F * n[0].
            dN[3 * k + 0] = (df[0] * f[1] * f[2] * s + F * n[0]) / 8.0;
            dN[3 * k + 1] = (f[0] * df[1] * f[2] * s + F * n[1]) / 8.0;
            dN[3 * k + 2] = (f[0] * f[1] * df[2] * s + F * n[2]) / 8.0;
        } else {
            // mid-edge: (1 - x^2) along its edge, linear across
            N[k] = f[0] * f[1] * f[2] / 4.0;
            dN[3 * k + 0] = df[0] * f[1] * f[2] / 4.0;
            dN[3 * k + 1] = f[0] * df[1] * f[2] / 4.0;
            dN[3 * k + 2] = f[0] * f[1] * df[2] / 4.0;
        }
    }
}
