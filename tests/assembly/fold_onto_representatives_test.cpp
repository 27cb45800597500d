#include <gtest/gtest.h>

#include <vector>

#include "assembly/assembly.h"
#include "tests/support/band_solve.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

TEST(FoldOntoRepresentatives, MovesNonzeroValuesOfTiedDofs)
{
    // DOFs 0 and 3 tied to 5, DOF 1 tied to 4; DOF 3 holds -0.0, which stays
    const std::vector<int32_t> link = {5, 4, 0, 5, 0, 0};
    std::vector<double> v = {1.5, 2.0, 7.0, -0.0, 0.25, 0.5};
    fold_onto_representatives(v.data(), link.data(), 6);
    EXPECT_EQ(v, (std::vector<double>{0.0, 0.0, 7.0, -0.0, 2.25, 2.0}));
    EXPECT_TRUE(std::signbit(v[3]));
}

// Two bars along x, 1-2 (EA = 3) and 3-4 (EA = 6), length 1; nodes 1 and 3
// pinned, y of nodes 2 and 4 held; u of node 2 tied to u of node 4. A load on
// the tied DOF (node 2) is carried by both bars in parallel, as it is when
// placed on the representative (node 4).
TEST(FoldOntoRepresentatives, ANodalLoadOnATiedDofActsOnThePair)
{
    auto model = [](matrix bk) {
        return std::vector<matrix>{matrix(4, 2, {0, 0, 1, 0, 0, 1, 1, 1}), matrix(2, 2, {1, 2, 3, 4}),
                                   matrix(2, 1, {3, 6}),     matrix(4, 2, {1, 1, 0, 1, 1, 1, 0, 1}),
                                   bk,                       matrix::zeros(4, 2),
                                   matrix(4, 2, {0, 0, 1, 0, 0, 0, 1, 0})};
    };
    hooks::reset();
    const call_result on_tied = run_mekolit(model(matrix(4, 2, {0, 0, 0.9, 0, 0, 0, 0, 0})));
    const call_result on_rep = run_mekolit(model(matrix(4, 2, {0, 0, 0, 0, 0, 0, 0.9, 0})));
    ASSERT_FALSE(on_tied.failed) << on_tied.message;
    EXPECT_EQ(on_tied.load.values, on_rep.load.values);
    const std::vector<double> x = band_solve::solve_call(on_tied);
    EXPECT_NEAR(x[6], 0.1, 1e-15);  // 0.9/(3 + 6)
    EXPECT_EQ(x[2], 0.0);           // the tied DOF's own equation: M*x = 0
}
