// assemble_system_zeroed on a zero band gives assemble_system's result bit
// for bit, with and without tied DOFs (the scatter with and without
// look-ups), and the same trace points.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "assembly/assembly.h"
#include "tests/support/test_hooks.h"
#include "tests/support/test_model.h"

namespace {

struct zeroed_case {
    std::string name;
    int32_t n_node;
    std::vector<double> xy;
    std::vector<int32_t> km;
    std::vector<double> ep;
    std::vector<int32_t> ties;  // node-major targets, empty: none
};

}  // namespace

TEST(AssembleSystemZeroed, SameAsClearingAssembly)
{
    // plane bars, two DOFs a node; a node named twice; ties onto higher DOFs
    const std::vector<zeroed_case> cases = {
        {"chain without ties", 4, {0, 0, 1, 0, 2, 1, 3, 1}, {1, 2, 2, 3, 3, 4, 1, 3}, {10, 20, 30, 0.1}, {}},
        {"reversed member and a repeated node", 3, {0, 0, 1, 0.5, 2, 0}, {2, 1, 3, 2, 2, 2}, {7, 11, 13}, {}},
        {"ties", 4, {0, 0, 1, 0, 2, 1, 3, 1}, {1, 2, 2, 3, 3, 4, 1, 3}, {10, 20, 30, 0.1},
         {0, 7, 0, 6, 0, 0, 0, 0}},
    };
    for (const zeroed_case& c : cases) {
        SCOPED_TRACE(c.name);
        const int32_t n_eq = c.n_node * 2;
        test_model t = {2, 2, 2, 1, c.n_node, c.xy, c.km, c.ep};
        t.link_table = c.ties;
        const fem_model m = t.view();
        const int32_t w = n_eq;  // wide enough for every pair
        std::vector<double> cleared(static_cast<std::size_t>(n_eq) * w, 5.0), zeroed(cleared.size(), 0.0);
        std::vector<double> load_a(n_eq, 1.5), load_b(n_eq, 1.5);
        hooks::reset();
        ASSERT_EQ(assemble_system(m, band_storage{cleared.data(), n_eq, w}, load_a.data()), 1);
        const auto traces_a = hooks::traces();
        hooks::reset();
        ASSERT_EQ(assemble_system_zeroed(m, band_storage{zeroed.data(), n_eq, w}, load_b.data()), 1);
        EXPECT_EQ(std::memcmp(cleared.data(), zeroed.data(), cleared.size() * sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(load_a.data(), load_b.data(), load_a.size() * sizeof(double)), 0);
        ASSERT_EQ(hooks::traces().size(), traces_a.size());
        for (std::size_t i = 0; i < traces_a.size(); ++i) {
            EXPECT_EQ(hooks::traces()[i].code, traces_a[i].code);
            EXPECT_EQ(hooks::traces()[i].a, traces_a[i].a);
            EXPECT_EQ(hooks::traces()[i].b, traces_a[i].b);
        }
        bool nonzero = false;
        for (double v : zeroed) nonzero = nonzero || v != 0.0;
        EXPECT_TRUE(nonzero);
    }
}
