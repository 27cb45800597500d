#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assembly/assembly.h"
#include "tests/support/band_solve.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

TEST(ClearSupportedPrescriptions, ClearsOnlyWhatASupportFixes)
{
    // 3 nodes, 2 DOFs: node 1 fixes DOF 2 (code 2), node 3 fixes DOF 1 and a
    // digit above n_dof (code 19); DOF 0 is tied to DOF 4 (node 3, DOF 1).
    const std::vector<int32_t> codes = {2, 0, 19};
    const std::vector<int32_t> link = {4, 0, 0, 0, 0, 0};
    std::vector<double> pu = {0.5, 0.25, 1.0, 2.0, 3.0, NAN};
    std::vector<unsigned char> fixed(6, 0);
    clear_supported_prescriptions(pu.data(), codes.data(), link.data(), 3, 2, fixed.data());
    EXPECT_EQ(pu[0], 0.0);   // tied to the fixed DOF 4
    EXPECT_EQ(pu[1], 0.0);   // fixed on its own node
    EXPECT_EQ(pu[2], 1.0);
    EXPECT_EQ(pu[3], 2.0);
    EXPECT_EQ(pu[4], 0.0);   // fixed
    EXPECT_TRUE(std::isnan(pu[5]));  // no prescription anyway
}

// One bar along x, EA = 2, length 1. Node 1 is fixed in kr and also given a
// prescribed u: the support wins, so node 1 stays put and the free end does
// not move either. Without the bar being pushed, no DOF moves.
TEST(ClearSupportedPrescriptions, ASupportWinsOverAPrescribedValueOnTheSameDof)
{
    hooks::reset();
    const call_result r = run_mekolit({matrix(2, 2, {0, 0, 1, 0}), matrix(1, 2, {1, 2}), matrix::scalar(2),
                                       matrix(2, 2, {1, 1, 0, 1}), matrix::zeros(2, 2), matrix::zeros(2, 2),
                                       matrix::zeros(2, 2), matrix(2, 2, {0.01, 0, 0, 0})});
    ASSERT_FALSE(r.failed) << r.message;
    const std::vector<double> x = band_solve::solve_call(r);
    for (double xi : x) EXPECT_EQ(xi, 0.0);
}
