/*
 * Computes the bending stiffness, thermal load and corner results of thin plate elements with
 * three or four corners. Everything rests on plate_point_at, which expresses the rotations at
 * corners and mid-sides through the corner DOFs and differentiates them into the curvature
 * operator B. The stiffness and the load evaluate B at the integration points through
 * plate_points, while the corner forces evaluate it at the corners. Each routine finishes its
 * checks before it writes to the caller's array, so a return of 0 leaves that array as it was.
 */
#include "elements/plate_kirchhoff.h"

#include <cmath>

#include "elements/plane_shape.h"

namespace {

// The sides of each shape as (corner, corner) of its mid-side nodes, in
// the order of the quadratic shape's mid-side nodes (plane_shape.h).
const int tri_sides[3][2] = {{0, 1}, {1, 2}, {2, 0}};
// The order must match the mid-side nodes of the eight-node shape: corners 0 and 1 lie at (1, 1)
// and (1, -1), so their middle (1, 0) is node 5, the first mid-side node.
const int quad_sides[4][2] = {{0, 1}, {2, 3}, {0, 2}, {1, 3}};

}  // namespace

int32_t plate_point_at(int32_t nc, const double* x, const double* y, double a, double b, plate_point* p)
{
    const int32_t m = 3 * nc;
    // geometry of the corners
    double Nc[plane_max_nodes], Ca[plane_max_nodes], Cb[plane_max_nodes];
    // The geometry uses the corner shape alone; the quadratic shape below serves only the
    // rotations.
    plane_shape(nc, a, b, Nc, Ca, Cb);
    double J11 = 0.0, J12 = 0.0, J21 = 0.0, J22 = 0.0;
    for (int32_t k = 0; k < nc; ++k) {
        J11 += Ca[k] * x[k];
        J12 += Ca[k] * y[k];
        J21 += Cb[k] * x[k];
        J22 += Cb[k] * y[k];
    }
    const double det = J11 * J22 - J21 * J12;
    if (det == 0.0 || std::isnan(det)) return 0;
    // the quadratic shape of the rotations, its x and y derivatives
    const int32_t nq = 2 * nc;
    double Nq[plane_max_nodes], Qa[plane_max_nodes], Qb[plane_max_nodes], Qx[plane_max_nodes], Qy[plane_max_nodes];
    plane_shape(nq, a, b, Nq, Qa, Qb);
    for (int32_t k = 0; k < nq; ++k) {
        // This is the inverse Jacobian applied to the natural derivatives, which is why a zero
        // determinant had to return first.
        Qx[k] = (J22 * Qa[k] - J12 * Qb[k]) / det;
        Qy[k] = (J11 * Qb[k] - J21 * Qa[k]) / det;
    }
    // beta_x and beta_y at each node of the quadratic shape as coefficients
    // of the corner DOFs
    double bx[plane_max_nodes][plate_max_dofs] = {}, by[plane_max_nodes][plate_max_dofs] = {};
    for (int32_t i = 0; i < nc; ++i) {
        // The corner rows must be complete before the side loop, which reads them to form the
        // mid-side rows.
        bx[i][3 * i + 2] = 1.0;   // beta_x = theta_y
        by[i][3 * i + 1] = -1.0;  // beta_y = -theta_x
    }
    const int (*sides)[2] = nc == 3 ? tri_sides : quad_sides;
    for (int32_t s = 0; s < nc; ++s) {
        const int i = sides[s][0], j = sides[s][1];
        const double dx = x[j] - x[i], dy = y[j] - y[i];
        const double l = std::sqrt(dx * dx + dy * dy);
        // Written as a negation so that a NaN length is refused along with a zero one.
        if (!(l > 0.0)) return 0;
        const double C = dx / l, S = dy / l;
        double* mx = bx[nc + s];
        double* my = by[nc + s];
        for (int32_t d = 0; d < m; ++d) {
            // The corner rotations are resolved along the side (s) and across it (n), one DOF at a
            // time. Swapping i and j flips the signs of C, S, bs and bn together and leaves mx and
            // my unchanged, so two elements sharing a side agree on its middle rotation whichever
            // way each runs along it.
            const double si = C * bx[i][d] + S * by[i][d], sj = C * bx[j][d] + S * by[j][d];
            const double ni = -S * bx[i][d] + C * by[i][d], nj = -S * bx[j][d] + C * by[j][d];
            double bs = -0.25 * (si + sj);
            const double bn = 0.5 * (ni + nj);
            // Only the two deflections carry this term. For a side from (0, 0) to (2, 0), l = 2
            // and C = 1, so w_i enters beta_x at the middle with 1.5/2 = 0.75 and w_j with -0.75,
            // while theta_y of each end enters with -0.25.
            if (d == 3 * i) bs += 1.5 / l;
            if (d == 3 * j) bs -= 1.5 / l;
            mx[d] = C * bs - S * bn;
            my[d] = S * bs + C * bn;
        }
    }
    // Only the first 3*nc columns of B are written; for a triangle columns 9 to 11 stay unset, so
    // callers must stop at m.
    for (int32_t d = 0; d < m; ++d) {
        double bxx = 0.0, bxy = 0.0, byx = 0.0, byy = 0.0;
        for (int32_t k = 0; k < nq; ++k) {
            bxx += Qx[k] * bx[k][d];
            bxy += Qy[k] * bx[k][d];
            byx += Qx[k] * by[k][d];
            byy += Qy[k] * by[k][d];
        }
        p->B[0][d] = bxx;
        p->B[1][d] = byy;
        p->B[2][d] = bxy + byx;
    }
    p->det = det;
    return 1;
}

void plate_rigidity(double t, double E, double nu, double D[3][3])
{
    // The caller must have ruled out 1 - nu*nu = 0, as nothing here checks the divisor.
    const double d = E * t * t * t / (12.0 * (1.0 - nu * nu));
    D[0][0] = D[1][1] = d;
    D[0][1] = D[1][0] = d * nu;
    D[2][2] = d * (1.0 - nu) * 0.5;
    D[0][2] = D[2][0] = D[1][2] = D[2][1] = 0.0;
}

namespace {

// The operator at every point of the element's rule (plate_point_at) and
// the points' weights; the number of points, or 0 for a degenerate element
// or one whose determinant changes sign (folded).
int32_t plate_points(int32_t nc, const double* x, const double* y, double* w, plate_point* pt)
{
    double a[plane_max_points], b[plane_max_points];
    const int32_t points = plane_rule(nc, a, b, w);
    bool positive = false, negative = false;
    for (int32_t g = 0; g < points; ++g) {
        // Zero and NaN determinants end here, so the sign test below sees only positive or
        // negative values.
        if (!plate_point_at(nc, x, y, a[g], b[g], &pt[g])) return 0;
        (pt[g].det > 0.0 ? positive : negative) = true;
    }
    return positive && negative ? 0 : points;
}

}  // namespace

int32_t plate_bending_matrix(int32_t nc, const double* x, const double* y, double t, double E, double nu,
                             double* ke)
{
    if (1.0 - nu * nu == 0.0) return 0;
    double D[3][3];
    plate_rigidity(t, E, nu, D);
    double w[plane_max_points];
    plate_point pt[plane_max_points];
    const int32_t points = plate_points(nc, x, y, w, pt);
    if (points == 0) return 0;
    const int32_t m = 3 * nc;
    for (int32_t r = 0; r < m * m; ++r) ke[r] = 0.0;
    for (int32_t g = 0; g < points; ++g) {
        // The weight is folded into DB once per point, and the absolute determinant gives both
        // node orders the same stiffness.
        const double f = w[g] * std::fabs(pt[g].det);
        double DB[3][plate_max_dofs];
        for (int i = 0; i < 3; ++i)
            for (int32_t d = 0; d < m; ++d)
                DB[i][d] = f * (D[i][0] * pt[g].B[0][d] + D[i][1] * pt[g].B[1][d] + D[i][2] * pt[g].B[2][d]);
        for (int32_t r = 0; r < m; ++r)
            for (int32_t c = r; c < m; ++c)
                ke[r * m + c] += pt[g].B[0][r] * DB[0][c] + pt[g].B[1][r] * DB[1][c] + pt[g].B[2][r] * DB[2][c];
    }
    // Only c >= r was summed; copying it across holds because D is symmetric, and so is Bt*D*B.
    for (int32_t r = 1; r < m; ++r)
        for (int32_t c = 0; c < r; ++c) ke[r * m + c] = ke[c * m + r];
    return 1;
}

int32_t plate_thermal_load(int32_t nc, const double* x, const double* y, double t, double E, double nu, double kT,
                           double* fe)
{
    if (1.0 - nu * nu == 0.0) return 0;
    double D[3][3];
    plate_rigidity(t, E, nu, D);
    double w[plane_max_points];
    plate_point pt[plane_max_points];
    const int32_t points = plate_points(nc, x, y, w, pt);
    if (points == 0) return 0;
    const int32_t m = 3 * nc;
    // D times [kT kT 0] has no twisting part, since D[2][0] and D[2][1] are zero, so the third row
    // of B is not needed below.
    const double Dk[3] = {(D[0][0] + D[0][1]) * kT, (D[1][0] + D[1][1]) * kT, 0.0};
    for (int32_t d = 0; d < m; ++d) fe[d] = 0.0;
    for (int32_t g = 0; g < points; ++g) {
        const double f = w[g] * std::fabs(pt[g].det);
        for (int32_t d = 0; d < m; ++d) fe[d] += f * (pt[g].B[0][d] * Dk[0] + pt[g].B[1][d] * Dk[1]);
    }
    return 1;
}

int32_t plate_corner_forces(int32_t nc, const double* x, const double* y, double t, double E, double nu, double kT,
                            const double* u, double* out)
{
    if (1.0 - nu * nu == 0.0) return 0;
    double D[3][3];
    plate_rigidity(t, E, nu, D);
    const int32_t m = 3 * nc;
    double moment[plate_max_corners][3];
    // The signs are compared at the corners here. The determinant of a bilinear quadrilateral
    // varies linearly in a and b, so one sign at all four corners means one sign throughout.
    bool positive = false, negative = false;
    for (int32_t k = 0; k < nc; ++k) {
        double a, b;
        plane_node_point(nc, k, &a, &b);
        plate_point p;
        if (!plate_point_at(nc, x, y, a, b, &p)) return 0;
        (p.det > 0.0 ? positive : negative) = true;
        // Starting from -kT leaves the curvature net of the free thermal one once B*u has been
        // added.
        double kappa[3] = {-kT, -kT, 0.0};
        for (int i = 0; i < 3; ++i)
            for (int32_t d = 0; d < m; ++d) kappa[i] += p.B[i][d] * u[d];
        for (int i = 0; i < 3; ++i) moment[k][i] = D[i][0] * kappa[0] + D[i][1] * kappa[1] + D[i][2] * kappa[2];
    }
    if (positive && negative) return 0;
    // This needs a second pass because the derivatives at one corner draw on the moments of all
    // the corners.
    for (int32_t k = 0; k < nc; ++k) {
        // derivatives of the moments interpolated through the corners
        double a, b, N[plane_max_nodes], Na[plane_max_nodes], Nb[plane_max_nodes];
        plane_node_point(nc, k, &a, &b);
        plane_shape(nc, a, b, N, Na, Nb);
        double J11 = 0.0, J12 = 0.0, J21 = 0.0, J22 = 0.0;
        for (int32_t i = 0; i < nc; ++i) {
            J11 += Na[i] * x[i];
            J12 += Na[i] * y[i];
            J21 += Nb[i] * x[i];
            J22 += Nb[i] * y[i];
        }
        const double det = J11 * J22 - J21 * J12;
        double dmx[3] = {0.0, 0.0, 0.0}, dmy[3] = {0.0, 0.0, 0.0};
        for (int32_t i = 0; i < nc; ++i) {
            // The divisor is the determinant the first pass computed at this same corner, where
            // zero or NaN already returned.
            const double Nx = (J22 * Na[i] - J12 * Nb[i]) / det, Ny = (J11 * Nb[i] - J21 * Na[i]) / det;
            for (int c = 0; c < 3; ++c) {
                dmx[c] += Nx * moment[i][c];
                dmy[c] += Ny * moment[i][c];
            }
        }
        double* o = out + 8 * k;
        o[3] = moment[k][0];
        o[4] = moment[k][1];
        o[5] = moment[k][2];
        // Component 2 is mxy, so it enters qx through its y derivative and qy through its x
        // derivative.
        o[6] = dmx[0] + dmy[2];
        o[7] = dmx[2] + dmy[1];
    }
    return 1;
}
