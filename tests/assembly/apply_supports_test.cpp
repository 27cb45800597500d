#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "assembly/apply_supports.h"
#include "assembly/band_storage.h"
#include "tests/support/band_layout.h"
#include "tests/support/band_solve.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"
#include "tests/support/test_model.h"

namespace {

const double not_a_number = std::numeric_limits<double>::quiet_NaN();

struct supports_case {
    std::string name;
    int32_t n_dof, band_width;
    std::vector<double> band, load;  // before
    std::vector<int32_t> support_code, link_table;
    std::vector<double> pu;
    std::vector<double> expected_band, expected_load;
};

// Two nodes with two DOFs each, band width 4, all couplings distinct:
//   | 4 1 2  3 |
//   |   5 6  7 |       mean absolute diagonal (4 + 5 + 8 + 10)/4 = 6.75
//   |     8  9 |
//   |       10 |
const std::vector<double> full_band = {4, 1, 2, 3, 5, 6, 7, 0, 8, 9, 0, 0, 10, 0, 0, 0};
// The same with DOF 0 tied to DOF 2: its row and column received nothing.
// Mean (0 + 5 + 8 + 10)/4 = 5.75: the empty diagonal counts.
const std::vector<double> tied_band = {0, 0, 0, 0, 5, 6, 7, 0, 8, 9, 0, 0, 10, 0, 0, 0};
const std::vector<double> loads = {1, 2, 3, 4};
const std::vector<int32_t> no_ties = {0, 0, 0, 0};
const std::vector<int32_t> tie_0_to_2 = {2, 0, 0, 0};
const std::vector<double> no_pu = {0, 0, 0, 0};

void run_case(const supports_case& c)
{
    SCOPED_TRACE(c.name);
    const int32_t n_node = static_cast<int32_t>(c.support_code.size());
    const int32_t n_eq = n_node * c.n_dof;
    std::vector<double> band = band_layout::from_rows(c.band, n_eq, c.band_width), load = c.load;
    test_model t;
    t.n_dof = c.n_dof;
    t.n_node = n_node;
    t.support_code = c.support_code;
    t.link_table = c.link_table;
    t.pu = c.pu;
    apply_supports(t.view(), band_storage{band.data(), n_eq, c.band_width}, load.data());
    EXPECT_EQ(band_layout::to_rows(band, n_eq, c.band_width), c.expected_band);
    EXPECT_EQ(load, c.expected_load);
}

}  // namespace

TEST(MeanAbsDiagonal, CountsEveryDiagonalOfTheFirstEquations)
{
    // width 2: diagonals -2, 0, 4, 0; the couplings 9 are never read
    std::vector<double> band = band_layout::from_rows({-2, 9, 0, 9, 4, 9, 0, 9}, 4, 2);
    EXPECT_EQ(mean_abs_diagonal(band_storage{band.data(), 4, 2}, 4), 1.5);
    EXPECT_EQ(mean_abs_diagonal(band_storage{band.data(), 4, 2}, 2), 1.0);
    std::vector<double> zero_diagonal = band_layout::from_rows({0, 1, 0, 0}, 2, 2);
    EXPECT_EQ(mean_abs_diagonal(band_storage{zero_diagonal.data(), 2, 2}, 2), 0.0);
}

TEST(ApplySupports, PrescribedValuesAndSupports)
{
    const std::vector<supports_case> cases = {
        // f(r) -= 0.5*K(r,2); f(2) = 0.5*6.75
        {"pu on a free DOF", 2, 4, full_band, loads, {0, 0}, no_ties, {0, 0, 0.5, 0},
         {4, 1, 0, 3, 5, 0, 7, 0, 6.75, 0, 0, 0, 10, 0, 0, 0}, {0, -1, 3.375, -0.5}},
        {"negative pu", 2, 4, full_band, loads, {0, 0}, no_ties, {0, 0, -0.5, 0},
         {4, 1, 0, 3, 5, 0, 7, 0, 6.75, 0, 0, 0, 10, 0, 0, 0}, {2, 5, -3.375, 8.5}},
        // the support comes after the node's prescribed values: the DOF ends fixed,
        // while what the prescription moved to the other rows stays
        {"support after pu on the same DOF wins", 2, 4, full_band, loads, {0, 1}, no_ties, {0, 0, 0.5, 0},
         {4, 1, 0, 3, 5, 0, 7, 0, 6.75, 0, 0, 0, 10, 0, 0, 0}, {0, -1, 0, -0.5}},
        {"NaN and negative zero prescribe nothing", 2, 4, full_band, loads, {0, 0}, no_ties, {not_a_number, -0.0, 0, 0},
         full_band, loads},
        {"code 12 fixes both DOFs of node 1", 2, 4, full_band, loads, {12, 0}, no_ties, no_pu,
         {6.75, 0, 0, 0, 6.75, 0, 0, 0, 8, 9, 0, 0, 10, 0, 0, 0}, {0, 0, 3, 4}},
        {"digits 0 and above n_dof are passed over", 2, 4, full_band, loads, {30, 9}, no_ties, no_pu, full_band,
         loads},
        {"code 103 fixes DOF 0 only", 2, 4, full_band, loads, {103, 0}, no_ties, no_pu,
         {6.75, 0, 0, 0, 5, 6, 7, 0, 8, 9, 0, 0, 10, 0, 0, 0}, {0, 2, 3, 4}},
        // a mean taken again after the first elimination would be 7.4375
        {"the mean is taken once, before any change", 2, 4, full_band, loads, {1, 2}, no_ties, no_pu,
         {6.75, 0, 0, 0, 5, 6, 0, 0, 8, 0, 0, 0, 6.75, 0, 0, 0}, {0, 2, 3, 0}},
        {"band width 1", 1, 1, {2, -3, 0, 5}, {1, 2, 3, 4}, {1, 0, 1, 0}, no_ties, {0, 0.5, 0.5, 0},
         {2.5, 2.5, 2.5, 5}, {0, 1.25, 0, 4}},
        // all diagonals zero: M = 0, and an eliminated DOF keeps a zero diagonal
        {"zero diagonal gives mean 0", 2, 2, {0, 1, 0, 0}, {1, 2}, {1}, {0, 0}, {0, 0}, {0, 0, 0, 0}, {0, 2}},
    };
    for (const supports_case& c : cases) run_case(c);
}

TEST(ApplySupports, TiedDofs)
{
    const std::vector<supports_case> cases = {
        // the tied DOF is decoupled with M*x = 0; a nodal load on it is dropped
        {"tied DOF alone", 2, 4, tied_band, loads, {0, 0}, tie_0_to_2, no_pu,
         {5.75, 0, 0, 0, 5, 6, 7, 0, 8, 9, 0, 0, 10, 0, 0, 0}, {0, 2, 3, 4}},
        {"pu on a tied DOF lands on its representative", 2, 4, tied_band, loads, {0, 0}, tie_0_to_2,
         {0.5, 0, 0, 0}, {5.75, 0, 0, 0, 5, 0, 7, 0, 5.75, 0, 0, 0, 10, 0, 0, 0}, {0, -1, 2.875, -0.5}},
        {"support on a tied DOF lands on its representative", 2, 4, tied_band, loads, {1, 0}, tie_0_to_2, no_pu,
         {5.75, 0, 0, 0, 5, 0, 7, 0, 5.75, 0, 0, 0, 10, 0, 0, 0}, {0, 2, 0, 4}},
        // both prescribe DOF 2: the later one (DOF 2's own, on node 2) decides its
        // right-hand side and finds the column already moved and cleared
        {"two prescriptions on one representative", 2, 4, tied_band, loads, {0, 0}, tie_0_to_2,
         {0.5, 0, 0.25, 0}, {5.75, 0, 0, 0, 5, 0, 7, 0, 5.75, 0, 0, 0, 10, 0, 0, 0}, {0, -1, 1.4375, -0.5}},
    };
    for (const supports_case& c : cases) run_case(c);
}

namespace {

// Two bars along x: nodes at x = 0, 1, 3 with EA = 6, so k1 = 6 and k2 = 3.
// Node 1 pinned, every v fixed, node 3 pushed by 0.3 and node 2 loaded by 0.9.
std::vector<matrix> two_bars_with_settlement()
{
    return {matrix(3, 2, {0, 0, 1, 0, 3, 0}),
            matrix(2, 2, {1, 2, 2, 3}),
            matrix(2, 1, {6, 6}),
            matrix(3, 2, {1, 1, 0, 1, 0, 1}),
            matrix(3, 2, {0, 0, 0.9, 0, 0, 0}),
            matrix::zeros(3, 2),
            matrix::zeros(3, 2),
            matrix(3, 2, {0, 0, 0, 0, 0.3, 0})};
}

}  // namespace

TEST(ApplySupports, SolvedTrussHoldsTheSettlement)
{
    hooks::reset();
    const call_result r = run_mekolit(two_bars_with_settlement());
    ASSERT_FALSE(r.failed) << r.message;
    ASSERT_EQ(r.status, 1.0);
    const std::vector<double> x = band_solve::solve_call(r);
    // node 2: k1*u2 = F + k2*(0.3 - u2), so u2 = (0.9 + 0.9)/9
    const std::vector<double> expected = {0, 0, 0.2, 0, 0.3, 0};
    ASSERT_EQ(x.size(), expected.size());
    for (std::size_t i = 0; i < x.size(); ++i) EXPECT_NEAR(x[i], expected[i], 1e-14) << "DOF " << i;
}

// Without element buffers the assembly returns 0; then neither the supports,
// the prescribed values nor the springs (nor the skew step) may touch the
// zero band and the copied nodal loads.
TEST(ConstraintSteps, NoneRunsWhenTheAssemblyFails)
{
    std::vector<matrix> inputs = two_bars_with_settlement();
    inputs[5] = matrix(3, 2, {7, 7, 7, 7, 7, 7});             // springs everywhere
    inputs.push_back(matrix(2, 5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0}));  // et: derived types
    inputs.push_back(matrix(3, 1, {1, 1, 1}));                 // every node skew
    inputs.push_back(matrix(3, 1, {30, 30, 30}));
    inputs[4] = matrix(3, 2, {1, 2, 3, 4, 5, 6});

    hooks::reset();
    const call_result good = run_mekolit(inputs);
    ASSERT_FALSE(good.failed) << good.message;
    ASSERT_EQ(good.status, 1.0);
    // the element buffers are the last two allocations of a call
    const int buffers = hooks::allocations() - 1;

    hooks::reset();
    hooks::fail_allocation(buffers);
    const int64_t live_before = hooks::live_blocks();
    const call_result r = run_mekolit(inputs);
    ASSERT_FALSE(r.failed) << r.message;
    bool buffers_missing = false;  // the assembly's own report of it
    for (const hooks::trace& t : hooks::traces()) buffers_missing = buffers_missing || (t.code == 400 && t.a == 410);
    EXPECT_TRUE(buffers_missing);
    EXPECT_EQ(r.status, 0.0);
    ASSERT_EQ(r.band.m, 6u);
    for (double b : r.band.values) EXPECT_EQ(b, 0.0);
    EXPECT_EQ(r.load.values, (std::vector<double>{1, 2, 3, 4, 5, 6}));
    EXPECT_EQ(hooks::live_blocks(), live_before);
}

TEST(SupportInput, OnlyTheFirstNineDofsCanBeFixed)
{
    struct row {
        std::string name;
        matrix kr;
        std::string message;  // empty: accepted
    };
    // one node with ten DOFs and no elements
    auto marks = [](std::size_t dof, double mark) {
        matrix kr = matrix::zeros(1, 10);
        kr(0, dof) = mark;
        return kr;
    };
    const std::string above_nine =
        "Randbedingungen sind nur fuer die ersten neun Freiheitsgrade eines Knotens moeglich.";
    const std::vector<row> rows = {
        {"mark 1 on DOF 10", marks(9, 1.0), above_nine},
        {"mark 1 on DOF 9", marks(8, 1.0), ""},
        {"mark 2 on DOF 10", marks(9, 2.0), ""},
        {"mark 0.9999999 on DOF 10", marks(9, 0.9999999), ""},
        {"wrong shape tested first", matrix(2, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 1}),
         "Falsche Dimension der Randbedingungsmatrix kr."},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        const int64_t live_before = hooks::live_blocks();
        const call_result r =
            run_mekolit({matrix(1, 2, {0, 0}), matrix::zeros(0, 2), matrix::zeros(0, 1), c.kr, matrix::zeros(1, 10)});
        EXPECT_EQ(r.failed, !c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(r.message, c.message);
        }
        EXPECT_EQ(hooks::live_blocks(), live_before);
    }
}
