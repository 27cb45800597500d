// The plane bar: its upper triangle by index, the direction independence of
// the entries, and the degenerate-length convention with its message.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "elements/element.h"
#include "tests/elements/length_report.h"
#include "tests/support/test_hooks.h"

namespace {

const double sentinel = -777.0;  // in every buffer entry the bar must not write

struct bar_result {
    int32_t result, ndof, nnode;
    std::vector<double> ke, fe;
};

// Element e (1-based) of a model whose km rows are all (n1, n2), with two
// coordinates per node and one parameter EA for every element.
bar_result run_bar(std::vector<double> xy, int32_t n1, int32_t n2, double EA, int32_t e = 1)
{
    std::vector<int32_t> km;
    std::vector<double> ep;
    for (int32_t i = 0; i < e; ++i) {
        km.push_back(n1);
        km.push_back(n2);
        ep.push_back(EA);
    }
    bar_result r{0, -1, -1, std::vector<double>(16, sentinel), std::vector<double>(4, sentinel)};
    r.result = elem_bar2d(e, xy.data(), km.data(), ep.data(), 2, 2, &r.ndof, &r.nnode, 1, r.ke.data(), r.fe.data(), elem_msg);
    return r;
}

}  // namespace

TEST(ElemBar2d, EntriesOfTheThreeFourFiveBar)
{
    // (0,0)-(3,4), EA = 10: L = 5, k = 2, cx = 0.6, cy = 0.8.
    const bar_result r = run_bar({0, 0, 3, 4}, 1, 2, 10);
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
    EXPECT_EQ(r.fe, std::vector<double>(4, sentinel));
}

TEST(ElemBar2d, SwappedNodesGiveTheSameEntries)
{
    const bar_result forward = run_bar({0, 0, 3, 4}, 1, 2, 10);
    const bar_result backward = run_bar({0, 0, 3, 4}, 2, 1, 10);
    EXPECT_EQ(forward.ke, backward.ke);
    // Also when the nodes lie far from the origin on a slope.
    EXPECT_EQ(run_bar({-7.5, 2.25, 1.5, -9.75}, 1, 2, 3).ke, run_bar({-7.5, 2.25, 1.5, -9.75}, 2, 1, 3).ke);
}

TEST(ElemBar2d, VerticalBarHasOnlyItsAxialEntries)
{
    // (2,1)-(2,5), EA = 8: EA/L = 2 on the v entries, exact zeros elsewhere.
    const bar_result r = run_bar({2, 1, 2, 5}, 1, 2, 8);
    ASSERT_EQ(r.result, 1);
    for (int i : {0, 1, 2, 3, 6, 10, 11}) EXPECT_EQ(std::fabs(r.ke[i]), 0.0) << i;
    EXPECT_EQ(r.ke[5], 2.0);
    EXPECT_EQ(r.ke[7], -2.0);
    EXPECT_EQ(r.ke[15], 2.0);
}

TEST(ElemBar2d, NegativeRigidityNegatesTheMatrix)
{
    const bar_result plus = run_bar({0, 0, 3, 4}, 1, 2, 10);
    const bar_result minus = run_bar({0, 0, 3, 4}, 1, 2, -10);
    ASSERT_EQ(minus.result, 1);
    for (int i : {0, 1, 2, 3, 5, 6, 7, 10, 11, 15}) EXPECT_EQ(minus.ke[i], -plus.ke[i]) << i;
}

TEST(ElemBar2d, DegenerateLengthsAreReportedAndWriteNothing)
{
    struct row {
        const char* name;
        std::vector<double> xy;
        int32_t n1, n2, e;
        std::string message;
    } rows[] = {
        {"coincident nodes, element 7", {1, 2, 1, 2}, 1, 2, 7, "Element     7 hat die L\xE4nge           0"},
        {"the same node twice", {1, 2, 5, 5}, 2, 2, 3, "Element     3 hat die L\xE4nge           0"},
        {"length 5e-9", {0, 0, 5e-9, 0}, 1, 2, 1, "Element     1 hat die L\xE4nge       5e-09"},
        {"length just below 1e-8", {0, 0, 0, 0.99999999e-8}, 1, 2, 123456,
         "Element123456 hat die L\xE4nge       1e-08"},
        {"a coordinate not a number", {0, 0, NAN, 0}, 1, 2, 2, "Element     2 hat die L\xE4nge         nan"},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        std::memset(elem_msg, 'x', sizeof elem_msg);
        const bar_result r = run_bar(c.xy, c.n1, c.n2, 10, c.e);
        EXPECT_EQ(r.result, 0);
        EXPECT_EQ(r.ndof, 2);
        EXPECT_EQ(r.nnode, 2);
        EXPECT_EQ(r.ke, std::vector<double>(16, sentinel));
        EXPECT_EQ(r.fe, std::vector<double>(4, sentinel));
        ASSERT_NO_FATAL_FAILURE(expect_length_reported(c.message));  // byte for byte, the 0xE4 included
    }
}

TEST(ElemBar2d, LengthOfExactlyOneHundredMillionthIsAccepted)
{
    hooks::reset();
    // 0.6e-8 and 0.8e-8: L = 1e-8 to the last bit, k = 1e9.
    const bar_result r = run_bar({0, 0, 0.6e-8, 0.8e-8}, 1, 2, 10);
    EXPECT_EQ(r.result, 1);
    EXPECT_TRUE(hooks::traces().empty());
    EXPECT_NEAR(r.ke[15], 10 / 1e-8 * 0.64, 1e-6 * 0.64e9);
    const bar_result along_x = run_bar({0, 0, 1e-8, 0}, 1, 2, 10);
    EXPECT_EQ(along_x.result, 1);
    EXPECT_EQ(along_x.ke[0], 10 / 1e-8);
}
