// The plane bar: its upper triangle by index, the direction independence of
// the entries, and the degenerate-length convention with its message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "elements/element.h"
#include "tests/elements/element_fixture.h"
#include "tests/elements/length_report.h"
#include "tests/support/test_hooks.h"

namespace {

// Element e of a model with two coordinates per node and the parameter EA;
// p holds (x1, y1, x2, y2).
element_run run_bar(const std::vector<double>& p, double EA, int32_t e = 2)
{
    return run_element(elem_bar2d, p, 2, {EA}, 2, e);
}

}  // namespace

TEST(ElemBar2d, EntriesOfTheThreeFourFiveBar)
{
    // (0,0)-(3,4), EA = 10: L = 5, k = 2, cx = 0.6, cy = 0.8.
    const element_run r = run_bar({0, 0, 3, 4}, 10);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.ndof, 2);
    EXPECT_EQ(r.nnode, 2);
    const struct {
        int index;
        double value;
    } written[] = {{0, 0.72},  {1, 0.96},   {2, -0.72}, {3, -0.96}, {5, 1.28},
                   {6, -0.96}, {7, -1.28}, {10, 0.72}, {11, 0.96}, {15, 1.28}};
    for (const auto& w : written) EXPECT_NEAR(r.ke[w.index], w.value, 1e-15) << "index " << w.index;
    for (int below : {4, 8, 9, 12, 13, 14}) EXPECT_EQ(r.ke[below], sentinel) << "index " << below;
    for (std::size_t i = 16; i < r.ke.size(); ++i) EXPECT_EQ(r.ke[i], sentinel) << i;
    EXPECT_TRUE(all_sentinel(r.fe));
}

TEST(ElemBar2d, SwappedNodesGiveTheSameEntries)
{
    EXPECT_EQ(run_bar({0, 0, 3, 4}, 10).ke, run_bar({3, 4, 0, 0}, 10).ke);
    // Also when the nodes lie far from the origin on a slope.
    EXPECT_EQ(run_bar({-7.5, 2.25, 1.5, -9.75}, 3).ke, run_bar({1.5, -9.75, -7.5, 2.25}, 3).ke);
}

TEST(ElemBar2d, VerticalBarHasOnlyItsAxialEntries)
{
    // (2,1)-(2,5), EA = 8: EA/L = 2 on the v entries, exact zeros elsewhere.
    const element_run r = run_bar({2, 1, 2, 5}, 8);
    ASSERT_EQ(r.result, 1);
    for (int i : {0, 1, 2, 3, 6, 10, 11}) EXPECT_EQ(std::fabs(r.ke[i]), 0.0) << i;
    EXPECT_EQ(r.ke[5], 2.0);
    EXPECT_EQ(r.ke[7], -2.0);
    EXPECT_EQ(r.ke[15], 2.0);
}

TEST(ElemBar2d, NegativeRigidityNegatesTheMatrix)
{
    const element_run plus = run_bar({0, 0, 3, 4}, 10);
    const element_run minus = run_bar({0, 0, 3, 4}, -10);
    ASSERT_EQ(minus.result, 1);
    for (int i : {0, 1, 2, 3, 5, 6, 7, 10, 11, 15}) EXPECT_EQ(minus.ke[i], -plus.ke[i]) << i;
}

TEST(ElemBar2d, DegenerateLengthsAreReportedAndWriteNothing)
{
    struct row {
        const char* name;
        std::vector<double> p;
        int32_t e;
        std::string message;
    } rows[] = {
        {"coincident nodes, element 7", {1, 2, 1, 2}, 7, "Element     7 hat die L\xE4nge           0"},
        {"length 5e-9", {0, 0, 5e-9, 0}, 1, "Element     1 hat die L\xE4nge       5e-09"},
        {"length just below 1e-8", {0, 0, 0, 0.99999999e-8}, 123456, "Element123456 hat die L\xE4nge       1e-08"},
        {"a coordinate not a number", {0, 0, NAN, 0}, 2, "Element     2 hat die L\xE4nge         nan"},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        std::memset(elem_msg, 'x', sizeof elem_msg);
        const element_run r = run_bar(c.p, 10, c.e);
        expect_no_element(r, 2, 2);
        ASSERT_NO_FATAL_FAILURE(expect_length_reported(c.message));  // byte for byte, the 0xE4 included
    }
}

TEST(ElemBar2d, TheSameNodeTwiceIsDegenerate)
{
    // Both km positions name node 2: the fixture's model cannot say that.
    hooks::reset();
    const std::vector<double> xy = {1, 2, 5, 5};
    const std::vector<int32_t> km = {1, 1, 2, 2, 2, 2};
    const std::vector<double> ep = {10, 10, 10};
    std::vector<double> ke(16, sentinel), fe(4, sentinel);
    int32_t ndof = -1, nnode = -1;
    EXPECT_EQ(elem_bar2d(3, xy.data(), km.data(), ep.data(), 2, 2, &ndof, &nnode, 1, ke.data(), fe.data(), elem_msg), 0);
    EXPECT_TRUE(all_sentinel(ke));
    EXPECT_TRUE(all_sentinel(fe));
    ASSERT_NO_FATAL_FAILURE(expect_length_reported("Element     3 hat die L\xE4nge           0"));
}

TEST(ElemBar2d, LengthOfExactlyOneHundredMillionthIsAccepted)
{
    hooks::reset();
    // 0.6e-8 and 0.8e-8: L = 1e-8 to the last bit, k = 1e9.
    const element_run r = run_bar({0, 0, 0.6e-8, 0.8e-8}, 10);
    EXPECT_EQ(r.result, 1);
    EXPECT_TRUE(hooks::traces().empty());
    EXPECT_NEAR(r.ke[15], 10 / 1e-8 * 0.64, 1e-6 * 0.64e9);
    const element_run along_x = run_bar({0, 0, 1e-8, 0}, 10);
    EXPECT_EQ(along_x.result, 1);
    EXPECT_EQ(along_x.ke[0], 10 / 1e-8);
}
