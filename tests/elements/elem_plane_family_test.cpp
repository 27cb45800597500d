// The plane element family at the element: every isoparametric routine
// with thermal strain in every state (the constant-strain triangle and
// eight-node quadrilateral too) on one distorted element with curved sides where it has
// mid-side nodes: symmetric, free of stiffness against its rigid motions,
// the same element in the other sense, a self-balanced thermal load in the
// plane, the scalar source summing to s times the area; the reports of an
// unknown state and of a node at r < 0.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "elements/element.h"
#include "elements/plane_law.h"
#include "tests/elements/element_fixture.h"

namespace {

// A distorted element of nnode nodes, x >= 0.5 (so also axisymmetric):
// the corners of a skewed quadrilateral or triangle, mid-side nodes pushed
// off the chords.
std::vector<double> distorted(int nnode)
{
    switch (nnode) {
    case 3: return {0.6, 0.1, 2.1, 0.3, 1.0, 1.4};
    case 4: return {2.2, 1.3, 2.0, 0.1, 0.7, 1.1, 0.5, 0.2};
    case 6: return {0.6, 0.1, 2.1, 0.3, 1.0, 1.4, 1.35, 0.1, 1.6, 0.95, 0.75, 0.8};
    default:
        return {2.2, 1.3, 2.0, 0.1, 0.7, 1.1, 0.5, 0.2, 2.2, 0.7, 0.55, 0.62, 1.45, 1.3, 1.25, 0.05};
    }
}

// The same element numbered in the other sense: the local position each
// node moves to, and back.
std::vector<int> other_sense(int nnode)
{
    switch (nnode) {
    case 3: return {0, 2, 1};
    case 4: return {2, 3, 0, 1};
    case 6: return {0, 2, 1, 5, 4, 3};
    default: return {2, 3, 0, 1, 5, 4, 6, 7};
    }
}

struct family_case {
    const char* name;
    element_routine routine;
    int nnode, ndof;
    std::vector<double> params;
};

const family_case cases[] = {
    {"six-node plane triangle, plane stress", elem_tri6_plane_thermal, 6, 2, {0.8, 70, 0.3, 0, 1e-3, 20}},
    {"six-node plane triangle, plane strain", elem_tri6_plane_thermal, 6, 2, {0.8, 70, 0.3, 1, 1e-3, 20}},
    {"six-node plane triangle, axisymmetric", elem_tri6_plane_thermal, 6, 2, {0.8, 70, 0.3, 2, 1e-3, 20}},
    {"four-node quadrilateral, plane stress", elem_quad4_plane_thermal, 4, 2, {0.8, 70, 0.3, 0, 1e-3, 20}},
    {"four-node quadrilateral, plane strain", elem_quad4_plane_thermal, 4, 2, {0.8, 70, 0.3, 1, 1e-3, 20}},
    {"four-node quadrilateral, axisymmetric", elem_quad4_plane_thermal, 4, 2, {0.8, 70, 0.3, 2, 1e-3, 20}},
    {"constant-strain triangle, plane stress heated", elem_tri3_plane_thermal, 3, 2, {0.8, 70, 0.3, 0, 1e-3, 20}},
    {"constant-strain triangle, plane strain", elem_tri3_plane_thermal, 3, 2, {0.8, 70, 0.3, 1, 1e-3, 20}},
    {"constant-strain triangle, axisymmetric", elem_tri3_plane_thermal, 3, 2, {0.8, 70, 0.3, 2, 1e-3, 20}},
    {"eight-node quadrilateral, plane stress heated", elem_quad8_plane_thermal, 8, 2, {0.8, 70, 0.3, 0, 1e-3, 20}},
    {"eight-node quadrilateral, plane strain", elem_quad8_plane_thermal, 8, 2, {0.8, 70, 0.3, 1, 1e-3, 20}},
    {"eight-node quadrilateral, axisymmetric", elem_quad8_plane_thermal, 8, 2, {0.8, 70, 0.3, 2, 1e-3, 20}},
    {"three-node scalar triangle", elem_tri3_scalar, 3, 1, {2.5, 1.5}},
    {"four-node scalar quadrilateral", elem_quad4_scalar, 4, 1, {2.5, 1.5}},
    {"six-node scalar triangle, curved", elem_tri6_field, 6, 1, {2.5, 1.5}},
    {"eight-node scalar quadrilateral", elem_quad8_scalar, 8, 1, {2.5, 1.5}},
};

// The area of the element: Green's theorem along its straight or parabolic
// edges (Simpson is exact for the cubic x*y' - y*x').
double area(int nnode, const std::vector<double>& p)
{
    const int tri3[3][3] = {{0, -1, 1}, {1, -1, 2}, {2, -1, 0}};
    const int quad4[4][3] = {{0, -1, 1}, {1, -1, 3}, {3, -1, 2}, {2, -1, 0}};
    const int tri6[3][3] = {{0, 3, 1}, {1, 4, 2}, {2, 5, 0}};
    const int quad8[4][3] = {{0, 4, 1}, {1, 7, 3}, {3, 5, 2}, {2, 6, 0}};
    const int(*edges)[3] = nnode == 3 ? tri3 : nnode == 4 ? quad4 : nnode == 6 ? tri6 : quad8;
    const int count = nnode == 3 || nnode == 6 ? 3 : 4;
    double twice = 0;
    for (int c = 0; c < count; ++c) {
        double A[2], M[2], B[2];
        for (int d = 0; d < 2; ++d) {
            A[d] = p[2 * edges[c][0] + d];
            B[d] = p[2 * edges[c][2] + d];
            M[d] = edges[c][1] < 0 ? (A[d] + B[d]) / 2 : p[2 * edges[c][1] + d];
        }
        auto f = [&](double t) {
            double at[2], slope[2];
            for (int d = 0; d < 2; ++d) {
                at[d] = A[d] * (1 - t) * (1 - 2 * t) + 4 * M[d] * t * (1 - t) + B[d] * t * (2 * t - 1);
                slope[d] = A[d] * (4 * t - 3) + M[d] * (4 - 8 * t) + B[d] * (4 * t - 1);
            }
            return at[0] * slope[1] - at[1] * slope[0];
        };
        twice += (f(0) + 4 * f(0.5) + f(1)) / 6;
    }
    return std::fabs(twice) / 2;
}

TEST(PlaneFamily, SymmetricRigidBothSensesBalancedLoads)
{
    for (const family_case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<double> p = distorted(c.nnode);
        const element_run run = run_element(c.routine, p, c.params, c.ndof);
        ASSERT_EQ(run.result, 1);
        ASSERT_EQ(run.nnode, c.nnode);
        ASSERT_EQ(run.ndof, c.ndof);
        const int m = run.m;
        double scale = 0;
        for (int i = 0; i < m; ++i) scale = std::fmax(scale, std::fabs(run.k(i, i)));
        for (int r = 0; r < m; ++r) EXPECT_GT(run.k(r, r), 0.0) << r;
        const bool axisymmetric = c.ndof == 2 && c.params[3] == 2;
        const bool both = c.routine != elem_tri3_plane_thermal || c.params[3] != 0;
        if (both) {
            for (int r = 0; r < m; ++r)
                for (int s = 0; s < m; ++s) EXPECT_NEAR(run.k(r, s), run.k(s, r), 1e-13 * scale);
        }

        // rigid motions: u, v, rotation in the plane; along the axis only in
        // axisymmetry; the constant field for scalars
        std::vector<std::vector<double>> modes;
        if (c.ndof == 1)
            modes.push_back(std::vector<double>(static_cast<std::size_t>(m), 1.0));
        else if (axisymmetric)
            modes.push_back(plane_rigid_modes(p)[1]);
        else
            modes = plane_rigid_modes(p);
        for (const auto& u : modes) EXPECT_LT(max_abs(times(run, u)), 1e-12 * scale);
        if (axisymmetric) {
            EXPECT_GT(max_abs(times(run, plane_rigid_modes(p)[0])), 1e-3 * scale);
        }

        // the other sense: the same matrix and vector, entry by entry
        const std::vector<int> to = other_sense(c.nnode);
        std::vector<double> q(p.size());
        for (int k = 0; k < c.nnode; ++k) {
            q[2 * to[k]] = p[2 * k];
            q[2 * to[k] + 1] = p[2 * k + 1];
        }
        const element_run flipped = run_element(c.routine, q, c.params, c.ndof);
        ASSERT_EQ(flipped.result, 1);
        auto dof = [&](int i) { return to[i / c.ndof] * c.ndof + i % c.ndof; };
        for (int r = 0; r < m; ++r) {
            EXPECT_NEAR(flipped.fe[dof(r)], run.fe[r], 1e-12 * (1 + max_abs(run.fe)));
            for (int s = 0; s < m; ++s) EXPECT_NEAR(flipped.sym(dof(r), dof(s)), run.sym(r, s), 1e-12 * scale);
        }

        // element vector: the thermal load balances in the plane (force and
        // moment); in axisymmetry along the axis; the source totals s*A
        const std::vector<double> fe(run.fe.begin(), run.fe.begin() + m);
        if (c.ndof == 1) {
            double sum = 0;
            for (double f : fe) sum += f;
            EXPECT_NEAR(sum, c.params[1] * area(c.nnode, p), 1e-12);
        } else {
            double fx = 0, fy = 0, mz = 0;
            for (int k = 0; k < c.nnode; ++k) {
                fx += fe[2 * k];
                fy += fe[2 * k + 1];
                mz += p[2 * k] * fe[2 * k + 1] - p[2 * k + 1] * fe[2 * k];
            }
            EXPECT_GT(max_abs(fe), 1e-6);
            EXPECT_NEAR(fy, 0.0, 1e-12);
            if (!axisymmetric) {
                EXPECT_NEAR(fx, 0.0, 1e-12);
                EXPECT_NEAR(mz, 0.0, 1e-12);
            }
        }
    }
}

TEST(PlaneFamily, ThreeParametersAndPlaneStressWrittenOutAgreeToTheBit)
{
    // a thermal strain of zero and the state 0 give the element of the
    // plane-stress code itself, whose padding (the fixture's markers, the
    // thermal code's own values) is never read
    for (const family_case& c : cases) {
        if (c.ndof != 2 || c.params[3] != 0) continue;
        SCOPED_TRACE(c.name);
        const element_routine base = c.nnode == 3   ? elem_tri3_plane
                                     : c.nnode == 4 ? elem_quad4_plane
                                     : c.nnode == 6 ? elem_tri6_plane
                                                    : elem_quad8_plane;
        const std::vector<double> p = distorted(c.nnode);
        std::vector<double> plain = c.params;
        plain[4] = 0;
        const element_run six = run_element(c.routine, p, plain, 2);
        const element_run exact = run_element(base, p, {plain[0], plain[1], plain[2]}, 2);
        for (const std::vector<double>& params : {std::vector<double>{plain[0], plain[1], plain[2]}, c.params}) {
            const element_run three = run_element(base, p, params, 2);
            ASSERT_EQ(three.result, 1);
            const int m = six.m;
            for (int i = 0; i < m * m; ++i) {
                const int r = i / m, col = i % m;
                if (c.routine == elem_tri3_plane_thermal && col < r) continue;  // the upper triangle alone
                EXPECT_EQ(std::memcmp(&six.ke[i], &three.ke[i], 8), 0) << i;
            }
            EXPECT_TRUE(same_bits(three.fe, exact.fe)) << "no thermal load from padding";
        }
    }
}

TEST(PlaneFamily, UnknownStateAndNegativeRadiusAreReported)
{
    struct row {
        const char* name;
        element_routine routine;
        int nnode;
        std::vector<double> points, params;
        const char* report;
    } rows[] = {
        {"state 3", elem_quad4_plane_state, 4, distorted(4), {1, 70, 0.3, 3}, "Zustand 3"},
        {"state 0.5", elem_tri3_plane_state, 3, distorted(3), {1, 70, 0.3, 0.5}, "Zustand 0.5"},
        {"state not a number", elem_quad8_plane_state, 8, distorted(8), {1, 70, 0.3, NAN}, "Zustand nan"},
        {"axisymmetric at x < 0", elem_tri6_plane_state, 6, {-0.6, 0.1, 2.1, 0.3, 1.0, 1.4, 0.75, 0.2, 1.55, 0.85, 0.2, 0.75},
         {1, 70, 0.3, 2}, "Knoten 1 liegt rotationssymmetrisch bei x = r < 0"},
        {"plane strain, nu = 0.5", elem_tri6_plane_state, 6, distorted(6), {1, 70, 0.5, 1}, ""},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        elem_msg[0] = '\0';
        const element_run run = run_element(r.routine, r.points, r.params, 2);
        expect_no_element(run, 2, r.nnode);
        if (r.report[0] != '\0')
            EXPECT_NE(std::strstr(elem_msg, r.report), nullptr) << elem_msg;
        else
            EXPECT_EQ(elem_msg[0], '\0') << elem_msg;
    }
}

TEST(PlaneLaw, PlaneStrainIsPlaneStressWithSubstitutedConstants)
{
    const double E = 210, nu = 0.3;
    plane_law strain, stress;
    const double p1[4] = {1, E, nu, 1}, p0[4] = {1, E / (1 - nu * nu), nu / (1 - nu), 0};
    ASSERT_EQ(plane_law_of(p1, 4, &strain), 1);
    ASSERT_EQ(plane_law_of(p0, 4, &stress), 1);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j) EXPECT_NEAR(strain.D[i][j], stress.D[i][j], 1e-12 * E);
    // heated and held: sx = sy = sz = -E*alpha*dT/(1 - 2 nu)
    const double p6[6] = {1, E, nu, 1, 1e-5, 30};
    ASSERT_EQ(plane_law_of(p6, 6, &strain), 1);
    const double eps[3] = {0, 0, 0};
    double s[4];
    plane_law_stress(strain, eps, s);
    const double held = -E * 3e-4 / (1 - 2 * nu);
    EXPECT_NEAR(s[0], held, 1e-12);
    EXPECT_NEAR(s[1], held, 1e-12);
    EXPECT_EQ(s[2], 0.0);
    EXPECT_NEAR(s[3], held, 1e-12);
}

}  // namespace
