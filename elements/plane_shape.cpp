/*
 * Evaluates shape functions and their natural derivatives, gives the natural position of a node,
 * and fills integration rules, each chosen by node count. Quadrilateral node numbering lives in
 * the sign tables and must agree with quad8_shape_deriv, which supplies the eight-node
 * derivatives. In the shape evaluation and the rules, a count other than 3, 4 or 6 is treated as
 * 8.
 */
#include "elements/plane_shape.h"

#include <cmath>

#include "elements/gauss_3x3.h"
#include "elements/quad8_shape_deriv.h"

namespace {

const double corner_a[4] = {1, 1, -1, -1};
const double corner_b[4] = {1, -1, 1, -1};
const double quad8_a[8] = {1, 1, -1, -1, 1, -1, 0, 0};
const double quad8_b[8] = {1, -1, 1, -1, 0, 0, 1, -1};
const double tri6_a[6] = {0, 1, 0, 0.5, 0.5, 0};
const double tri6_b[6] = {0, 0, 1, 0, 0.5, 0.5};

}  // namespace

void plane_shape(int32_t nnode, double a, double b, double* N, double* dNa, double* dNb)
{
    switch (nnode) {
    case 3:
        N[0] = 1.0 - a - b, N[1] = a, N[2] = b;
        dNa[0] = -1.0, dNa[1] = 1.0, dNa[2] = 0.0;
        dNb[0] = -1.0, dNb[1] = 0.0, dNb[2] = 1.0;
        break;
    case 4:
        for (int k = 0; k < 4; ++k) {
            const double ak = corner_a[k], bk = corner_b[k];
            // Each factor is 2 on the node's own side and 0 on the opposite one, so N[k] is 1 at
            // corner k and 0 at the other three.
            N[k] = (1.0 + ak * a) * (1.0 + bk * b) / 4.0;
            dNa[k] = ak * (1.0 + bk * b) / 4.0;
            dNb[k] = bk * (1.0 + ak * a) / 4.0;
        }
        break;
    case 6: {
        const double L[3] = {1.0 - a - b, a, b};
        const double La[3] = {-1.0, 1.0, 0.0}, Lb[3] = {-1.0, 0.0, 1.0};
        for (int i = 0; i < 3; ++i) {
            N[i] = L[i] * (2.0 * L[i] - 1.0);
            dNa[i] = (4.0 * L[i] - 1.0) * La[i];
            dNb[i] = (4.0 * L[i] - 1.0) * Lb[i];
            const int j = (i + 1) % 3;  // mid-side i + 4 joins corners i + 1 and j + 1
            // Half-way along the edge L[i] = L[j] = 0.5, so this is 4*0.25 = 1; at every corner at
            // least one factor is 0.
            N[3 + i] = 4.0 * L[i] * L[j];
            dNa[3 + i] = 4.0 * (La[i] * L[j] + L[i] * La[j]);
            dNb[3 + i] = 4.0 * (Lb[i] * L[j] + L[i] * Lb[j]);
        }
        break;
    }
    default:  // 8
        quad8_shape_deriv(a, b, dNa, dNb);
        for (int k = 0; k < 8; ++k) {
            const double ak = quad8_a[k], bk = quad8_b[k];
            // A zero in the tables marks a mid-side node, whose function is quadratic along its
            // own edge; corners have no zero.
            if (ak == 0.0)
                N[k] = (1.0 - a * a) * (1.0 + bk * b) / 2.0;
            else if (bk == 0.0)
                N[k] = (1.0 + ak * a) * (1.0 - b * b) / 2.0;
            else
                N[k] = (1.0 + ak * a) * (1.0 + bk * b) * (ak * a + bk * b - 1.0) / 4.0;
        }
        break;
    }
}

void plane_node_point(int32_t nnode, int32_t k, double* a, double* b)
{
    // The six-node table starts with the three corners and the eight-node one with the four, so
    // the smaller shapes read the same tables.
    if (nnode == 3 || nnode == 6) {
        *a = tri6_a[k];
        *b = tri6_b[k];
    } else {
        *a = quad8_a[k];
        *b = quad8_b[k];
    }
}

int32_t plane_rule(int32_t nnode, double* a, double* b, double* w)
{
    switch (nnode) {
    case 3: {
        // (2/3, 1/6, 1/6) in area coordinates and its turns: exact for
        // the quadratic integrands of the axisymmetric triangle
        const double p[3][2] = {{1.0 / 6.0, 1.0 / 6.0}, {2.0 / 3.0, 1.0 / 6.0}, {1.0 / 6.0, 2.0 / 3.0}};
        for (int g = 0; g < 3; ++g) {
            a[g] = p[g][0];
            b[g] = p[g][1];
            w[g] = 1.0 / 6.0;
        }
        return 3;
    }
    case 6: {
        // Two orbits of three points each: (p, p, 1 - 2p) in area coordinates.
        const double p[2] = {0.44594849091596488632, 0.091576213509770743460};
        const double q[2] = {0.22338158967801146570, 0.10995174365532186764};
        int32_t g = 0;
        for (int o = 0; o < 2; ++o) {
            const double L[3] = {p[o], p[o], 1.0 - 2.0 * p[o]};
            for (int r = 0; r < 3; ++r, ++g) {
                // Turning the index moves 1 - 2p through the area coordinates: (a, b) is (p, 1 -
                // 2p), then (1 - 2p, p), then (p, p).
                a[g] = L[(r + 1) % 3];
                b[g] = L[(r + 2) % 3];
                // The two q add up to 1/3, so the six weights sum to 0.5*3*(1/3) = 1/2.
                w[g] = 0.5 * q[o];
            }
        }
        return 6;
    }
    case 4: {
        const double s = 1.0 / std::sqrt(3.0);
        for (int g = 0; g < 4; ++g) {
            a[g] = corner_a[g] * s;
            b[g] = corner_b[g] * s;
            w[g] = 1.0;
        }
        return 4;
    }
    default:
        gauss_3x3(a, b, w);
        return 9;
    }
}
