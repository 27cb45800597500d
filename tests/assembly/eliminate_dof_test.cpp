#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "assembly/band_storage.h"
#include "assembly/eliminate_dof.h"
#include "tests/support/band_layout.h"
#include "tests/support/band_solve.h"

namespace {

// Four equations, band width 3, every stored entry distinct:
//   | 10  1  2  . |
//   |    20  3  4 |
//   |       30  5 |
//   |          40 |
const std::vector<double> base_band = {10, 1, 2, 20, 3, 4, 30, 5, 0, 40, 0, 0};
const std::vector<double> base_load = {100, 200, 300, 400};

struct elimination_case {
    std::string name;
    int32_t k;
    double value, diagonal;
    std::vector<double> band, load;  // expected
};

}  // namespace

TEST(EliminateDof, MovesColumnToRightHandSideAndDecouples)
{
    const std::vector<elimination_case> cases = {
        // f(r) -= 2*K(r,1) for r = 0, 2, 3; f(1) = 2*7
        {"inner DOF", 1, 2.0, 7.0, {10, 0, 2, 7, 0, 0, 30, 5, 0, 40, 0, 0}, {98, 14, 294, 392}},
        // only the row to the right exists
        {"first DOF", 0, 2.0, 7.0, {7, 0, 0, 20, 3, 4, 30, 5, 0, 40, 0, 0}, {14, 198, 296, 400}},
        // only the column above exists; a negative value adds
        {"last DOF", 3, -1.0, 7.0, {10, 1, 2, 20, 3, 0, 30, 0, 0, 7, 0, 0}, {100, 204, 305, -7}},
        // the band reaches beyond the last equation from row 2; diagonal 0 gives f(2) = 0
        {"next to last DOF, zero diagonal", 2, 0.5, 0.0, {10, 1, 0, 20, 0, 4, 0, 0, 0, 40, 0, 0},
         {99, 198.5, 0, 397.5}},
        // a zero value only decouples: no right-hand side but its own changes
        {"zero value", 1, 0.0, 7.0, {10, 0, 2, 7, 0, 0, 30, 5, 0, 40, 0, 0}, {100, 0, 300, 400}},
    };
    for (const elimination_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<double> band = band_layout::from_rows(base_band, 4, 3), load = base_load;
        eliminate_dof(band_storage{band.data(), 4, 3}, load.data(), c.k, c.value, c.diagonal);
        EXPECT_EQ(band_layout::to_rows(band, 4, 3), c.band);
        EXPECT_EQ(load, c.load);
    }
}

TEST(EliminateDof, BandWidthOneSetsOnlyDiagonalAndRightHandSide)
{
    std::vector<double> band = {5, 6, 7}, load = {1, 2, 3};
    eliminate_dof(band_storage{band.data(), 3, 1}, load.data(), 1, 3.0, 9.0);
    EXPECT_EQ(band, (std::vector<double>{5, 9, 7}));
    EXPECT_EQ(load, (std::vector<double>{1, 27, 3}));
}

// The eliminated system must return the known value and, for the other DOFs,
// the solution of the system with that DOF moved to the right-hand side.
TEST(EliminateDof, SolvedSystemHoldsTheKnownValue)
{
    // Springs 1, 2, 3 in a chain of four nodes, node 1 grounded by a spring 4:
    // K = [5 -1 0 0; -1 3 -2 0; 0 -2 5 -3; 0 0 -3 3], band width 2.
    std::vector<double> band = band_layout::from_rows({5, -1, 3, -2, 5, -3, 3, 0}, 4, 2);
    std::vector<double> load = {0, 0, 0, 0};
    // Node 4 displaced by 0.6, the others free and unloaded: the reduced
    // system is [5 -1 0; -1 3 -2; 0 -2 5] x = [0; 0; 1.8], solved by hand
    // with Cramer's rule.
    eliminate_dof(band_storage{band.data(), 4, 2}, load.data(), 3, 0.6, 4.0);
    const std::vector<double> x =
        band_solve::solve(band_solve::dense_from_band(band_layout::to_rows(band, 4, 2), 4, 2), load);
    // det [5 -1 0; -1 3 -2; 0 -2 5] = 5*(15-4) + 1*(-5) = 50
    // x1 = det[0 -1 0; 0 3 -2; 1.8 -2 5]/50 = 1.8*2/50 = 0.072
    // x2 = det[5 0 0; -1 0 -2; 0 1.8 5]/50 = 5*3.6/50 = 0.36
    // x3 = det[5 -1 0; -1 3 0; 0 -2 1.8]/50 = 1.8*14/50 = 0.504
    EXPECT_NEAR(x[0], 0.072, 1e-15);
    EXPECT_NEAR(x[1], 0.36, 1e-15);
    EXPECT_NEAR(x[2], 0.504, 1e-15);
    EXPECT_NEAR(x[3], 0.6, 1e-15);
}
