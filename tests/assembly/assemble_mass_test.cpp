// The mass assembly: consistent element masses scattered like the stiffness,
// in the band of the stiffness; types without a mass routine add nothing;
// degenerate and untyped elements are noted, massless types are not.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "assembly/assembly.h"
#include "assembly/band_index.h"
#include "tests/support/test_hooks.h"
#include "tests/support/test_model.h"

namespace {

// et and link_table empty: all zero, no ties.
using model_arrays = test_model;

struct assembled {
    int32_t status, n_eq, band_width;
    std::vector<double> band;
    skipped_elements skipped;

    double at(int32_t r, int32_t s) const
    {
        if (s < r) std::swap(r, s);
        return s - r < band_width ? band[static_cast<std::size_t>(band_entry(r, s - r, n_eq, band_width))] : 0.0;
    }
};

assembled assemble(model_arrays m)
{
    m.et.resize(5 * static_cast<std::size_t>(m.n_elem()), 0);
    m.link_table.resize(static_cast<std::size_t>(m.n_node) * m.n_dof, 0);
    assembled a;
    a.band_width = assembled_band_width(m.km.data(), m.et.data(), m.link_table.data(), m.n_elem(), m.n_coord,
                                        m.n_dof, m.n_enode, m.n_epar, m.n_node, &a.n_eq);
    a.band.assign(static_cast<std::size_t>(a.n_eq) * a.band_width, 0.0);
    a.skipped = {};
    a.status = assemble_mass(m.view(), band_storage{a.band.data(), a.n_eq, a.band_width}, &a.skipped);
    return a;
}

// The closed-form consistent beam mass mu*L/420 * pattern, DOFs (w1, w1', w2, w2').
void beam_mass(double L, double mu, double M[4][4])
{
    const double p[4][4] = {{156, 22 * L, 54, -13 * L},
                            {22 * L, 4 * L * L, 13 * L, -3 * L * L},
                            {54, 13 * L, 156, -22 * L},
                            {-13 * L, -3 * L * L, -22 * L, 4 * L * L}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) M[i][j] = mu * L / 420 * p[i][j];
}

}  // namespace

TEST(AssembleMass, TwoLineBeamsEitherWayRoundAddTheirClosedForms)
{
    // Nodes at x = 0, 2, 5; element 1 runs 1 -> 2, element 2 runs 3 -> 2
    // (towards smaller x) and still has its rotations as slopes dw/dx.
    const assembled a = assemble({1, 2, 2, 2, 3, {0, 2, 5}, {1, 2, 3, 2}, {8, 1.5, 8, 2.5}});
    ASSERT_EQ(a.status, 1);
    ASSERT_EQ(a.band_width, 4);
    double M1[4][4], M2[4][4], G[6][6] = {};
    beam_mass(2, 1.5, M1);
    beam_mass(3, 2.5, M2);
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) {
            G[i][j] += M1[i][j];
            G[2 + i][2 + j] += M2[i][j];  // element 2 in increasing x: nodes 2, 3
        }
    for (int r = 0; r < 6; ++r)
        for (int s = r; s < 6; ++s) EXPECT_NEAR(a.at(r, s), G[r][s], 1e-13) << r << "," << s;
    // A rigid translation carries the whole mass, sum mu*L.
    double total = 0;
    for (int r = 0; r < 6; r += 2)
        for (int s = 0; s < 6; s += 2) total += a.at(r, s);
    EXPECT_NEAR(total, 1.5 * 2 + 2.5 * 3, 1e-12);
}

TEST(AssembleMass, PlaneFrameTranslationInAnyDirectionCarriesTheMass)
{
    // Two members of a plane frame, one inclined: u = 1 (or v = 1) at every
    // node is a rigid translation whose kinetic energy is the total mass.
    const assembled a = assemble({2, 3, 2, 3, 3, {0, 0, 3, 4, 3, 9}, {1, 2, 2, 3}, {8, 100, 2, 8, 100, 0.5}});
    ASSERT_EQ(a.status, 1);
    for (int d = 0; d < 2; ++d) {
        double total = 0;
        for (int r = d; r < 9; r += 3)
            for (int s = d; s < 9; s += 3) total += a.at(r, s);
        EXPECT_NEAR(total, 2 * 5 + 0.5 * 5, 1e-12) << "direction " << d;
    }
}

TEST(AssembleMass, TypesWithoutMassAddNothingAndAreNotNoted)
{
    // Codes 15 (line beam) and 10015 side by side through et: only the
    // second element has mass. A code without any routine is noted.
    model_arrays m = {1, 2, 2, 3, 4, {0, 1, 3, 4}, {1, 2, 2, 3, 3, 4}, {8, 0, 0, 8, 2, 0, 8, 2, 0}};
    m.et = {15, 2, 0, 0, 0, 10015, 2, 0, 0, 0, 777, 2, 0, 0, 0};
    const assembled a = assemble(m);
    ASSERT_EQ(a.status, 1);
    double M[4][4];
    beam_mass(2, 2, M);
    for (int r = 0; r < 8; ++r)
        for (int s = r; s < 8; ++s) {
            const bool second = r >= 2 && r < 6 && s >= 2 && s < 6;
            EXPECT_NEAR(a.at(r, s), second ? M[r - 2][s - 2] : 0.0, 1e-13) << r << "," << s;
        }
    EXPECT_EQ(a.skipped.count, 0);
    EXPECT_EQ(a.skipped.untyped, 1);
    EXPECT_EQ(a.skipped.untyped_element[0], 3);
    EXPECT_EQ(a.skipped.untyped_code[0], 777);

    // A model of plane trusses has no mass at all.
    const assembled t = assemble({2, 2, 2, 1, 3, {0, 0, 1, 0, 0, 1}, {1, 2, 2, 3}, {5, 5}});
    ASSERT_EQ(t.status, 1);
    for (double v : t.band) EXPECT_EQ(v, 0.0);
    EXPECT_EQ(t.skipped.count + t.skipped.untyped, 0);
}

TEST(AssembleMass, DegenerateElementIsNotedAndAddsNothing)
{
    hooks::reset();
    const assembled a = assemble({1, 2, 2, 2, 3, {0, 2, 2}, {1, 2, 2, 3}, {8, 1, 8, 1}});
    ASSERT_EQ(a.status, 1);
    EXPECT_EQ(a.skipped.count, 1);
    EXPECT_EQ(a.skipped.element[0], 2);
    EXPECT_EQ(a.skipped.reason[0], skip_length);
    EXPECT_EQ(a.at(4, 4), 0.0);
    EXPECT_EQ(a.at(5, 5), 0.0);
    bool traced = false;
    for (const hooks::trace& t : hooks::traces()) traced = traced || t.text == "Element wird nicht verwendet!";
    EXPECT_TRUE(traced);
}

TEST(AssembleMass, TiedDofsCarryTheirMassOnTheRepresentative)
{
    // Beams 1-2 and 3-4 with nodes 2 and 3 both at x = 2, tied in both DOFs
    // (targets node-major: DOF 2 -> 4, DOF 3 -> 5): the same band on the
    // representatives as the beam 1-2-4 with one shared node.
    model_arrays tied = {1, 2, 2, 2, 4, {0, 2, 2, 5}, {1, 2, 3, 4}, {8, 1.5, 8, 2.5}};
    tied.link_table = {0, 0, 4, 5, 0, 0, 0, 0};
    const assembled a = assemble(tied);
    const assembled one = assemble({1, 2, 2, 2, 3, {0, 2, 5}, {1, 2, 2, 3}, {8, 1.5, 8, 2.5}});
    ASSERT_EQ(a.status, 1);
    const int map[6] = {0, 1, 4, 5, 6, 7};  // DOFs of the shared-node beam in the tied model
    for (int r = 0; r < 6; ++r)
        for (int s = r; s < 6; ++s) EXPECT_EQ(a.at(map[r], map[s]), one.at(r, s)) << r << "," << s;
    for (int s = 0; s < 8; ++s) {
        EXPECT_EQ(a.at(2, s), 0.0);
        EXPECT_EQ(a.at(3, s), 0.0);
    }
}

TEST(AssembleMass, MissingElementBuffersLeaveTheBandAndReportZero)
{
    hooks::reset();
    hooks::fail_allocation(1);
    const assembled a = assemble({1, 2, 2, 2, 2, {0, 2}, {1, 2}, {8, 1}});
    EXPECT_EQ(a.status, 0);
    for (double v : a.band) EXPECT_EQ(v, 0.0);
    ASSERT_FALSE(hooks::traces().empty());
    EXPECT_EQ(hooks::traces().back().code, 400);
    EXPECT_EQ(hooks::traces().back().a, 410);
    hooks::reset();
}
