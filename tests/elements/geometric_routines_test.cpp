// Every geometric routine of the element table through the dispatch, on
// one element of each type in a uniform strain state of known stress: the
// matrix is symmetric to the bit, has the rigid translations in its null
// space, is linear in the state, and its quadratic forms are those of the
// closed form. A line element of normal force N and length L gives N*L for
// a rigid rotation about an axis across it (the ends move across by L per
// unit angle) and N*r0^2/L for a unit twist of one end of a space frame
// (0 where the torsion is released); a plane element of thickness t, area
// A under the stresses sx = sy gives t*A*(sx + sy) for the rigid rotation
// (u, v) = (-y, x), a solid of volume V under sx = sy = sz gives
// V*(sx + sy) for (u, v, w) = (-y, x, 0). A type that is given a geometric routine needs its row
// below (the test fails for a code without).
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "elements/element.h"
#include "elements/element_table.h"
#include "elements/plane_shape.h"
#include "elements/solid_shape.h"

namespace {

struct line_case {
    int32_t code;
    std::vector<double> ep;
    double EA;
    double r0sq;          // (Iy + Iz)/A of a space frame
    bool twist_released;  // torsion released at node 1
};

const std::vector<line_case> line_cases = {
    {10, {7.0}, 7.0, 0.0, false},
    {11, {7.0, 1e-5, 0.0}, 7.0, 0.0, false},
    {110, {7.0}, 7.0, 0.0, false},
    {111, {7.0, 1e-5, 0.0}, 7.0, 0.0, false},
    {20, {2.0, 7.0, 0.0, 0.0}, 7.0, 0.0, false},
    {21, {2.0, 7.0, 0.0, 0.0, 0.0, 0.0, 0.0}, 7.0, 0.0, false},
    {22, {2.0, 7.0, 0.0, 0.0, 0.0, 0.0, 0.0, 1.0, 0.0}, 7.0, 0.0, false},
    {23, {2.0, 7.0, 1e-5, 0.0, 0.0, 0.3}, 7.0, 0.0, false},
    {24, {2.0, 7.0, 0, 0, 0, 0, 0, 0.0, 1.0, 0, 0, 0, 0}, 7.0, 0.0, false},
    {10020, {2.0, 7.0, 0.4}, 7.0, 0.0, false},
    {120, {210.0, 80.0, 0.02, 0.05, 0.01, 0.3}, 63.0, 0.07 / 0.3, false},
    {121, {210.0, 80.0, 0.02, 0.05, 0.01, 0.3, 30.0}, 63.0, 0.07 / 0.3, false},
    {122, {210.0, 80.0, 0.02, 0.05, 0.01, 0.3, 30.0, 0, 0, 0, 0, 0, 0, 0}, 63.0, 0.07 / 0.3, false},
    {123, {210.0, 80.0, 0.02, 0.05, 0.01, 0.3, 30.0, 0, 0, 0, 0, 0, 0, 0, 456.0, 0}, 63.0, 0.07 / 0.3, true},
    {124, {210.0, 80.0, 0.02, 0.05, 0.01, 0.3, 30.0, 0, 0, 0, 0, 0, 0}, 63.0, 0.07 / 0.3, false},
    {125, {210.0, 80.0, 0.02, 0.05, 0.01, 0.3, 30.0, 0, 0, 0, 0, 0, 0, 0, 0, 56.0, 0, 0, 0, 0, 0, 0}, 63.0, 0.07 / 0.3,
     false},
};

// The plane elements: t, E, nu and, for the codes with a state, state 1
// (plane strain) or, with thermal strain, state 0 and alpha*dT = 2e-4.
const double t_plane = 0.3, E_plane = 100.0, nu_plane = 0.25, thermal = 2e-4;

// An element's geometric matrix in the state u through the dispatch.
int32_t geometric_of(int32_t code, const std::vector<double>& xy, const std::vector<double>& ep,
                     const std::vector<double>& u, int32_t nc, int32_t nd, std::vector<double>* kg, char* msg)
{
    const element_kind* kind = element_kind_of(code);
    const int32_t nn = kind->nnode, m = nd * nn;
    std::vector<int32_t> km(static_cast<std::size_t>(nn));
    for (int32_t i = 0; i < nn; ++i) km[static_cast<std::size_t>(i)] = i + 1;
    const int32_t et[5] = {code, 0, 0, 0, 0};
    kg->assign(static_cast<std::size_t>(m * m), -7.0);
    int32_t ndof = 0, nnode = 0;
    msg[0] = '\0';
    const int32_t r = element_geometric(1, xy.data(), km.data(), et, ep.data(), nn, nc, nd,
                                        static_cast<int32_t>(ep.size()), u.data(), &ndof, &nnode, kg->data(), msg);
    if (r == 1) {
        EXPECT_EQ(ndof, nd);
        EXPECT_EQ(nnode, nn);
    }
    return r;
}

double quadratic_form(const std::vector<double>& K, const std::vector<double>& q)
{
    const std::size_t m = q.size();
    double s = 0.0;
    for (std::size_t i = 0; i < m; ++i)
        for (std::size_t j = 0; j < m; ++j) s += q[i] * K[i * m + j] * q[j];
    return s;
}

// Symmetric to the bit, the rigid translations (one per coordinate, the
// first nc DOFs of each node) without force, and twice the state twice the
// matrix.
void check_common(const std::vector<double>& kg, const std::vector<double>& kg2, int32_t nn, int32_t nd, int32_t nc)
{
    const int32_t m = nd * nn;
    double big = 0.0;
    for (double v : kg) big = std::fmax(big, std::fabs(v));
    ASSERT_GT(big, 0.0);
    for (int32_t r = 0; r < m; ++r)
        for (int32_t c = 0; c < m; ++c) {
            EXPECT_EQ(kg[static_cast<std::size_t>(r * m + c)], kg[static_cast<std::size_t>(c * m + r)]);
            EXPECT_NEAR(kg2[static_cast<std::size_t>(r * m + c)], 2.0 * kg[static_cast<std::size_t>(r * m + c)],
                        1e-12 * big);
        }
    for (int32_t d = 0; d < nc; ++d)
        for (int32_t r = 0; r < m; ++r) {
            double s = 0.0;
            for (int32_t i = 0; i < nn; ++i) s += kg[static_cast<std::size_t>(r * m + i * nd + d)];
            EXPECT_NEAR(s, 0.0, 1e-12 * big);
        }
}

}  // namespace

TEST(GeometricRoutines, EveryRowHasACase)
{
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        const element_kind& kind = element_kinds()[k];
        if (kind.geometric == nullptr) continue;
        SCOPED_TRACE(kind.code);
        bool found = kind.nnode > 2 && kind.ndof == kind.ncoord;
        for (const line_case& c : line_cases) found = found || c.code == kind.code;
        EXPECT_TRUE(found);
    }
}

TEST(GeometricRoutines, LineElementsOfKnownNormalForce)
{
    const double eps = 0.0125;
    for (const line_case& c : line_cases) {
        SCOPED_TRACE(c.code);
        const element_kind* kind = element_kind_of(c.code);
        ASSERT_NE(kind, nullptr);
        ASSERT_NE(kind->geometric, nullptr);
        ASSERT_EQ(static_cast<int32_t>(c.ep.size()), kind->nepar);
        const int32_t nc = kind->ncoord, nd = kind->ndof, m = 2 * nd;
        // length 2.6 along (3, 4, 12)/13 (its first two in the plane)
        double dir[3] = {3.0 / 13, 4.0 / 13, 12.0 / 13};
        if (nc == 2) dir[0] = 0.6, dir[1] = 0.8;
        const double L = 2.6, start[3] = {0.3, -0.2, 0.5};
        std::vector<double> xy;
        for (int32_t i = 0; i < 2; ++i)
            for (int32_t d = 0; d < nc; ++d) xy.push_back(start[d] + (i == 1 ? L * dir[d] : 0.0));
        // the uniform strain eps along the member: N = EA*eps
        std::vector<double> u(static_cast<std::size_t>(m), 0.0), u2(u);
        for (int32_t d = 0; d < nc; ++d) {
            u[static_cast<std::size_t>(nd + d)] = eps * L * dir[d];
            u2[static_cast<std::size_t>(nd + d)] = 2 * eps * L * dir[d];
        }
        std::vector<double> kg, kg2;
        char msg[elem_msg_size];
        ASSERT_EQ(geometric_of(c.code, xy, c.ep, u, nc, nd, &kg, msg), 1) << msg;
        ASSERT_EQ(geometric_of(c.code, xy, c.ep, u2, nc, nd, &kg2, msg), 1) << msg;
        check_common(kg, kg2, 2, nd, nc);
        const double N = c.EA * eps;

        // a rigid rotation about an axis n across the member
        double n[3] = {0.0, 0.0, 1.0};
        if (nc == 3) {
            n[0] = dir[1], n[1] = -dir[0], n[2] = 0.0;
            const double s = std::sqrt(n[0] * n[0] + n[1] * n[1]);
            n[0] /= s, n[1] /= s;
        }
        std::vector<double> q(static_cast<std::size_t>(m), 0.0);
        for (int32_t i = 0; i < 2; ++i) {
            const double* x = xy.data() + i * nc;
            const double X[3] = {x[0], x[1], nc == 3 ? x[2] : 0.0};
            const double v[3] = {n[1] * X[2] - n[2] * X[1], n[2] * X[0] - n[0] * X[2], n[0] * X[1] - n[1] * X[0]};
            for (int32_t d = 0; d < nc; ++d) q[static_cast<std::size_t>(i * nd + d)] = v[d];
            if (nd == 3 && nc == 2) q[static_cast<std::size_t>(i * nd + 2)] = 1.0;
            if (nd == 6)
                for (int32_t d = 0; d < 3; ++d) q[static_cast<std::size_t>(i * nd + 3 + d)] = n[d];
        }
        EXPECT_NEAR(quadratic_form(kg, q), N * L, 1e-12 * N * L);

        // a unit twist of node 2
        if (nd == 6) {
            std::vector<double> w(static_cast<std::size_t>(m), 0.0);
            for (int32_t d = 0; d < 3; ++d) w[static_cast<std::size_t>(nd + 3 + d)] = dir[d];
            EXPECT_NEAR(quadratic_form(kg, w), c.twist_released ? 0.0 : N * c.r0sq / L, 1e-12 * N * L);
        }
    }
}

TEST(GeometricRoutines, PlaneElementsUnderBiaxialStress)
{
    const double eps = 1e-3;
    // an affine image of the natural element: straight sides, mid-side nodes halfway
    const double x0 = 0.4, y0 = -0.3, J[2][2] = {{1.3, 0.4}, {-0.2, 0.9}};
    const double detJ = J[0][0] * J[1][1] - J[0][1] * J[1][0];
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        const element_kind& kind = element_kinds()[k];
        if (kind.geometric == nullptr || kind.nnode == 2 || kind.ncoord != 2) continue;
        SCOPED_TRACE(kind.code);
        const int32_t nn = kind.nnode, m = 2 * nn;
        std::vector<double> xy;
        for (int32_t i = 0; i < nn; ++i) {
            double a, b;
            plane_node_point(nn, i, &a, &b);
            xy.push_back(x0 + J[0][0] * a + J[0][1] * b);
            xy.push_back(y0 + J[1][0] * a + J[1][1] * b);
        }
        const double A = std::fabs(detJ) * (nn == 3 || nn == 6 ? 0.5 : 4.0);
        std::vector<double> ep = {t_plane, E_plane, nu_plane};
        double s = E_plane / (1 - nu_plane) * eps;
        if (kind.nepar == 4) {
            ep.push_back(1.0);
            s = E_plane / ((1 + nu_plane) * (1 - 2 * nu_plane)) * eps;
        } else if (kind.nepar == 6) {
            ep.insert(ep.end(), {0.0, 1e-5, thermal / 1e-5});
            s = E_plane / (1 - nu_plane) * (eps - thermal);
        }
        std::vector<double> u(static_cast<std::size_t>(m)), u2(u.size()), q(u.size());
        for (int32_t i = 0; i < nn; ++i) {
            const double x = xy[static_cast<std::size_t>(2 * i)], y = xy[static_cast<std::size_t>(2 * i + 1)];
            u[static_cast<std::size_t>(2 * i)] = eps * x, u[static_cast<std::size_t>(2 * i + 1)] = eps * y;
            u2[static_cast<std::size_t>(2 * i)] = 2 * eps * x, u2[static_cast<std::size_t>(2 * i + 1)] = 2 * eps * y;
            q[static_cast<std::size_t>(2 * i)] = -y, q[static_cast<std::size_t>(2 * i + 1)] = x;
        }
        std::vector<double> kg, kg2;
        char msg[elem_msg_size];
        ASSERT_EQ(geometric_of(kind.code, xy, ep, u, 2, 2, &kg, msg), 1) << msg;
        // the thermal codes: twice the strain is not twice the stress; the
        // linearity is checked on the others
        if (kind.nepar != 6) {
            ASSERT_EQ(geometric_of(kind.code, xy, ep, u2, 2, 2, &kg2, msg), 1) << msg;
            check_common(kg, kg2, nn, 2, 2);
        }
        EXPECT_NEAR(quadratic_form(kg, q), t_plane * A * 2 * s, 1e-11 * std::fabs(t_plane * A * 2 * s));
    }
}

TEST(GeometricRoutines, WhatHasNone)
{
    // axisymmetry: reported; a line beam (no normal force): reported; a
    // scalar field: silent
    std::vector<double> kg;
    char msg[elem_msg_size];
    const std::vector<double> tri = {0.0, 0.0, 1.0, 0.0, 0.0, 1.0};
    EXPECT_EQ(geometric_of(11036, tri, {0.3, 100.0, 0.25, 2.0}, std::vector<double>(6, 0.1), 2, 2, &kg, msg), 0);
    EXPECT_NE(std::strstr(msg, "rotationssymmetrisch"), nullptr) << msg;
    const std::vector<double> beam = {0.0, 1.0};
    EXPECT_EQ(geometric_of(15, beam, {2.0, 0.0, 0.0}, std::vector<double>(4, 0.1), 1, 2, &kg, msg), 0);
    EXPECT_NE(std::strstr(msg, "keine geometrische Steifigkeit"), nullptr) << msg;
    EXPECT_EQ(geometric_of(2033, tri, {1.0, 0.0}, std::vector<double>(3, 0.1), 2, 1, &kg, msg), 0);
    EXPECT_STREQ(msg, "");
    for (double v : kg) EXPECT_EQ(v, -7.0);
}

TEST(GeometricRoutines, SolidsUnderHydrostaticStress)
{
    const double eps = 1e-3, E = 210.0, nu = 0.3, thermal_strain = 4e-4;
    // an affine image of the reference solid: straight edges, mid-edge nodes halfway
    const double x0[3] = {0.2, -0.3, 0.1}, J[3][3] = {{1.2, 0.3, -0.1}, {0.1, 0.9, 0.2}, {0.0, 0.2, 0.7}};
    const double detJ = J[0][0] * (J[1][1] * J[2][2] - J[1][2] * J[2][1]) -
                        J[0][1] * (J[1][0] * J[2][2] - J[1][2] * J[2][0]) +
                        J[0][2] * (J[1][0] * J[2][1] - J[1][1] * J[2][0]);
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        const element_kind& kind = element_kinds()[k];
        if (kind.geometric == nullptr || kind.ncoord != 3 || kind.nnode == 2) continue;
        SCOPED_TRACE(kind.code);
        const int32_t nn = kind.nnode, m = 3 * nn;
        const bool tet = nn == 4 || nn == 10;
        std::vector<double> xy;
        for (int32_t i = 0; i < nn; ++i) {
            const double* r = tet ? tet10_node_coords[i] : hex20_node_coords[i];
            for (int d = 0; d < 3; ++d) xy.push_back(x0[d] + J[d][0] * r[0] + J[d][1] * r[1] + J[d][2] * r[2]);
        }
        const double V = std::fabs(detJ) * (tet ? 1.0 / 6.0 : 8.0);
        std::vector<double> ep = {E, nu};
        double s = E / (1 - 2 * nu) * eps;
        if (kind.nepar == 4) {
            ep.insert(ep.end(), {1e-5, thermal_strain / 1e-5});
            s = E / (1 - 2 * nu) * (eps - thermal_strain);
        }
        std::vector<double> u(static_cast<std::size_t>(m)), u2(u.size()), q(u.size(), 0.0);
        for (int32_t i = 0; i < nn; ++i)
            for (int d = 0; d < 3; ++d) {
                u[static_cast<std::size_t>(3 * i + d)] = eps * xy[static_cast<std::size_t>(3 * i + d)];
                u2[static_cast<std::size_t>(3 * i + d)] = 2 * eps * xy[static_cast<std::size_t>(3 * i + d)];
            }
        for (int32_t i = 0; i < nn; ++i) {
            q[static_cast<std::size_t>(3 * i)] = -xy[static_cast<std::size_t>(3 * i + 1)];
            q[static_cast<std::size_t>(3 * i + 1)] = xy[static_cast<std::size_t>(3 * i)];
        }
        std::vector<double> kg, kg2;
        char msg[elem_msg_size];
        ASSERT_EQ(geometric_of(kind.code, xy, ep, u, 3, 3, &kg, msg), 1) << msg;
        if (kind.nepar != 4) {
            ASSERT_EQ(geometric_of(kind.code, xy, ep, u2, 3, 3, &kg2, msg), 1) << msg;
            check_common(kg, kg2, nn, 3, 3);
        }
        EXPECT_NEAR(quadratic_form(kg, q), V * 2 * s, 1e-11 * std::fabs(V * 2 * s));
    }
}
