#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "elements/element.h"
#include "tests/elements/element_fixture.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

const int upper_indices[21] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 14, 15, 16, 17, 21, 22, 23, 28, 29, 35};

TEST(Tri3Plane, UnitTriangleEntriesByIndex)
{
    hooks::reset();
    // t = E = 1, nu = 0: A = 0.5, f = 0.5, g = 0.5.
    const element_run run = run_element(elem_tri3_plane, {0, 0, 1, 0, 0, 1}, plain_law({1, 1, 0}), 2);
    ASSERT_EQ(run.result, 1);
    EXPECT_EQ(run.ndof, 2);
    EXPECT_EQ(run.nnode, 3);
    const double expected[21] = {0.75, 0.25, -0.5, -0.25, -0.25, 0,    0.75, 0,   -0.25, -0.25, -0.5,
                                 0.5,  0,    0,    0,     0.25,  0.25, 0,    0.25, 0,     0.5};
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE("index " + std::to_string(upper_indices[i]));
        EXPECT_DOUBLE_EQ(run.ke[static_cast<std::size_t>(upper_indices[i])], expected[i]);
    }
    // Only the upper triangle of the 6 x 6 is written; nothing else at all.
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < r; ++c) EXPECT_EQ(run.k(r, c), sentinel) << r << "," << c;
    for (std::size_t i = 36; i < run.ke.size(); ++i) EXPECT_EQ(run.ke[i], sentinel) << i;
    EXPECT_TRUE(all_sentinel(run.fe));
    EXPECT_TRUE(hooks::traces().empty());
}

TEST(Tri3Plane, ScaledTriangleAndItsClockwiseTwinAgree)
{
    // (0,0), (2,0), (0,1); t = 0.5, E = 200, nu = 0.25.
    const element_run ccw = run_element(elem_tri3_plane, {0, 0, 2, 0, 0, 1}, plain_law({0.5, 200, 0.25}), 2);
    ASSERT_EQ(ccw.result, 1);
    EXPECT_DOUBLE_EQ(ccw.k(0, 0), 200.0 / 3.0);
    EXPECT_DOUBLE_EQ(ccw.k(0, 1), 100.0 / 3.0);
    EXPECT_DOUBLE_EQ(ccw.k(1, 1), 350.0 / 3.0);
    EXPECT_DOUBLE_EQ(ccw.k(5, 5), 320.0 / 3.0);

    // The same points listed clockwise: local nodes 2 and 3 swap places, the
    // stiffness between the same points stays, with no change of sign.
    const element_run cw = run_element(elem_tri3_plane, {0, 0, 0, 1, 2, 0}, plain_law({0.5, 200, 0.25}), 2);
    ASSERT_EQ(cw.result, 1);
    const int node_of[3] = {0, 2, 1};  // local node in ccw -> local node in cw
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) {
            const int rr = 2 * node_of[r / 2] + r % 2, cc = 2 * node_of[c / 2] + c % 2;
            EXPECT_NEAR(cw.sym(rr, cc), ccw.sym(r, c), 1e-12) << r << "," << c;
        }
    }
}

TEST(Tri3Plane, PoissonRatioAboveOneNegatesTheFactor)
{
    // nu = 2: Dn = 0.5*(1 - 4)*4 = -6, f = -1/6, g = -0.5: entry 0 = -1/6*(1 - 0.5).
    const element_run run = run_element(elem_tri3_plane, {0, 0, 1, 0, 0, 1}, plain_law({1, 1, 2}), 2);
    ASSERT_EQ(run.result, 1);
    EXPECT_DOUBLE_EQ(run.ke[0], -1.0 / 12.0);
}

TEST(Tri3Plane, DegenerateElementWritesNothingAndSaysNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct row {
        const char* name;
        std::vector<double> points, params;
    };
    const row rows[] = {
        {"collinear", {0, 0, 1, 1, 3, 3}, {1, 1, 0.3}},
        {"two nodes coincide", {0, 0, 1, 0, 1, 0}, {1, 1, 0.3}},
        {"tiny area", {0, 0, 1, 0, 0, 1e-9}, {1, 1, 0}},
        {"nu = 1", {0, 0, 1, 0, 0, 1}, {1, 1, 1}},
        {"nu = -1", {0, 0, 1, 0, 0, 1}, {1, 1, -1}},
        {"coordinate not a number", {0, 0, nan, 0, 0, 1}, {1, 1, 0.3}},
        {"nu not a number", {0, 0, 1, 0, 0, 1}, {1, 1, nan}},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        const element_run run = run_element(elem_tri3_plane, c.points, plain_law(c.params), 2);
        expect_no_element(run, 2, 3);
        EXPECT_TRUE(hooks::traces().empty());
    }
}

// A general triangle: the closed form equals t*A*Bt*D*B built by hand, the
// matrix has the three rigid-body modes as zero-energy modes and no others.
TEST(Tri3Plane, DistortedTriangleIsTheStrainEnergyMatrix)
{
    const double x[3] = {0.3, 2.1, 0.9}, y[3] = {-0.2, 0.4, 1.7};
    const double t = 0.7, E = 210.0, nu = 0.3;
    const element_run run = run_element(elem_tri3_plane, {x[0], y[0], x[1], y[1], x[2], y[2]}, plain_law({t, E, nu}), 2);
    ASSERT_EQ(run.result, 1);

    // B from the derivatives of the linear shape functions, dN/dx = b/S, dN/dy = a/S.
    const double S = (x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0]);
    double B[3][6] = {};
    for (int k = 0; k < 3; ++k) {
        const int i = (k + 1) % 3, j = (k + 2) % 3;
        const double dx = (y[i] - y[j]) / S, dy = (x[j] - x[i]) / S;
        B[0][2 * k] = dx;
        B[1][2 * k + 1] = dy;
        B[2][2 * k] = dy;
        B[2][2 * k + 1] = dx;
    }
    const double c = E / (1 - nu * nu);
    const double D[3][3] = {{c, c * nu, 0}, {c * nu, c, 0}, {0, 0, c * (1 - nu) / 2}};
    for (int r = 0; r < 6; ++r) {
        for (int s = r; s < 6; ++s) {
            double v = 0;
            for (int p = 0; p < 3; ++p)
                for (int q = 0; q < 3; ++q) v += B[p][r] * D[p][q] * B[q][s];
            v *= t * std::fabs(S) / 2;
            EXPECT_NEAR(run.k(r, s), v, 1e-10 * c) << r << "," << s;
        }
    }

    for (const auto& u : plane_rigid_modes({x[0], y[0], x[1], y[1], x[2], y[2]})) EXPECT_LT(max_abs(times(run, u)), 1e-12 * c);
    // A uniform stretch u = x costs energy: sigma_x = E/(1-nu^2) over the volume t*A.
    const std::vector<double> stretch = {x[0], 0, x[1], 0, x[2], 0};
    const std::vector<double> f = times(run, stretch);
    double energy = 0;
    for (int i = 0; i < 6; ++i) energy += stretch[static_cast<std::size_t>(i)] * f[static_cast<std::size_t>(i)];
    EXPECT_NEAR(energy, c * t * std::fabs(S) / 2, 1e-10 * c);
}

// Entry (r, c) of the symmetric global matrix from the band output.
double global(const call_result& r, std::size_t i, std::size_t j)
{
    if (i > j) std::swap(i, j);
    return j - i < r.band.n ? r.band(i, j - i) : 0.0;
}

// Through the module: a triangle whose type is derived from the model
// dimensions, and the same triangle named in et beside a code-10 bar in a
// three-node model; the bar uses two positions of its km row.
TEST(Tri3Plane, DerivedAndMixedWithBarsThroughTheDispatch)
{
    hooks::reset();
    const matrix xy(4, 2, {0, 0, 1, 0, 0, 1, 2, 0});
    const matrix kr = matrix::zeros(4, 2), bk = matrix::zeros(4, 2);
    const call_result alone = run_mekolit({xy, matrix(1, 3, {1, 2, 3}), matrix(1, 3, {1, 1, 0}), kr, bk});
    ASSERT_FALSE(alone.failed) << alone.message;
    EXPECT_EQ(alone.status, 1.0);

    const matrix km(2, 3, {1, 2, 3, 2, 4, 0});
    const matrix ep(2, 3, {1, 1, 0, 3, 0, 0});
    const matrix sc = matrix::zeros(4, 2), li = matrix::zeros(4, 2), pu = matrix::zeros(4, 2);
    for (const matrix& et : {matrix(2, 5, {1036, 3, 0, 0, 0, 10, 2, 0, 0, 0}), matrix(2, 5, {0, 0, 0, 0, 0, 10, 2, 0, 0, 0})}) {
        SCOPED_TRACE(et(0, 0) == 0 ? "triangle derived" : "triangle named");
        const call_result mixed = run_mekolit({xy, km, ep, kr, bk, sc, li, pu, et});
        ASSERT_FALSE(mixed.failed) << mixed.message;
        EXPECT_EQ(mixed.status, 1.0);
        for (std::size_t i = 0; i < 8; ++i) {
            for (std::size_t j = i; j < 8; ++j) {
                double expected = i < 6 && j < 6 ? global(alone, i, j) : 0.0;
                // bar 2-4 along x with EA/L = 3: u of node 2 is DOF 2, u of node 4 is DOF 6
                if ((i == 2 && j == 2) || (i == 6 && j == 6)) expected += 3;
                if (i == 2 && j == 6) expected -= 3;
                EXPECT_DOUBLE_EQ(global(mixed, i, j), expected) << i << "," << j;
            }
        }
    }
    // the triangle alone reproduces the entries by index of the unit triangle
    EXPECT_DOUBLE_EQ(global(alone, 0, 0), 0.75);
    EXPECT_DOUBLE_EQ(global(alone, 1, 5), -0.5);
    EXPECT_DOUBLE_EQ(global(alone, 2, 5), 0.0);
    EXPECT_DOUBLE_EQ(global(alone, 3, 4), 0.25);
}

}  // namespace
