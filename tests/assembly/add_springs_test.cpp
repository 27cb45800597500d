#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "assembly/add_springs.h"
#include "assembly/band_storage.h"
#include "tests/support/band_layout.h"
#include "tests/support/band_solve.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

TEST(AddSprings, AddOntoTheDiagonalOnly)
{
    // two nodes, two DOFs, band width 3
    std::vector<double> band = band_layout::from_rows({1, 2, 3, 4, 5, 6, 7, 8, 0, 9, 0, 0}, 4, 3);
    const std::vector<double> sc = {10, 0, -0.5, 20};
    add_springs(band_storage{band.data(), 4, 3}, sc.data());
    EXPECT_EQ(band_layout::to_rows(band, 4, 3), (std::vector<double>{11, 2, 3, 4, 5, 6, 6.5, 8, 0, 29, 0, 0}));
}

namespace {

// A bar along x from (0, 0) to (2, 0) with EA = 4, so k = 2; node 1 pinned,
// node 2 held in y. Before the supports the diagonal is (2, 0, 2, 0), so the
// mean absolute diagonal is M = 1.
std::vector<matrix> bar(matrix kr, matrix sc, matrix pu)
{
    return {matrix(2, 2, {0, 0, 2, 0}), matrix(1, 2, {1, 2}), matrix::scalar(4), kr, matrix::zeros(2, 2), sc,
            matrix::zeros(2, 2), pu};
}

}  // namespace

// Springs come after the supports: on a supported DOF they add to its
// diagonal M and the DOF still solves to 0; a spring on a DOF with a
// prescribed value only carries a reaction, so that DOF keeps its value.
TEST(AddSprings, OnEliminatedDofs)
{
    struct row {
        std::string name;
        matrix kr, pu;
        double diagonal, solution;  // of node 2's x-DOF
    };
    const matrix spring = matrix(2, 2, {0, 0, 5, 0});
    const std::vector<row> rows = {
        // M*x = M*0.1: the spring is left out
        {"prescribed value", matrix(2, 2, {1, 1, 0, 1}), matrix(2, 2, {0, 0, 0.1, 0}), 1, 0.1},
        {"support", matrix(2, 2, {1, 1, 1, 1}), matrix::zeros(2, 2), 6, 0},
        {"support over a prescribed value", matrix(2, 2, {1, 1, 1, 1}), matrix(2, 2, {0, 0, 0.1, 0}), 6, 0},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        const call_result r = run_mekolit(bar(c.kr, spring, c.pu));
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_EQ(r.band(2, 0), c.diagonal);
        const std::vector<double> x = band_solve::solve_call(r);
        EXPECT_NEAR(x[2], c.solution, 1e-15);
    }
}

// Two bars, 1-2 with EA = 3 and 3-4 with EA = 6, both of length 1 along x,
// nodes 1 and 3 pinned, the y-DOFs of nodes 2 and 4 held; li ties u of node 2
// to u of node 4, which carries the pair. A spring on the tied DOF acts on the
// pair: it lands on the representative's diagonal, like the bars' stiffness.
TEST(AddSprings, OnATiedDof)
{
    auto model = [](double spring) {
        return std::vector<matrix>{matrix(4, 2, {0, 0, 1, 0, 0, 1, 1, 1}),
                                   matrix(2, 2, {1, 2, 3, 4}),
                                   matrix(2, 1, {3, 6}),
                                   matrix(4, 2, {1, 1, 0, 1, 1, 1, 0, 1}),
                                   matrix(4, 2, {0, 0, 0, 0, 0, 0, 0.9, 0}),
                                   matrix(4, 2, {0, 0, spring, 0, 0, 0, 0, 0}),
                                   matrix(4, 2, {0, 0, 1, 0, 0, 0, 1, 0})};
    };
    hooks::reset();
    const call_result plain = run_mekolit(model(0));
    const call_result sprung = run_mekolit(model(5));
    ASSERT_FALSE(plain.failed) << plain.message;
    ASSERT_FALSE(sprung.failed) << sprung.message;
    for (std::size_t r = 0; r < plain.band.m; ++r)
        for (std::size_t o = 0; o < plain.band.n; ++o)
            EXPECT_EQ(sprung.band(r, o), plain.band(r, o) + (r == 6 && o == 0 ? 5.0 : 0.0))
                << "row " << r << " position " << o;
    // both bars and the spring carry the load in parallel: u = 0.9/(3 + 6 + 5);
    // the tied DOF holds 0
    const std::vector<double> x = band_solve::solve_call(sprung);
    EXPECT_NEAR(x[6], 0.9 / 14, 1e-15);
    EXPECT_EQ(x[2], 0.0);
}
