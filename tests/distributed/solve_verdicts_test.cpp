// The messages of the ranks for a system mekolit_solve cannot solve: the
// nodes named as the toolbox names them (the values by hand).
#include "distributed/solve_verdicts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Returns what stands between the first `from` and the next `to` after it. A missing `from` gives
// "", which no expected list equals; a missing `to` gives the rest of the text, because substr
// clamps the oversized count.
std::string between(const std::string& text, const std::string& from, const std::string& to)
{
    const std::size_t a = text.find(from);
    if (a == std::string::npos) return "";
    const std::size_t b = text.find(to, a + from.size());
    return text.substr(a + from.size(), b - a - from.size());
}

}  // namespace

TEST(SolveVerdicts, MotionNamesTheLargestComponentsByNode)
{
    struct row {
        const char* name;
        std::vector<double> x;
        int32_t n_coord, n_dof;
        const char* expected;
    };
    // x holds n_dof components per node in node order. In the plane truss, nodes 3 and 4 both peak
    // at magnitude 1 and keep their order, node 2 follows with 0.5, and 0.05 falls below the
    // tenth. The limit of ten counts components, so the last row stops at node 4's u.
    const row rows[] = {
        // the larger first, a node's DOFs in their order, below a tenth left out
        {"plane truss", {0, 0, 0, -0.5, 1, 0.05, -1, 0.2}, 2, 2, "3 (u), 4 (u, v), 2 (v)"},
        {"ties keep the first place", {1, 1, 1, 1}, 2, 2, "1 (u, v), 2 (u, v)"},
        {"plane frame", {0, 0, 0, 0, 0, 1}, 2, 3, "2 (phi)"},
        {"line beam", {0.5, -1}, 1, 2, "1 (w, phi)"},
        {"space frame", {0, 0, 0, 0, 0, 0, 0, 0, 0, 1, 0.3, 0}, 3, 6, "2 (phi_x, phi_y)"},
        {"one DOF per node", {0, 1, 0}, 2, 1, "2 (Freiheitsgrad 1)"},
        {"at most ten", std::vector<double>(14, 1.0), 3, 3, "1 (u, v, w), 2 (u, v, w), 3 (u, v, w), 4 (u)"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const std::string text = motion_text(r.x, r.n_coord, r.n_dof);
        EXPECT_EQ(between(text, "am staerksten an den Knoten ", ". Vermutlich"), r.expected) << text;
        // rfind from position 0 can match only at the start, so this checks the opening words.
        EXPECT_EQ(text.rfind("Das Tragwerk ist kinematisch: es kann sich ohne Verformung bewegen", 0), 0u);
    }
}

TEST(SolveVerdicts, IdleEquationsNameTheirFirstTenNodes)
{
    // Equations count from 1: with 2 DOFs per node, equation 4 is node 2's second.
    EXPECT_EQ(between(idle_text({2, 4, 6, 8}, 2), "die Knoten ", " haben"), "1 2 3 4");
    // All three equations belong to node 3, which is named once.
    EXPECT_EQ(between(idle_text({7, 8, 9}, 3), "die Knoten ", " haben"), "3");
    std::vector<int32_t> many;
    // 30 equations at 2 per node cover 15 nodes; the list stops after ten.
    for (int32_t g = 1; g <= 30; ++g) many.push_back(g);
    EXPECT_EQ(between(idle_text(many, 2), "die Knoten ", " haben"), "1 2 3 4 5 6 7 8 9 10");
}
