/*
 * Places the corners of a flat element in a local frame, builds membrane, plate and drilling terms
 * there, and turns them to global axes, or turns global displacements into the frame to get
 * forces. The stiffness, load and force routines start from the same frame and return 0 as soon as
 * one step fails. They share the local order u, v, w, rx, ry, rz per node: membrane values sit at
 * offsets 0 and 1, plate values at 2 to 4, drilling at 5. Their results stay in local buffers
 * until no later step can fail.
 */
#include "elements/shell_flat.h"

#include <cmath>

#include "elements/plane_isoparametric.h"
#include "elements/plane_law.h"
#include "elements/plane_shape.h"
#include "elements/plate_kirchhoff.h"

namespace {

void cross(const double* a, const double* b, double* c)
{
    c[0] = a[1] * b[2] - a[2] * b[1];
    c[1] = a[2] * b[0] - a[0] * b[2];
    c[2] = a[0] * b[1] - a[1] * b[0];
}

double norm(const double* a)
{
    return std::sqrt(a[0] * a[0] + a[1] * a[1] + a[2] * a[2]);
}

// The normal of the corner order, not normalised.
void corner_normal(int32_t nc, const double* X, double* n)
{
    // Two edges from corner 1 for the triangle, the two diagonals for the quadrilateral; either
    // product is twice the (projected) area long. With corners (0,0), (1,0), (0,1), (1,1) the
    // diagonals (-1,1) and (1,1) give z = -2, so this numbering points the normal to -z.
    double a[3], b[3];
    for (int k = 0; k < 3; ++k) {
        if (nc == 3) {
            a[k] = X[3 + k] - X[k];
            b[k] = X[6 + k] - X[k];
        } else {
            a[k] = X[6 + k] - X[3 + k];  // diagonal 2-3
            b[k] = X[9 + k] - X[k];      // diagonal 1-4
        }
    }
    cross(a, b, n);
}

struct shell_local {
    double axes[3][3];
    double x[4], y[4];
    double area;
};

// The membrane: plane stress in the element's plane.
int32_t membrane_matrix(int32_t nc, const double* x, const double* y, double t, double E, double nu, double* km)
{
    const double par[3] = {t, E, nu};
    plane_law law;
    if (!plane_law_of(par, 3, &law)) return 0;
    return plane_elastic_matrices(nc, x, y, law, km, nullptr);
}

// The coefficients of omega = (dv/dx - du/dy)/2 at the centre on the
// membrane DOFs (u, v per corner, 2*nc); 0 for a degenerate centre.
int32_t centre_rotation(int32_t nc, const double* x, const double* y, double* g, double* area)
{
    // The determinant here also yields the whole area: it is constant over the triangle's
    // reference area 1/2, and linear over the quadrilateral's reference square, where the centre
    // value times 4 is the exact integral. Its sign follows the numbering sense, hence the
    // absolute value.
    double a = nc == 3 ? 1.0 / 3.0 : 0.0, b = a;
    plane_point p;
    if (!plane_point_at(nc, x, y, a, b, &p)) return 0;
    for (int32_t i = 0; i < nc; ++i) {
        g[2 * i] = -0.5 * p.dNy[i];
        g[2 * i + 1] = 0.5 * p.dNx[i];
    }
    *area = std::fabs(p.det) * (nc == 3 ? 0.5 : 4.0);
    return 1;
}

// The local stiffness (6*nc square, local axes, DOFs u v w rx ry rz per
// node).
int32_t local_matrix(int32_t nc, const shell_local& L, double t, double E, double nu, double* kl)
{
    const int32_t m = 6 * nc;
    double km[8 * 8], kb[plate_max_dofs * plate_max_dofs], g[8];
    double area = 0.0;
    if (!membrane_matrix(nc, L.x, L.y, t, E, nu, km)) return 0;
    if (!plate_bending_matrix(nc, L.x, L.y, t, E, nu, kb)) return 0;
    if (!centre_rotation(nc, L.x, L.y, g, &area)) return 0;
    for (int32_t k = 0; k < m * m; ++k) kl[k] = 0.0;
    const int32_t mm = 2 * nc, mb = 3 * nc;
    // Membrane index i belongs to node i / 2, component i % 2: i = 5 is v of the third node and
    // goes to row 6*2 + 1 = 13.
    for (int32_t i = 0; i < mm; ++i)
        for (int32_t j = 0; j < mm; ++j) kl[(6 * (i / 2) + i % 2) * m + 6 * (j / 2) + j % 2] = km[i * mm + j];
    // The plate has three DOFs per node, placed after u and v: i = 7 is rx of the third node, row
    // 6*2 + 2 + 1 = 15. Membrane and plate share no entry, so they stay uncoupled.
    for (int32_t i = 0; i < mb; ++i)
        for (int32_t j = 0; j < mb; ++j) kl[(6 * (i / 3) + 2 + i % 3) * m + 6 * (j / 3) + 2 + j % 3] = kb[i * mb + j];
    // drilling: k_d * sum over the nodes of (rz_i - omega)^2 / 2
    const double kd = drill_factor * E * t * area;
    // c holds the coefficients of rz_i - omega on all local DOFs, and each node adds kd * c * c'.
    // This also touches u and v entries, so it must follow the membrane copy, which assigns
    // instead of adding.
    double c[24];
    for (int32_t i = 0; i < nc; ++i) {
        for (int32_t d = 0; d < m; ++d) c[d] = 0.0;
        for (int32_t j = 0; j < nc; ++j) {
            c[6 * j] = -g[2 * j];
            c[6 * j + 1] = -g[2 * j + 1];
        }
        c[6 * i + 5] += 1.0;
        for (int32_t r = 0; r < m; ++r)
            if (c[r] != 0.0)
                for (int32_t s = 0; s < m; ++s) kl[r * m + s] += kd * c[r] * c[s];
    }
    return 1;
}

int32_t local_frame(int32_t nc, const double* X, shell_local* L)
{
    return shell_axes(nc, X, L->axes, L->x, L->y);
}

}  // namespace

int32_t shell_axes(int32_t nc, const double* X, double axes[3][3], double* x, double* y)
{
    double n[3];
    corner_normal(nc, X, n);
    const double nn = norm(n);
    // Written as a negated comparison so that a NaN length is rejected together with zero.
    if (!(nn > 0.0)) return 0;
    double* ez = axes[2];
    for (int k = 0; k < 3; ++k) ez[k] = n[k] / nn;
    double e[3];
    for (int k = 0; k < 3; ++k) e[k] = X[3 + k] - X[k];
    // In a warped quadrilateral the edge 1-2 need not be normal to ez. Taking off its part along
    // ez keeps the axes orthogonal, so ez x ex below already has unit length.
    const double along = e[0] * ez[0] + e[1] * ez[1] + e[2] * ez[2];
    for (int k = 0; k < 3; ++k) e[k] -= along * ez[k];
    const double ne = norm(e);
    if (!(ne > 0.0)) return 0;
    for (int k = 0; k < 3; ++k) axes[0][k] = e[k] / ne;
    cross(ez, axes[0], axes[1]);
    double c[3] = {0.0, 0.0, 0.0};
    for (int32_t i = 0; i < nc; ++i)
        for (int k = 0; k < 3; ++k) c[k] += X[3 * i + k] / nc;
    // The offset from the centroid along ez is dropped here, which is the projection onto the
    // element's plane; shell_warp measures what is lost.
    for (int32_t i = 0; i < nc; ++i) {
        double d[3];
        for (int k = 0; k < 3; ++k) d[k] = X[3 * i + k] - c[k];
        x[i] = d[0] * axes[0][0] + d[1] * axes[0][1] + d[2] * axes[0][2];
        y[i] = d[0] * axes[1][0] + d[1] * axes[1][1] + d[2] * axes[1][2];
    }
    return 1;
}

double shell_warp(int32_t nc, const double* X)
{
    if (nc != 4) return 0.0;
    double axes[3][3], x[4], y[4];
    if (!shell_axes(nc, X, axes, x, y)) return 0.0;
    double c[3] = {0.0, 0.0, 0.0};
    for (int32_t i = 0; i < nc; ++i)
        for (int k = 0; k < 3; ++k) c[k] += X[3 * i + k] / nc;
    double most = 0.0;
    // For corner heights 0.1, -0.1, -0.1, 0.1 over a unit square, the normal is vertical, most is
    // 0.1, the area 1 and the warp 0.1.
    for (int32_t i = 0; i < nc; ++i) {
        double h = 0.0;
        for (int k = 0; k < 3; ++k) h += (X[3 * i + k] - c[k]) * axes[2][k];
        most = std::fmax(most, std::fabs(h));
    }
    // the projected area of the corners 1, 2, 4, 3 around
    const int ring[4] = {0, 1, 3, 2};
    // The shoelace sum needs the corners in order around the boundary. Taken as 1, 2, 3, 4 the
    // path would cross itself, and for a square the terms would cancel to zero.
    double twice = 0.0;
    for (int k = 0; k < 4; ++k) {
        const int a = ring[k], b = ring[(k + 1) % 4];
        twice += x[a] * y[b] - x[b] * y[a];
    }
    const double area = std::fabs(twice) / 2;
    return area > 0.0 ? most / std::sqrt(area) : 0.0;
}

int32_t shell_matrix(int32_t nc, const double* X, double t, double E, double nu, double* ke)
{
    shell_local L;
    if (!local_frame(nc, X, &L)) return 0;
    const int32_t m = 6 * nc;
    double kl[24 * 24];
    if (!local_matrix(nc, L, t, E, nu, kl)) return 0;
    // ke = T' * kl * T, T = diag(R, R, ...) with R the rows of the axes
    double kt[24 * 24];
    // Displacements and rotations turn as separate three-vectors, so each product needs just the
    // three entries of one block instead of a full row.
    for (int32_t r = 0; r < m; ++r)
        for (int32_t c = 0; c < m; ++c) {
            // (kl * T)(r, c): column c is global component c % 3 of block c / 3
            const int32_t block = c / 3, comp = c % 3;
            double s = 0.0;
            for (int a = 0; a < 3; ++a) s += kl[r * m + 3 * block + a] * L.axes[a][comp];
            kt[r * m + c] = s;
        }
    for (int32_t r = 0; r < m; ++r) {
        const int32_t block = r / 3, comp = r % 3;
        for (int32_t c = r; c < m; ++c) {
            double s = 0.0;
            for (int a = 0; a < 3; ++a) s += L.axes[a][comp] * kt[(3 * block + a) * m + c];
            ke[r * m + c] = s;
        }
    }
    // The lower triangle is copied, not computed, so rounding cannot make ke unsymmetric.
    for (int32_t r = 1; r < m; ++r)
        for (int32_t c = 0; c < r; ++c) ke[r * m + c] = ke[c * m + r];
    return 1;
}

int32_t shell_thermal_load(int32_t nc, const double* X, double t, double E, double nu, const shell_heat& heat,
                           double* fe)
{
    shell_local L;
    if (!local_frame(nc, X, &L)) return 0;
    const double par[6] = {t, E, nu, 0.0, heat.alpha, heat.dT};
    plane_law law;
    if (!plane_law_of(par, 6, &law)) return 0;
    double fm[8], fb[plate_max_dofs];
    if (!plane_elastic_matrices(nc, L.x, L.y, law, nullptr, fm)) return 0;
    if (!plate_thermal_load(nc, L.x, L.y, t, E, nu, heat.alpha * heat.dTz / t, fb)) return 0;
    // Offset 5 of each node keeps its zero: a temperature change puts no load on the drilling
    // rotation.
    double fl[24] = {};
    for (int32_t i = 0; i < nc; ++i) {
        fl[6 * i] = fm[2 * i];
        fl[6 * i + 1] = fm[2 * i + 1];
        for (int a = 0; a < 3; ++a) fl[6 * i + 2 + a] = fb[3 * i + a];
    }
    // fe = T' * fl
    for (int32_t b = 0; b < 2 * nc; ++b)
        for (int c = 0; c < 3; ++c) {
            double s = 0.0;
            for (int a = 0; a < 3; ++a) s += L.axes[a][c] * fl[3 * b + a];
            fe[3 * b + c] = s;
        }
    return 1;
}

int32_t shell_corner_forces(int32_t nc, const double* X, double t, double E, double nu, const shell_heat& heat,
                            const double* u, double* out)
{
    shell_local L;
    if (!local_frame(nc, X, &L)) return 0;
    // the displacements in the element's axes
    double ul[24];
    for (int32_t b = 0; b < 2 * nc; ++b)
        for (int a = 0; a < 3; ++a)
            ul[3 * b + a] = L.axes[a][0] * u[3 * b] + L.axes[a][1] * u[3 * b + 1] + L.axes[a][2] * u[3 * b + 2];
    // The local rz is left out of both vectors, so drilling contributes nothing to the reported
    // forces.
    double uw[plate_max_dofs], um[8];
    for (int32_t i = 0; i < nc; ++i) {
        um[2 * i] = ul[6 * i];
        um[2 * i + 1] = ul[6 * i + 1];
        for (int a = 0; a < 3; ++a) uw[3 * i + a] = ul[6 * i + 2 + a];
    }
    // A corner can still fail in the loop below after earlier ones are done, so out is filled from
    // this buffer at the end.
    double forces[8 * plate_max_corners];
    if (!plate_corner_forces(nc, L.x, L.y, t, E, nu, heat.alpha * heat.dTz / t, uw, forces)) return 0;
    const double par[6] = {t, E, nu, 0.0, heat.alpha, heat.dT};
    plane_law law;
    if (!plane_law_of(par, 6, &law)) return 0;
    for (int32_t k = 0; k < nc; ++k) {
        double a, b;
        plane_node_point(nc, k, &a, &b);
        plane_point p;
        if (!plane_point_at(nc, L.x, L.y, a, b, &p)) return 0;
        double eps[4], s[4];
        plane_strains(nc, p, law, um, eps);
        plane_law_stress(law, eps, s);
        // Stress times thickness gives force per unit width in slots 0 to 2; slots 3 to 7 stay as
        // the plate routine left them.
        forces[8 * k] = t * s[0];
        forces[8 * k + 1] = t * s[1];
        forces[8 * k + 2] = t * s[2];
    }
    for (int32_t k = 0; k < 8 * nc; ++k) out[k] = forces[k];
    return 1;
}
