#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "elements/element.h"
#include "tests/elements/element_fixture.h"
#include "tests/elements/element_message.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

const int upper_indices[21] = {0, 1, 2, 3, 4, 5, 7, 8, 9, 10, 11, 14, 15, 16, 17, 21, 22, 23, 28, 29, 35};
// Corners (0,0), (1,0), (0,1): the Laplace matrix of the quadratic triangle, by index.
const double unit_entries[21] = {1,       1.0 / 6, 1.0 / 6, -2.0 / 3, 0,        -2.0 / 3, 0.5,
                                 0,       -2.0 / 3, 0,      0,        0.5,      0,        0,
                                 -2.0 / 3, 8.0 / 3, -4.0 / 3, 0,      8.0 / 3,  -4.0 / 3, 8.0 / 3};

// Corners as given, mid-side nodes at the edge midpoints.
std::vector<double> p2_triangle(double x1, double y1, double x2, double y2, double x3, double y3)
{
    return {x1, y1, x2, y2, x3, y3, (x1 + x2) / 2, (y1 + y2) / 2, (x2 + x3) / 2, (y2 + y3) / 2, (x3 + x1) / 2, (y3 + y1) / 2};
}

void expect_unit_triangle(const element_run& run, double sign)
{
    ASSERT_EQ(run.result, 1);
    EXPECT_EQ(run.ndof, 1);
    EXPECT_EQ(run.nnode, 6);
    for (int i = 0; i < 21; ++i) {
        SCOPED_TRACE("index " + std::to_string(upper_indices[i]));
        EXPECT_DOUBLE_EQ(run.ke[static_cast<std::size_t>(upper_indices[i])], sign * unit_entries[i]);
    }
    for (int i = 0; i < 3; ++i) EXPECT_EQ(run.fe[static_cast<std::size_t>(i)], 0.0);
    for (int i = 3; i < 6; ++i) EXPECT_DOUBLE_EQ(run.fe[static_cast<std::size_t>(i)], sign * -1.0 / 6);
}

TEST(Tri6Scalar, UnitTriangleEntriesAndVector)
{
    hooks::reset();
    const element_run run = run_element(elem_tri6_scalar, p2_triangle(0, 0, 1, 0, 0, 1), {}, 1);
    expect_unit_triangle(run, 1.0);
    // exactly the upper triangle and the six vector entries are written
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < r; ++c) EXPECT_EQ(run.k(r, c), sentinel) << r << "," << c;
    for (std::size_t i = 36; i < run.ke.size(); ++i) EXPECT_EQ(run.ke[i], sentinel) << i;
    for (std::size_t i = 6; i < run.fe.size(); ++i) EXPECT_EQ(run.fe[i], sentinel) << i;
    EXPECT_TRUE(hooks::traces().empty());
}

TEST(Tri6Scalar, ClockwiseTriangleIsTheSameElement)
{
    // (0,0), (0,1), (1,0): det = -1, the mirror image of the unit triangle,
    // whose entries it shares index by index.
    expect_unit_triangle(run_element(elem_tri6_scalar, p2_triangle(0, 0, 0, 1, 1, 0), {}, 1), 1.0);

    // A general triangle listed clockwise (corners 2 and 3 and with them
    // the mid-side nodes 4 and 6 swapped): the matrix and vector of the
    // counter-clockwise listing, renumbered.
    const std::vector<double> ccw = p2_triangle(0.2, -0.4, 2.3, 0.1, 0.7, 1.9);
    const int from[6] = {0, 2, 1, 5, 4, 3};  // local node k of the clockwise listing is node from[k]
    std::vector<double> cw;
    for (int k = 0; k < 6; ++k) {
        cw.push_back(ccw[static_cast<std::size_t>(2 * from[k])]);
        cw.push_back(ccw[static_cast<std::size_t>(2 * from[k] + 1)]);
    }
    const element_run a = run_element(elem_tri6_scalar, ccw, {}, 1);
    const element_run b = run_element(elem_tri6_scalar, cw, {}, 1);
    ASSERT_EQ(a.result, 1);
    ASSERT_EQ(b.result, 1);
    for (int r = 0; r < 6; ++r) {
        for (int c = 0; c < 6; ++c) EXPECT_NEAR(b.sym(r, c), a.sym(from[r], from[c]), 1e-14) << r << "," << c;
        EXPECT_EQ(b.fe[static_cast<std::size_t>(r)], a.fe[static_cast<std::size_t>(from[r])]) << r;
    }
}

TEST(Tri6Scalar, MidSideNodesHaveNoEffect)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Mid-side nodes far off the edges, or with coordinates that are not numbers.
    expect_unit_triangle(run_element(elem_tri6_scalar, {0, 0, 1, 0, 0, 1, 7, -3, 40, 2, -5, 9}, {}, 1), 1.0);
    expect_unit_triangle(run_element(elem_tri6_scalar, {0, 0, 1, 0, 0, 1, nan, nan, nan, nan, nan, nan}, {}, 1), 1.0);

    // Node numbers of positions 4 to 6 are not read: here they lie outside the
    // coordinate array altogether (the sanitized build would notice a read).
    const double xy[6] = {0, 0, 1, 0, 0, 1};
    const int32_t km[6] = {1, 2, 3, 1000000, -5, 0};
    double ke[36] = {}, fe[6] = {};
    int32_t ndof = 1, nnode = 6;
    ASSERT_EQ(elem_tri6_scalar(1, xy, km, nullptr, 6, 2, &ndof, &nnode, 0, ke, fe, elem_msg), 1);  // no ep at all
    EXPECT_DOUBLE_EQ(ke[21], 8.0 / 3);
    EXPECT_DOUBLE_EQ(fe[3], -1.0 / 6);
}

TEST(Tri6Scalar, DegenerateElementWritesNothingAndSaysNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct row {
        const char* name;
        std::vector<double> points;
    };
    const row rows[] = {
        {"collinear corners", p2_triangle(0, 0, 1, 1, 2, 2)},
        {"coincident corners", p2_triangle(1, 1, 1, 1, 0, 3)},
        {"twice the area just below 1e-8", p2_triangle(0, 0, 1, 0, 0, 0.9e-8)},
        {"corner not a number", p2_triangle(0, 0, nan, 0, 0, 1)},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        const element_run run = run_element(elem_tri6_scalar, c.points, {}, 1);
        expect_no_element(run, 1, 6);
        EXPECT_TRUE(hooks::traces().empty());
    }
    // twice the area exactly 1e-8 is still an element
    EXPECT_EQ(run_element(elem_tri6_scalar, p2_triangle(0, 0, 1, 0, 0, 1e-8), {}, 1).result, 1);
}

// On a general triangle the matrix is the Dirichlet energy: a constant field
// costs nothing, a linear field u = g.x costs |g|^2 times the area, and the
// vector sums to minus the area.
TEST(Tri6Scalar, EnergyOfConstantAndLinearFields)
{
    const double x1 = 0.2, y1 = -0.4, x2 = 2.3, y2 = 0.1, x3 = 0.7, y3 = 1.9;
    const std::vector<double> p = p2_triangle(x1, y1, x2, y2, x3, y3);
    const element_run run = run_element(elem_tri6_scalar, p, {}, 1);
    ASSERT_EQ(run.result, 1);
    const double area = ((x2 - x1) * (y3 - y1) - (y2 - y1) * (x3 - x1)) / 2;

    EXPECT_LT(max_abs(times(run, std::vector<double>(6, 1.0))), 1e-13);
    const double gx = 0.6, gy = -1.3;
    std::vector<double> u(6);
    for (int k = 0; k < 6; ++k) u[static_cast<std::size_t>(k)] = gx * p[static_cast<std::size_t>(2 * k)] + gy * p[static_cast<std::size_t>(2 * k + 1)];
    const std::vector<double> f = times(run, u);
    double energy = 0, total = 0;
    for (int k = 0; k < 6; ++k) {
        energy += u[static_cast<std::size_t>(k)] * f[static_cast<std::size_t>(k)];
        total += run.fe[static_cast<std::size_t>(k)];
    }
    EXPECT_NEAR(energy, (gx * gx + gy * gy) * area, 1e-12);
    EXPECT_NEAR(total, -area, 1e-15);
}

// Through the module: derived from (2, 1, 6, 0) with an empty ep, and named in et.
TEST(Tri6Scalar, DerivedAndNamedThroughTheDispatch)
{
    hooks::reset();
    const matrix xy(6, 2, {0, 0, 1, 0, 0, 1, 0.5, 0, 0.5, 0.5, 0, 0.5});
    const matrix km(1, 6, {1, 2, 3, 4, 5, 6});
    const matrix z = matrix::zeros(6, 1);
    for (const bool named : {false, true}) {
        SCOPED_TRACE(named ? "named in et" : "derived");
        std::vector<matrix> in = {xy, km, matrix::zeros(1, 0), z, z};
        if (named) in.insert(in.end(), {z, z, z, matrix(1, 5, {2036, 6, 0, 0, 0})});
        const call_result r = run_mekolit(in);
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_EQ(r.status, 1.0);
        ASSERT_EQ(r.band.m, 6u);
        ASSERT_EQ(r.band.n, 6u);
        for (int i = 0; i < 21; ++i) {
            const int row = upper_indices[i] / 6, col = upper_indices[i] % 6;
            EXPECT_DOUBLE_EQ(r.band(static_cast<std::size_t>(row), static_cast<std::size_t>(col - row)), unit_entries[i]);
        }
        for (std::size_t k = 0; k < 6; ++k) EXPECT_DOUBLE_EQ(r.load(k, 0), k < 3 ? 0.0 : -1.0 / 6);
    }
}

}  // namespace
