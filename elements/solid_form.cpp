/*
 * Tabulates, for four solid shapes, integration weights, natural derivatives at the integration
 * and result points, and the weights that carry point results to the nodes. solid_form_of builds
 * the tables once and hands out references to them. solid_gradients combines a derivative table
 * with coordinates, laid out as solid_coordinates writes them, into x, y, z gradients and
 * determinants, and reports the numbering sense.
 */
#include "elements/solid_form.h"

#include <cmath>

#include "elements/solid_gauss.h"
#include "elements/solid_shape.h"

namespace {

// The Lagrange polynomial of point p among the n one-dimensional Gauss
// points x (ascending), at t.
double lagrange(const double* x, int n, int p, double t)
{
    // The product is 1 at x[p] and 0 at the other points, so values at the points are reproduced.
    // The points must be distinct.
    double v = 1.0;
    for (int q = 0; q < n; ++q)
        if (q != p) v *= (t - x[q]) / (x[p] - x[q]);
    return v;
}

solid_form build(solid_shape shape)
{
    solid_form f = {};
    double point[solid_max_points][3];
    double N[solid_max_nodes];
    if (shape == shape_tet4 || shape == shape_tet10) {
        const bool linear = shape == shape_tet4;
        auto shape_at = [&](const double* p, double* dN) {
            if (linear)
                tet4_shape(p, N, dN);
            else
                tet10_shape(p, N, dN);
        };
        f.nnode = linear ? 4 : 10;
        f.npoint = gauss_tet(linear ? 1 : 5, point, f.weight);
        for (int g = 0; g < f.npoint; ++g) shape_at(point[g], f.dN[g]);
        double rweight[solid_max_points];
        // This call overwrites point, so the derivatives at the integration points must be
        // tabulated before it; rweight is not kept.
        f.nresult = gauss_tet(linear ? 1 : 4, point, rweight);
        for (int g = 0; g < f.nresult; ++g) shape_at(point[g], f.result_dN[g]);
        // one point: the constant; four: the linear function through them,
        // whose weight for point i is (L_i - b)/(a - b) at volume coordinates L
        const double b = point[0][0], a = linear ? 0.0 : point[1][0];
        for (int k = 0; k < f.nnode; ++k) {
            const double* r = tet10_node_coords[k];
            const double L[4] = {1.0 - r[0] - r[1] - r[2], r[0], r[1], r[2]};
            // Relies on point g of gauss_tet having its odd coordinate a in L[g]. At the centroid
            // each L is 1/4 and, as a + 3b = 1, each weight is (1/4 - b)/(1 - 4b) = 1/4, the plain
            // mean.
            for (int g = 0; g < f.nresult; ++g) f.to_node[k][g] = linear ? 1.0 : (L[g] - b) / (a - b);
        }
    } else {
        const int n = shape == shape_hex8 ? 2 : 3;
        f.nnode = shape == shape_hex8 ? 8 : 20;
        f.npoint = gauss_hex(n, point, f.weight);
        for (int g = 0; g < f.npoint; ++g) {
            if (shape == shape_hex8)
                hex8_shape(point[g], N, f.dN[g]);
            else
                hex20_shape(point[g], N, f.dN[g]);
            for (int i = 0; i < 3 * f.nnode; ++i) f.result_dN[g][i] = f.dN[g][i];
        }
        f.nresult = f.npoint;
        // Takes the one-dimensional points from the first n entries, which relies on the first
        // coordinate running fastest in gauss_hex. With n = 2 the third value is a filler that
        // lagrange does not read.
        const double x[3] = {point[0][0], point[1][0], n == 3 ? point[2][0] : 0.0};
        for (int k = 0; k < f.nnode; ++k) {
            const double* r = hex20_node_coords[k];
            for (int g = 0; g < f.npoint; ++g) {
                // Splits g into its three one-dimensional indices: for n = 3, g = 14 gives i = 2,
                // j = 1, l = 1, as 2 + 3 + 9 = 14.
                const int i = g % n, j = (g / n) % n, l = g / (n * n);
                f.to_node[k][g] = lagrange(x, n, i, r[0]) * lagrange(x, n, j, r[1]) * lagrange(x, n, l, r[2]);
            }
        }
    }
    return f;
}

}  // namespace

const solid_form& solid_form_of(solid_shape shape)
{
    // Built on the first call and shared afterwards; the language makes this initialisation
    // thread-safe. The order here must match the enumerator values, which index the array.
    static const solid_form forms[4] = {build(shape_tet4), build(shape_tet10), build(shape_hex8), build(shape_hex20)};
    return forms[shape];
}

void solid_coordinates(int32_t e, const double* xy, const int32_t* km, int32_t n_enode, int32_t n_coord,
                       int32_t nnode, double* x)
{
    const int32_t* nodes = km + static_cast<int64_t>(e - 1) * n_enode;
    for (int32_t k = 0; k < nnode; ++k) {
        const double* p = xy + static_cast<int64_t>(nodes[k] - 1) * n_coord;
        x[3 * k] = p[0];
        x[3 * k + 1] = p[1];
        x[3 * k + 2] = p[2];
    }
}

int32_t solid_gradients(const solid_form& f, int32_t npoint, const double (*dNs)[3 * solid_max_nodes], const double* x,
                        double* grad, double* det)
{
    const int nn = f.nnode;
    double h = 0.0;
    for (int d = 0; d < 3; ++d) {
        double lo = x[d], hi = x[d];
        for (int k = 1; k < nn; ++k) {
            lo = std::fmin(lo, x[3 * k + d]);
            hi = std::fmax(hi, x[3 * k + d]);
        }
        h = std::fmax(h, hi - lo);
    }
    // Scales with volume, as the determinant does, so the length unit does not affect the verdict.
    // A largest bounding-box side of 1000 gives 1e-10*1e9 = 0.1.
    const double tiny = 1e-10 * h * h * h;
    bool positive = false, negative = false;
    for (int g = 0; g < npoint; ++g) {
        const double* dN = dNs[g];
        double J[3][3] = {};  // J[c][d] = sum over k of dN_k/dc * x_k,d
        for (int k = 0; k < nn; ++k)
            for (int c = 0; c < 3; ++c)
                for (int d = 0; d < 3; ++d) J[c][d] += dN[3 * k + c] * x[3 * k + d];
        // These cofactors serve both the determinant and the first column of the inverse.
        const double C00 = J[1][1] * J[2][2] - J[1][2] * J[2][1];
        const double C01 = J[1][2] * J[2][0] - J[1][0] * J[2][2];
        const double C02 = J[1][0] * J[2][1] - J[1][1] * J[2][0];
        const double dt = J[0][0] * C00 + J[0][1] * C01 + J[0][2] * C02;
        det[g] = dt;
        if (!(std::fabs(dt) > tiny)) return 0;  // also a NaN
        if (dt > 0.0)
            positive = true;
        else
            negative = true;
        // inverse of J: Ji[d][c], so that dN/dx_d = sum over c of Ji[d][c] * dN/dc
        const double Ji[3][3] = {
            {C00 / dt, (J[0][2] * J[2][1] - J[0][1] * J[2][2]) / dt, (J[0][1] * J[1][2] - J[0][2] * J[1][1]) / dt},
            {C01 / dt, (J[0][0] * J[2][2] - J[0][2] * J[2][0]) / dt, (J[0][2] * J[1][0] - J[0][0] * J[1][2]) / dt},
            {C02 / dt, (J[0][1] * J[2][0] - J[0][0] * J[2][1]) / dt, (J[0][0] * J[1][1] - J[0][1] * J[1][0]) / dt}};
        // grad is packed with nn nodes per point, while the rows of dNs have room for
        // solid_max_nodes.
        double* G = grad + static_cast<int64_t>(g) * nn * 3;
        for (int k = 0; k < nn; ++k)
            for (int d = 0; d < 3; ++d)
                G[3 * k + d] = Ji[d][0] * dN[3 * k] + Ji[d][1] * dN[3 * k + 1] + Ji[d][2] * dN[3 * k + 2];
    }
    if (positive && negative) return 0;
    return positive ? 1 : -1;
}
