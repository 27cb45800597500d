#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "elements/element.h"
#include "tests/elements/element_fixture.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

// Natural coordinates of the local nodes 1 to 8.
const double na[8] = {1, 1, -1, -1, 1, -1, 0, 0};
const double nb[8] = {1, -1, 1, -1, 0, 0, 1, -1};

// Local node k placed at (x(ak, bk), y(ak, bk)).
template <typename F>
std::vector<double> place(F f)
{
    std::vector<double> p;
    for (int k = 0; k < 8; ++k) {
        const auto xy = f(na[k], nb[k]);
        p.push_back(xy.first);
        p.push_back(xy.second);
    }
    return p;
}

void expect_close(double actual, double expected)
{
    EXPECT_NEAR(actual, expected, 1e-12 * (std::fabs(expected) + 1.0));
}

constexpr double c27 = 1.0 / 27.0;

struct diagonal_case {
    const char* name;
    std::vector<double> points;
    double diagonal[16];
};

// t = 1, E = 100, nu = 0.25 throughout.
TEST(Quad8Plane, DiagonalsOfSquareMirroredAndStretchedElements)
{
    const double corner = 2288 * c27, normal = 128, tangent = 5696 * c27;
    const diagonal_case rows[] = {
        {"unit square, det = 1",
         place([](double a, double b) { return std::make_pair(a, b); }),
         {corner, corner, corner, corner, corner, corner, corner, corner, normal, tangent, normal, tangent, tangent,
          normal, tangent, normal}},
        // Mirrored across x = y: det = -1, numbered in the other sense; the
        // same positive stiffness, with the mid-side nodes 5, 6 now on
        // horizontal edges, 7, 8 on vertical ones.
        {"mirrored square, det = -1",
         place([](double a, double b) { return std::make_pair(b, a); }),
         {corner, corner, corner, corner, corner, corner, corner, corner, tangent, normal, tangent, normal, normal,
          tangent, normal, tangent}},
        {"stretched and shifted, det = 2",
         place([](double a, double b) { return std::make_pair(2 * a + 5, b - 1); }),
         {2080 * c27, 3640 * c27, 2080 * c27, 3640 * c27, 2080 * c27, 3640 * c27, 2080 * c27, 3640 * c27, 512.0 / 3,
          10528 * c27, 512.0 / 3, 10528 * c27, 3712 * c27, 448.0 / 3, 3712 * c27, 448.0 / 3}},
    };
    for (const diagonal_case& c : rows) {
        SCOPED_TRACE(c.name);
        const element_run run = run_element(elem_quad8_plane, c.points, plain_law({1, 100, 0.25}), 2);
        ASSERT_EQ(run.result, 1);
        EXPECT_EQ(run.ndof, 2);
        EXPECT_EQ(run.nnode, 8);
        for (int i = 0; i < 16; ++i) {
            SCOPED_TRACE("DOF " + std::to_string(i));
            expect_close(run.k(i, i), c.diagonal[i]);
        }
        // The full matrix is written, lower triangle included, and is symmetric.
        for (int r = 0; r < 16; ++r)
            for (int s = 0; s < 16; ++s) expect_close(run.k(r, s), run.k(s, r));
        for (std::size_t i = 0; i < 256; ++i) EXPECT_NE(run.ke[i], sentinel) << i;
        for (std::size_t i = 256; i < run.ke.size(); ++i) EXPECT_EQ(run.ke[i], sentinel) << i;
        EXPECT_TRUE(all_sentinel(run.fe));
    }
}

TEST(Quad8Plane, FirstRowOfTheUnitSquare)
{
    const element_run run =
        run_element(elem_quad8_plane, place([](double a, double b) { return std::make_pair(a, b); }), plain_law({1, 100, 0.25}), 2);
    ASSERT_EQ(run.result, 1);
    const double row0[16] = {2288 * c27,  850 * c27,   880 * c27,  -10.0 / 9,  1100 * c27, 10.0 / 9,
                             1012 * c27,  350 * c27,   -256.0 / 9, -280 * c27, -224.0 / 9, -200 * c27,
                             -2488 * c27, -520 * c27, -1352 * c27, -200 * c27};
    for (int s = 0; s < 16; ++s) {
        SCOPED_TRACE("column " + std::to_string(s));
        expect_close(run.k(0, s), row0[s]);
    }
}

// Exactly the elements the integration cannot handle are refused, before
// anything is written, and silently.
TEST(Quad8Plane, ElementsThatCannotBeIntegratedYieldNothing)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto square = place([](double a, double b) { return std::make_pair(a, b); });
    std::vector<double> with_nan = square;
    with_nan[4] = nan;  // x of corner 3
    // Mid-side node 5 pulled across the element to (-1.2, 0.3): the
    // determinant is about -0.1 at the three points with a = -s and positive
    // at the other six.
    std::vector<double> folded = square;
    folded[8] = -1.2;
    folded[9] = 0.3;
    std::vector<double> folded_mirrored = folded;
    for (std::size_t k = 0; k < 16; k += 2) std::swap(folded_mirrored[k], folded_mirrored[k + 1]);
    struct row {
        const char* name;
        std::vector<double> points, params;
    };
    const row rows[] = {
        {"all nodes coincide", place([](double, double) { return std::make_pair(2.0, 3.0); }), {1, 100, 0.25}},
        {"all nodes on one line", place([](double a, double b) { return std::make_pair(a + 2 * b, 0.0); }), {1, 100, 0.25}},
        {"coordinate not a number", with_nan, {1, 100, 0.25}},
        {"folded: determinants of both signs", folded, {1, 100, 0.25}},
        {"folded and mirrored", folded_mirrored, {1, 100, 0.25}},
        {"nu = 1", square, {1, 100, 1}},
        {"nu = -1", square, {1, 100, -1}},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        const element_run run = run_element(elem_quad8_plane, c.points, plain_law(c.params), 2);
        expect_no_element(run, 2, 8);
        EXPECT_TRUE(hooks::traces().empty());
    }
}

// A distorted element with curved edges: symmetric, and the two translations
// and the in-plane rotation cost no energy.
TEST(Quad8Plane, DistortedElementIsSymmetricWithRigidBodyModes)
{
    const std::vector<double> p = {1.2, 1.1,  0.9,  -1.0, -1.1, 0.8,  -0.9, -1.2,
                                   1.1, 0.05, -1.0, -0.1, 0.1,  0.95, 0.05, -1.15};
    const element_run run = run_element(elem_quad8_plane, p, plain_law({0.8, 70.0, 0.3}), 2);
    ASSERT_EQ(run.result, 1);
    double scale = 0;
    for (int i = 0; i < 16; ++i) scale = std::fmax(scale, std::fabs(run.k(i, i)));
    for (int r = 0; r < 16; ++r) {
        EXPECT_GT(run.k(r, r), 0.0) << r;
        for (int s = r + 1; s < 16; ++s) EXPECT_NEAR(run.k(r, s), run.k(s, r), 1e-13 * scale) << r << "," << s;
    }
    for (const auto& u : plane_rigid_modes(p)) EXPECT_LT(max_abs(times(run, u)), 1e-12 * scale);
}

// The distorted element numbered in the other sense (local node k placed
// where the natural point (b_k, a_k) of the first numbering lies, so every
// determinant is negative) is the same element: its stiffness is that of the
// first numbering with rows and columns renumbered, positive on the diagonal.
TEST(Quad8Plane, NumberedInTheOtherSenseIsTheSameElement)
{
    const std::vector<double> p = {1.2, 1.1,  0.9,  -1.0, -1.1, 0.8,  -0.9, -1.2,
                                   1.1, 0.05, -1.0, -0.1, 0.1,  0.95, 0.05, -1.15};
    const int from[8] = {0, 2, 1, 3, 6, 7, 4, 5};  // local node k of the other sense is node from[k]
    std::vector<double> q;
    for (int k = 0; k < 8; ++k) {
        q.push_back(p[static_cast<std::size_t>(2 * from[k])]);
        q.push_back(p[static_cast<std::size_t>(2 * from[k] + 1)]);
    }
    const element_run one = run_element(elem_quad8_plane, p, plain_law({0.8, 70.0, 0.3}), 2);
    const element_run other = run_element(elem_quad8_plane, q, plain_law({0.8, 70.0, 0.3}), 2);
    ASSERT_EQ(one.result, 1);
    ASSERT_EQ(other.result, 1);
    double scale = 0;
    for (int i = 0; i < 16; ++i) scale = std::fmax(scale, std::fabs(one.k(i, i)));
    for (int r = 0; r < 16; ++r) {
        EXPECT_GT(other.k(r, r), 0.0) << r;
        for (int s = 0; s < 16; ++s) {
            const int rr = 2 * from[r / 2] + r % 2, ss = 2 * from[s / 2] + s % 2;
            EXPECT_NEAR(other.k(r, s), one.k(rr, ss), 1e-13 * scale) << r << "," << s;
        }
    }
}

// Through the module: derived from the model dimensions (2, 2, 8, 3), and
// named in et beside a bar in the same eight-node model.
TEST(Quad8Plane, DerivedAndNamedThroughTheDispatch)
{
    hooks::reset();
    matrix xy = matrix::zeros(9, 2);
    for (int k = 0; k < 8; ++k) {
        xy(static_cast<std::size_t>(k), 0) = na[k];
        xy(static_cast<std::size_t>(k), 1) = nb[k];
    }
    xy(8, 0) = 3;  // node 9 at (3, 1), a bar from node 1
    xy(8, 1) = 1;
    const matrix kr = matrix::zeros(9, 2), bk = matrix::zeros(9, 2);

    const call_result derived = run_mekolit(
        {xy, matrix(1, 8, {1, 2, 3, 4, 5, 6, 7, 8}), matrix(1, 3, {1, 100, 0.25}), kr, bk});
    ASSERT_FALSE(derived.failed) << derived.message;
    EXPECT_EQ(derived.status, 1.0);
    expect_close(derived.band(0, 0), 2288 * c27);
    expect_close(derived.band(8, 0), 128);
    expect_close(derived.band(0, 15), -200 * c27);

    const matrix km(2, 8, {1, 2, 3, 4, 5, 6, 7, 8, 1, 9, 0, 0, 0, 0, 0, 0});
    const matrix ep(2, 3, {1, 100, 0.25, 4, 0, 0});
    const matrix et(2, 5, {1416, 8, 0, 0, 0, 10, 2, 0, 0, 0});
    const matrix z = matrix::zeros(9, 2);
    const call_result mixed = run_mekolit({xy, km, ep, kr, bk, z, z, z, et});
    ASSERT_FALSE(mixed.failed) << mixed.message;
    EXPECT_EQ(mixed.status, 1.0);
    // bar 1-9 along x, EA/L = 4/2: u of node 1 (DOF 0) gains 2, u of node 9 (DOF 16) is 2
    expect_close(mixed.band(0, 0), 2288 * c27 + 2);
    expect_close(mixed.band(16, 0), 2);
    expect_close(mixed.band(0, 16), -2);
    for (std::size_t r = 1; r < 16; ++r)
        for (std::size_t o = 0; r + o < 16 && o < derived.band.n; ++o)
            EXPECT_DOUBLE_EQ(mixed.band(r, o), derived.band(r, o)) << r << "," << o;
}

}  // namespace
