// Line beams (codes 15, 17, 10015) and the consistent beam mass matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "elements/element.h"
#include "elements/mass_matrices.h"
#include "tests/elements/element_fixture.h"
#include "tests/elements/length_report.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

// Beam element e from x1 to x2.
element_run run_beam(element_routine routine, double x1, double x2, const std::vector<double>& params, int32_t e = 2)
{
    return run_element(routine, {x1, x2}, 1, params, 2, e);
}

mass_run run_beam_mass(double x1, double x2, const std::vector<double>& params, int32_t e = 2)
{
    return run_mass(beam1d_mass_matrix, {x1, x2}, 1, params, 4, e);
}

// Textbook bending stiffness of the Hermite beam: (EI/L^3)*Kpattern.
std::vector<double> bending(double EI, double L)
{
    const double k = EI / (L * L * L);
    return {12 * k,      6 * L * k,     -12 * k,     6 * L * k,      //
            6 * L * k,   4 * L * L * k, -6 * L * k,  2 * L * L * k,  //
            -12 * k,     -6 * L * k,    12 * k,      -6 * L * k,     //
            6 * L * k,   2 * L * L * k, -6 * L * k,  4 * L * L * k};
}

struct beam_case {
    const char* name;
    element_routine routine;
    double x1, x2;
    std::vector<double> params;
    std::vector<double> ke;  // all 16 entries, or none when only the vector is checked
    std::vector<double> fe;  // 4 entries, or none when it writes no vector
};

}  // namespace

TEST(Beam1d, StiffnessAndLoadVectors)
{
    const std::vector<double> k_8_2 = {12, 12, -12, 12, 12, 16, -12, 8, -12, -12, 12, -12, 12, 8, -12, 16};
    const std::vector<beam_case> cases = {
        {"uniform load", elem_beam1d, 0, 2, {8, 1, 1}, k_8_2, {1, 1.0 / 3, 1, -1.0 / 3}},
        // Node 1 at the larger x: phi stays dw/dx, so the end moments of the
        // load and the deflection-slope couplings change sign.
        {"nodes in falling x", elem_beam1d, 2, 0, {8, 1, 1},
         {12, -12, -12, -12, -12, 16, 12, 8, -12, 12, 12, 12, -12, 8, 12, 16}, {1, -1.0 / 3, 1, 1.0 / 3}},
        {"triangular load falling", elem_beam1d, 0, 6, {1, 10, 0}, bending(1, 6), {21, 18, 9, -12}},
        {"triangular load rising", elem_beam1d, 0, 6, {1, 0, 10}, bending(1, 6), {9, 12, 21, -18}},
        // the same load on the element listed from x = 6: 10 at local node 1
        {"triangular load, falling x", elem_beam1d, 6, 0, {1, 10, 0}, {}, {21, -18, 9, 12}},
        {"foundation kb = 210", elem_beam1d_foundation, 0, 2, {8, 1, 1, 210},
         {168, 56, 42, -14, 56, 32, 14, -4, 42, 14, 168, -56, -14, -4, -56, 32}, {1, 1.0 / 3, 1, -1.0 / 3}},
        {"foundation kb = 0 is the plain beam", elem_beam1d_foundation, 0, 2, {8, 1, 1, 0}, k_8_2,
         {1, 1.0 / 3, 1, -1.0 / 3}},
        {"foundation, falling x", elem_beam1d_foundation, 2, 0, {8, 1, 1, 210},
         {168, -56, 42, 14, -56, 32, -14, -4, 42, -14, 168, 56, 14, -4, 56, 32}, {1, -1.0 / 3, 1, 1.0 / 3}},
        {"mass code: stiffness, no element vector", elem_beam1d_mass, 0, 2, {8, 210}, k_8_2, {}},
    };
    for (const beam_case& c : cases) {
        SCOPED_TRACE(c.name);
        const element_run b = run_beam(c.routine, c.x1, c.x2, c.params);
        ASSERT_EQ(b.result, 1);
        EXPECT_EQ(b.ndof, 2);
        EXPECT_EQ(b.nnode, 2);
        for (std::size_t i = 0; i < c.ke.size(); ++i)
            EXPECT_NEAR(b.ke[i], c.ke[i], 1e-12 * std::fabs(c.ke[i]) + 1e-14) << "ke " << i;
        for (std::size_t i = 16; i < b.ke.size(); ++i) EXPECT_EQ(b.ke[i], sentinel) << i;
        for (int i = 0; i < 4; ++i) {
            if (c.fe.empty())
                EXPECT_EQ(b.fe[i], sentinel) << "fe " << i;
            else
                EXPECT_NEAR(b.fe[i], c.fe[i], 1e-14) << "fe " << i;
        }
    }
}

TEST(Beam1d, ElementListedFromItsOtherEndIsTheSameElement)
{
    // Listing the nodes of an element the other way round (and with them the
    // line-load ends q1, q2) names the same element: with phi = dw/dx at both
    // nodes its matrix and vector are those of the forward element with the
    // two nodes' rows and columns swapped, to the bit.
    struct row {
        const char* name;
        element_routine routine;
        std::vector<double> params, swapped;  // ep rows of the forward and the listed-back element
    };
    const std::vector<row> rows = {
        {"line load", elem_beam1d, {1.7, 0.3, -2.9}, {1.7, -2.9, 0.3}},
        {"foundation", elem_beam1d_foundation, {1.7, 0.3, -2.9, 5.5}, {1.7, -2.9, 0.3, 5.5}},
        {"mass code", elem_beam1d_mass, {1.7, 4.1}, {1.7, 4.1}},
    };
    const int other[4] = {2, 3, 0, 1};  // DOF i of one element is DOF other[i] of the other
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const element_run fwd = run_beam(r.routine, -0.4, 0.85, r.params);
        const element_run back = run_beam(r.routine, 0.85, -0.4, r.swapped);
        ASSERT_EQ(fwd.result, 1);
        ASSERT_EQ(back.result, 1);
        for (int i = 0; i < 4; ++i) {
            for (int j = 0; j < 4; ++j) EXPECT_EQ(back.k(other[i], other[j]), fwd.k(i, j)) << i << ", " << j;
            EXPECT_EQ(back.fe[other[i]], fwd.fe[i]) << i;
        }
    }
    const mass_run fwd = run_beam_mass(-0.4, 0.85, {1.7, 4.1});
    const mass_run back = run_beam_mass(0.85, -0.4, {1.7, 4.1});
    ASSERT_EQ(fwd.result, 1);
    ASSERT_EQ(back.result, 1);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            EXPECT_EQ(back.mass[4 * other[i] + other[j]], fwd.mass[4 * i + j]) << "mass " << i << ", " << j;
}

TEST(Beam1d, LoadVectorIsExactForPowerOfTwoLength)
{
    // With L = 2 and q = 1 the element vector multiplies by the held
    // constants 0.05 and 1/60 (negated for the last moment) and nothing else.
    const element_run b = run_beam(elem_beam1d, 0, 2, {8, 1, 1});
    ASSERT_EQ(b.result, 1);
    EXPECT_EQ(b.fe[0], 10 * 2 * 0.05);
    EXPECT_EQ(b.fe[1], 5.0 * 2 * 2 * (1.0 / 60.0));
    EXPECT_EQ(b.fe[3], 5.0 * 2 * 2 * -(1.0 / 60.0));
}

TEST(Beam1d, MassMatrixRows)
{
    // mu = 210, L = 2: mu*L/420 = 1, so the matrix is Mpattern itself.
    const mass_run b = run_beam_mass(0, 2, {8, 210});
    ASSERT_EQ(b.result, 1);
    const double expected[16] = {156, 44, 54, -26, 44, 16, 26, -12, 54, 26, 156, -44, -26, -12, -44, 16};
    for (int i = 0; i < 16; ++i) EXPECT_NEAR(b.mass[i], expected[i], 1e-12) << i;

    // Total mass: a rigid translation w = 1 gives sum of the w-w entries =
    // mu*L for any length.
    const mass_run c = run_beam_mass(1, 4.5, {1, 3});
    ASSERT_EQ(c.result, 1);
    EXPECT_NEAR(c.mass[0] + c.mass[2] + c.mass[8] + c.mass[10], 3 * 3.5, 1e-12);
}

TEST(Beam1d, DegenerateElementIsReportedAndWritesNothing)
{
    struct row {
        const char* name;
        element_routine routine;
        int32_t e;
        double x2;  // x1 = 0
        std::vector<double> params;
        std::string message;
    };
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const std::vector<row> rows = {
        {"beam, length 0", elem_beam1d, 3, 0, {8, 1, 1}, "Element     3 hat die L\xE4nge           0"},
        {"beam, length 5e-9", elem_beam1d, 123456, 5e-9, {8, 1, 1}, "Element123456 hat die L\xE4nge       5e-09"},
        {"beam, length not a number", elem_beam1d, 7, nan, {8, 1, 1}, "Element     7 hat die L\xE4nge         nan"},
        {"foundation, length 0", elem_beam1d_foundation, 12, 0, {8, 1, 1, 210},
         "Element    12 hat die L\xE4nge           0"},
        {"mass code, length -9e-9", elem_beam1d_mass, 1, -9e-9, {8, 210}, "Element     1 hat die L\xE4nge       9e-09"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        hooks::reset();
        expect_no_element(run_beam(r.routine, 0, r.x2, r.params, r.e), 2, 2);
        ASSERT_NO_FATAL_FAILURE(expect_length_reported(r.message));
    }
}

TEST(Beam1d, MassMatrixOfDegenerateElementIsReported)
{
    hooks::reset();
    const mass_run b = run_beam_mass(2, 2, {8, 210}, 4);
    EXPECT_EQ(b.result, 0);
    ASSERT_NO_FATAL_FAILURE(expect_length_reported("Element     4 hat die L\xE4nge           0"));
    EXPECT_TRUE(all_sentinel(b.mass));
}

TEST(Beam1d, LengthOfExactlyTheThresholdIsAccepted)
{
    hooks::reset();
    EXPECT_EQ(run_beam(elem_beam1d, 0, 1e-8, {1, 0, 0}).result, 1);
    EXPECT_TRUE(hooks::traces().empty());
}

TEST(Beam1d, DerivedTypesThroughTheModule)
{
    // Two elements of length 2 on x = 0, 2, 4 with EI = 8; the middle node
    // carries both elements: w-w 12 + 12, phi-phi 16 + 16, w-phi 12 - 12.
    const matrix xy(3, 1, {0, 2, 4});
    const matrix km(2, 2, {1, 2, 2, 3});
    const matrix none = matrix::zeros(3, 2);
    struct row {
        const char* name;
        matrix ep;
        double mid_ww, mid_pp, load_w_mid;
    };
    const std::vector<row> rows = {
        // code 15: uniform q = 1 gives L/2 = 1 per element end
        {"(1,2,2,3): line loads", matrix(2, 3, {8, 1, 1, 8, 1, 1}), 24, 32, 2},
        // code 17: kb = 210 gives mf = 1, adding 156 to each w-w and 4*L^2 = 16 to each phi-phi
        {"(1,2,2,4): foundation", matrix(2, 4, {8, 1, 1, 210, 8, 1, 1, 210}), 24 + 312, 32 + 32, 2},
        // code 10015: stiffness alone, the mass adds neither matrix nor load
        {"(1,2,2,2): mass code", matrix(2, 2, {8, 210, 8, 210}), 24, 32, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        hooks::reset();
        const call_result res = run_mekolit({xy, km, r.ep, none, none, none, none, none});
        ASSERT_FALSE(res.failed) << res.message;
        EXPECT_EQ(res.status, 1.0);
        ASSERT_EQ(res.band.m, 6u);
        EXPECT_NEAR(res.band(2, 0), r.mid_ww, 1e-12);
        EXPECT_NEAR(res.band(2, 1), 0, 1e-12);
        EXPECT_NEAR(res.band(3, 0), r.mid_pp, 1e-12);
        EXPECT_NEAR(res.load.values[2], r.load_w_mid, 1e-14);
        EXPECT_NEAR(res.load.values[3], 0, 1e-14);
    }
}
