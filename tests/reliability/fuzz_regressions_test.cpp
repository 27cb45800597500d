// Calls that the fuzzer of the entry point found troublesome, kept as a table:
// each row is the reduced input and what the call must give. Every row also
// checks that the call leaves an empty store and no memory behind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/fem_model.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

bool store_empty()
{
    const fem_model& m = model;
    return !m.xy && !m.km && !m.et && !m.ep && !m.bk && !m.support_code && !m.sc && !m.skew_flag
        && !m.skew_data && !m.link_table && !m.pu;
}

// One six-node scalar triangle, corners (0,0), (1,0), (0,1); node 1 fixed.
std::vector<matrix> tri6_call(const matrix& ep)
{
    return {
        matrix(6, 2, {0, 0, 1, 0, 0, 1, 0.5, 0, 0.5, 0.5, 0, 0.5}),
        matrix(1, 6, {1, 2, 3, 4, 5, 6}),
        ep,
        matrix(6, 1, {1, 0, 0, 0, 0, 0}),
        matrix::zeros(6, 1),
    };
}

matrix empty_with_rows(std::size_t rows)
{
    matrix x;
    x.m = rows;
    x.n = 0;
    return x;
}

struct regression {
    const char* name;
    std::vector<matrix> inputs;
    const char* message;  // expected refusal, or null for a run
    std::vector<matrix> same_as;  // for a run: a call with the same result
};

TEST(FuzzRegressions, EachCallGivesItsResultAndLeavesNothingBehind)
{
    const std::vector<regression> rows = {
        // An n_elem x 0 ep with three billion rows took one empty pass per row.
        {"ep of 3000000000 x 0 for a model without parameters", tri6_call(empty_with_rows(3000000000u)), nullptr,
         tri6_call(matrix::empty())},
    };
    for (const regression& row : rows) {
        SCOPED_TRACE(row.name);
        hooks::reset();
        const int64_t live = hooks::live_blocks();
        const call_result r = run_mekolit(row.inputs);
        EXPECT_TRUE(store_empty());
        EXPECT_EQ(hooks::live_blocks(), live);
        EXPECT_EQ(mx_live_blocks(), 0u);
        if (row.message != nullptr) {
            EXPECT_TRUE(r.failed);
            EXPECT_EQ(r.message, row.message);
            continue;
        }
        ASSERT_FALSE(r.failed) << r.message;
        const call_result expected = run_mekolit(row.same_as);
        ASSERT_FALSE(expected.failed) << expected.message;
        EXPECT_EQ(r.status, expected.status);
        EXPECT_EQ(r.band.m, expected.band.m);
        EXPECT_EQ(r.band.n, expected.band.n);
        EXPECT_EQ(r.band.values, expected.band.values);
        EXPECT_EQ(r.load.values, expected.load.values);
    }
}

}  // namespace
