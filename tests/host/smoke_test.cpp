/*
 * Runs one inclined bar through the whole call and checks its status, band size and four stiffness
 * entries.
 */
#include <gtest/gtest.h>

#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

TEST(Smoke, OneBarAssembles)
{
    hooks::reset();
    // nodes (0,0), (3,4); EA = 10: k = 2, cx = 0.6, cy = 0.8
    const call_result r = run_mekolit({matrix(2, 2, {0, 0, 3, 4}), matrix(1, 2, {1, 2}), matrix::scalar(10),
                                       matrix::zeros(2, 2), matrix::zeros(2, 2)});
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_EQ(r.status, 1.0);
    ASSERT_EQ(r.band.m, 4u);
    ASSERT_EQ(r.band.n, 4u);
    EXPECT_DOUBLE_EQ(r.band(0, 0), 0.72);
    EXPECT_DOUBLE_EQ(r.band(0, 1), 0.96);
    EXPECT_DOUBLE_EQ(r.band(0, 3), -0.96);
    // Column 0 holds the diagonal, so this is 2 * 0.8 * 0.8, not the coupling -0.96.
    EXPECT_DOUBLE_EQ(r.band(3, 0), 1.28);
}
