/*
 * Turns an element's node coordinates into integrals over it and strains at a point.
 * plane_point_at supplies shape functions, x and y derivatives, determinant and radius at one
 * natural point, and the other functions build on that result. Both matrix routines first call
 * plane_sense, which walks the points of plane_rule, then walk the same points again to sum their
 * integrands, multiplying the determinant by the sense so that areas come out positive.
 * plane_strains uses a point the caller has already evaluated, so plane_point_at must have
 * returned 1 for it.
 */
#include "elements/plane_isoparametric.h"

#include <cmath>

namespace {

constexpr double two_pi = 6.283185307179586476925;

}  // namespace

int32_t plane_point_at(int32_t nnode, const double* x, const double* y, double a, double b, plane_point* p)
{
    double dNa[plane_max_nodes], dNb[plane_max_nodes];
    plane_shape(nnode, a, b, p->N, dNa, dNb);
    double J11 = 0.0, J12 = 0.0, J21 = 0.0, J22 = 0.0, r = 0.0;
    for (int32_t k = 0; k < nnode; ++k) {
        J11 += dNa[k] * x[k];
        J12 += dNa[k] * y[k];
        J21 += dNb[k] * x[k];
        J22 += dNb[k] * y[k];
        r += p->N[k] * x[k];
    }
    p->det = J11 * J22 - J21 * J12;
    p->r = r;
    // N, det and r are already stored at this return, but dNx and dNy are not, since both divide
    // by det.
    if (p->det == 0.0 || std::isnan(p->det)) return 0;
    for (int32_t k = 0; k < nnode; ++k) {
        // The inverse Jacobian applied to the natural derivatives. The signed det stays in the
        // divisor, so either numbering sense gives true x and y derivatives.
        p->dNx[k] = (J22 * dNa[k] - J12 * dNb[k]) / p->det;
        p->dNy[k] = (J11 * dNb[k] - J21 * dNa[k]) / p->det;
    }
    return 1;
}

int32_t plane_sense(int32_t nnode, const double* x, const double* y)
{
    double ga[plane_max_points], gb[plane_max_points], gw[plane_max_points];
    const int32_t points = plane_rule(nnode, ga, gb, gw);
    bool positive = false, negative = false;
    for (int32_t g = 0; g < points; ++g) {
        plane_point p;
        // An infinite determinant passes plane_point_at, which tests for zero and NaN, so it is
        // caught here.
        if (!plane_point_at(nnode, x, y, ga[g], gb[g], &p) || !std::isfinite(p.det)) return 0;
        (p.det > 0.0 ? positive : negative) = true;
    }
    return positive && negative ? 0 : positive ? 1 : -1;
}

int32_t plane_elastic_matrices(int32_t nnode, const double* x, const double* y, const plane_law& law, double* ke,
                               double* fe)
{
    const int32_t sense = plane_sense(nnode, x, y);
    if (sense == 0) return 0;
    const bool axisymmetric = law.state == state_axisymmetric;
    // The negated comparison also turns away a NaN radius.
    if (axisymmetric)
        for (int32_t k = 0; k < nnode; ++k)
            if (!(x[k] >= 0.0)) return 0;
    double ga[plane_max_points], gb[plane_max_points], gw[plane_max_points];
    const int32_t points = plane_rule(nnode, ga, gb, gw);
    const int32_t m = 2 * nnode, nc = law.ncomp;
    // Sums go into local arrays because a later point can still fail the radius test, and ke and
    // fe must then be untouched.
    double K[2 * plane_max_nodes][2 * plane_max_nodes] = {};
    double F[2 * plane_max_nodes] = {};
    double De0[4] = {0.0, 0.0, 0.0, 0.0};
    for (int i = 0; i < nc; ++i)
        for (int j = 0; j < nc; ++j) De0[i] += law.D[i][j] * law.eps0[j];
    for (int32_t g = 0; g < points; ++g) {
        plane_point p;
        // The result needs no check, since plane_sense has accepted these same points.
        plane_point_at(nnode, x, y, ga[g], gb[g], &p);
        if (axisymmetric && !(p.r > 0.0)) return 0;
        const double scale = gw[g] * p.det * sense * (axisymmetric ? two_pi * p.r : law.t);
        // B: nc x m, strains of the element DOFs
        double B[4][2 * plane_max_nodes] = {};
        for (int32_t k = 0; k < nnode; ++k) {
            B[0][2 * k] = p.dNx[k];
            B[1][2 * k + 1] = p.dNy[k];
            B[2][2 * k] = p.dNy[k];
            B[2][2 * k + 1] = p.dNx[k];
            // The hoop strain u/r depends on the radial displacement itself, hence N in place of a
            // derivative; it needs the r > 0 test above.
            if (axisymmetric) B[3][2 * k] = p.N[k] / p.r;
        }
        double DB[4][2 * plane_max_nodes] = {};
        for (int i = 0; i < nc; ++i)
            for (int32_t c = 0; c < m; ++c)
                for (int j = 0; j < nc; ++j) DB[i][c] += law.D[i][j] * B[j][c];
        for (int32_t r = 0; r < m; ++r) {
            for (int32_t c = 0; c < m; ++c) {
                double s = 0.0;
                for (int i = 0; i < nc; ++i) s += B[i][r] * DB[i][c];
                K[r][c] += scale * s;
            }
            double s = 0.0;
            for (int i = 0; i < nc; ++i) s += B[i][r] * De0[i];
            F[r] += scale * s;
        }
    }
    // Rounding can leave K[r][c] and K[c][r] slightly apart; their mean makes ke exactly
    // symmetric.
    if (ke != nullptr)
        for (int32_t r = 0; r < m; ++r)
            for (int32_t c = 0; c < m; ++c) ke[r * m + c] = 0.5 * (K[r][c] + K[c][r]);
    if (fe != nullptr)
        for (int32_t r = 0; r < m; ++r) fe[r] = F[r];
    return 1;
}

int32_t scalar_field_matrices(int32_t nnode, const double* x, const double* y, double k, double s, double* ke,
                              double* fe)
{
    const int32_t sense = plane_sense(nnode, x, y);
    if (sense == 0) return 0;
    double ga[plane_max_points], gb[plane_max_points], gw[plane_max_points];
    const int32_t points = plane_rule(nnode, ga, gb, gw);
    double K[plane_max_nodes][plane_max_nodes] = {};
    double F[plane_max_nodes] = {};
    for (int32_t g = 0; g < points; ++g) {
        plane_point p;
        plane_point_at(nnode, x, y, ga[g], gb[g], &p);
        const double dA = gw[g] * p.det * sense;
        for (int32_t i = 0; i < nnode; ++i) {
            for (int32_t j = 0; j < nnode; ++j) K[i][j] += dA * k * (p.dNx[i] * p.dNx[j] + p.dNy[i] * p.dNy[j]);
            F[i] += dA * s * p.N[i];
        }
    }
    for (int32_t i = 0; i < nnode; ++i) {
        for (int32_t j = 0; j < nnode; ++j) ke[i * nnode + j] = K[i][j];
        fe[i] = F[i];
    }
    return 1;
}

void plane_strains(int32_t nnode, const plane_point& p, const plane_law& law, const double* u, double* eps)
{
    double ex = 0.0, ey = 0.0, gxy = 0.0, ur = 0.0;
    for (int32_t k = 0; k < nnode; ++k) {
        const double uk = u[2 * k], vk = u[2 * k + 1];
        ex += p.dNx[k] * uk;
        ey += p.dNy[k] * vk;
        gxy += p.dNy[k] * uk + p.dNx[k] * vk;
        ur += p.N[k] * uk;
    }
    eps[0] = ex;
    eps[1] = ey;
    eps[2] = gxy;
    // Avoids dividing by r on the axis. With u = 0.002*r the quotient is 0.002 at any radius, and
    // ex gives the same value.
    if (law.ncomp == 4) eps[3] = p.r > 0.0 ? ur / p.r : ex;
}
