// DOFs of known motion lose their mass: zero rows, columns and diagonals
// for supports and nonzero prescribed values (on representatives), tied
// DOFs and the across DOF of a skew node, whose u takes the turned mass;
// every other entry keeps its bits.
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <vector>

#include "assembly/band_index.h"
#include "assembly/band_storage.h"
#include "assembly/constrain_mass.h"
#include "tests/support/test_model.h"

namespace {

// A full band of distinct values: entry (r, r+o) = 1 + r + o/8, zero past
// the last equation.
std::vector<double> filled_band(int32_t n_eq, int32_t w)
{
    std::vector<double> band(static_cast<std::size_t>(n_eq) * w, 0.0);
    for (int32_t r = 0; r < n_eq; ++r)
        for (int32_t o = 0; o < w && r + o < n_eq; ++o) band[static_cast<std::size_t>(band_entry(r, o, n_eq, w))] = 1 + r + o / 8.0;
    return band;
}

double at(const std::vector<double>& band, int32_t w, int32_t r, int32_t s)
{
    const int32_t n_eq = static_cast<int32_t>(band.size()) / w;
    if (s < r) std::swap(r, s);
    return s - r < w ? band[static_cast<std::size_t>(band_entry(r, s - r, n_eq, w))] : 0.0;
}

}  // namespace

TEST(ConstrainMass, KnownDofsLoseRowColumnAndDiagonal)
{
    // Four nodes, two DOFs, band width 4. Node 1 fixed in DOF 2 (code 2);
    // node 2 with pu on DOF 1 (tied to DOF 6, node 4's first): its
    // representative 6 loses its mass, DOF 2 itself as a tied DOF; a NaN
    // pu and a zero pu prescribe nothing; support digit 3 names no DOF.
    const int32_t n_node = 4, n_dof = 2, w = 4, n = 8;
    std::vector<double> band = filled_band(n, w);
    const std::vector<double> before = band;
    const std::vector<int32_t> support = {2, 0, 3, 0};
    const std::vector<int32_t> links = {0, 0, 6, 0, 0, 0, 0, 0};
    const std::vector<double> pu = {0, 0, 0.25, 0, NAN, 0, 0, 0};
    test_model t;
    t.n_dof = n_dof;
    t.n_node = n_node;
    t.support_code = support;
    t.link_table = links;
    t.pu = pu;
    constrain_mass(t.view(), band_storage{band.data(), n, w}, nullptr, nullptr);
    const std::set<int32_t> known = {1, 2, 6};
    for (int32_t r = 0; r < n; ++r)
        for (int32_t s = r; s < n && s - r < w; ++s) {
            SCOPED_TRACE(testing::Message() << r << "," << s);
            if (known.count(r) || known.count(s))
                EXPECT_EQ(at(band, w, r, s), 0.0);
            else
                EXPECT_EQ(at(band, w, r, s), at(before, w, r, s));
        }
}

TEST(ConstrainMass, SkewNodeTurnsItsMassAndDropsTheAcrossDof)
{
    // Node 2 of a plane frame model (DOFs 3, 4, 5) skew at 30 degrees: the
    // mass along the skew direction is c^2*Muu + 2cs*Muv + s^2*Mvv, the
    // across DOF keeps nothing; a model with n_coord 3 is not turned.
    const int32_t n_node = 3, n_dof = 3, w = 6, n = 9;
    std::vector<double> band = filled_band(n, w);
    const std::vector<double> before = band;
    const std::vector<int32_t> skew = {0, 1, 0};
    const std::vector<double> angle = {0, 30, 0, 0, 0, 0, 0, 0, 0};
    std::vector<double> scratch(n, 0.0);
    test_model t;
    t.n_dof = n_dof;
    t.n_node = n_node;
    t.skew_flag = skew;
    t.skew_data = angle;
    constrain_mass(t.view(), band_storage{band.data(), n, w}, nullptr, scratch.data());
    const double phi = (3.141592654 * 30) * (1.0 / 180.0), c = std::cos(phi), s = std::sin(phi);
    const double Muu = at(before, w, 3, 3), Muv = at(before, w, 3, 4), Mvv = at(before, w, 4, 4);
    EXPECT_NEAR(at(band, w, 3, 3), c * c * Muu + 2 * c * s * Muv + s * s * Mvv, 1e-12);
    EXPECT_NEAR(at(band, w, 3, 5), c * at(before, w, 3, 5) + s * at(before, w, 4, 5), 1e-12);
    EXPECT_NEAR(at(band, w, 0, 3), c * at(before, w, 0, 3) + s * at(before, w, 0, 4), 1e-12);
    for (int32_t t = 0; t < n; ++t) EXPECT_EQ(at(band, w, 4, t), 0.0) << t;
    EXPECT_EQ(at(band, w, 6, 8), at(before, w, 6, 8));

    std::vector<double> space = filled_band(n, w);
    t.n_coord = 3;
    constrain_mass(t.view(), band_storage{space.data(), n, w}, nullptr, scratch.data());
    EXPECT_EQ(space, before);
}
