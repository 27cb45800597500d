// support_reactions on hand-built arrays: which DOF reports a tied group's
// reaction, and which springs count, for one DOF per node.
#include <gtest/gtest.h>

#include <vector>

#include "results/results.h"

namespace {

// Three nodes, one DOF each; DOFs 0 and 2 tied (2 represents the group).
// The nodes exert 3, -1 and 2 on the elements, node 1 carries the load 1;
// u = 0.5 everywhere.
struct reaction_case {
    const char* name;
    std::vector<int32_t> support_code;
    std::vector<double> pu, sc;
    std::vector<double> reaction, spring_force;
};

TEST(SupportReactions, TiedGroupsAndSprings)
{
    const std::vector<double> nodal_force = {3, -1, 2}, bk = {0, 1, 0}, u = {0.5, 0.5, 0.5};
    const std::vector<int32_t> link_table = {2, 0, 0};
    const std::vector<int32_t> no_skew = {0, 0, 0};
    const reaction_case cases[] = {
        {"no constraint", {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}, {0, 0, 0}},
        {"support on the representative", {0, 0, 1}, {0, 0, 0}, {0, 0, 0}, {0, 0, 5}, {0, 0, 0}},
        {"support on the tied DOF", {1, 0, 0}, {0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {0, 0, 0}},
        {"both supported: the lowest reports", {1, 0, 1}, {0, 0, 0}, {0, 0, 0}, {5, 0, 0}, {0, 0, 0}},
        {"support off the group", {0, 1, 0}, {0, 0, 0}, {0, 0, 0}, {0, -2, 0}, {0, 0, 0}},
        {"prescribed on the tied DOF", {0, 0, 0}, {0.5, 0, 0}, {0, 0, 0}, {5, 0, 0}, {0, 0, 0}},
        // a spring of the group pulls back and takes its share off the reaction
        {"spring in a supported group", {0, 0, 1}, {0, 0, 0}, {4, 0, 0}, {0, 0, 7}, {-2, 0, 0}},
        // with a prescribed value the spring holds nothing of its own
        {"spring in a prescribed group", {0, 0, 0}, {0, 0, 0.5}, {4, 0, 0}, {0, 0, 5}, {0, 0, 0}},
        {"spring on a free DOF", {1, 0, 0}, {0, 0, 0}, {0, 6, 0}, {5, 0, 0}, {0, -3, 0}},
    };
    for (const reaction_case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<unsigned char> fixed(3);
        std::vector<double> pu_kept(3), sc_kept(3), reaction(3, -7), spring_force(3, -7);
        support_reactions(nodal_force.data(), u.data(), 3, 1, 1, c.support_code.data(), link_table.data(),
                          no_skew.data(), bk.data(), c.pu.data(), c.sc.data(), fixed.data(), pu_kept.data(),
                          sc_kept.data(), reaction.data(), spring_force.data());
        EXPECT_EQ(reaction, c.reaction);
        EXPECT_EQ(spring_force, c.spring_force);
    }
}

}  // namespace
