// Space bar (code 110).
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/element.h"
#include "tests/elements/element_fixture.h"
#include "tests/elements/length_report.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

// Element e from p1 to p2 with the parameter EA.
element_run run_bar(std::vector<double> p1, const std::vector<double>& p2, double EA, int32_t e = 2)
{
    // p1 is taken by value because it grows into the list x1, y1, z1, x2, y2, z2 that run_element
    // expects; p2 is only read.
    p1.insert(p1.end(), p2.begin(), p2.end());
    return run_element(elem_bar3d, p1, 3, {EA}, 3, e);
}

}  // namespace

TEST(Bar3d, StiffnessOfMembers)
{
    struct row {
        const char* name;
        std::vector<double> p1, p2;
        double EA;
        // The upper triangle of a 6 x 6 matrix with its diagonal has 6 * 7 / 2 = 21 entries.
        std::vector<double> upper;  // 21 values, row by row
    };
    // (2, 3, 6)/7 with EA/L = 49: d*d^T*49 = [[4, 6, 12], [6, 9, 18], [12, 18, 36]]
    const std::vector<double> skew = {4, 6, 12, -4, -6, -12, 9, 18, -6, -9, -18, 36, -12, -18, -36, 4, 6, 12, 9, 18, 36};
    // Swapping the nodes turns d into -d, which leaves d*d^T unchanged, so both rows share one
    // expectation. For the bar along z, L = 5 and EA/L = 2, found only at (2,2), (2,5) and (5,5).
    // EA = 0 still counts as a valid element: zeros are written, not sentinels left.
    const std::vector<row> rows = {
        {"(2, 3, 6), L = 7", {0, 0, 0}, {2, 3, 6}, 343, skew},
        {"the same, nodes swapped", {2, 3, 6}, {0, 0, 0}, 343, skew},
        {"parallel to z", {1, 1, 1}, {1, 1, 6}, 10, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 2, 0, 0, -2, 0, 0, 0, 0, 0, 2}},
        {"EA = 0 gives zeros", {0, 0, 0}, {1, 2, 2}, 0, std::vector<double>(21, 0.0)},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const element_run b = run_bar(r.p1, r.p2, r.EA);
        ASSERT_EQ(b.result, 1);
        EXPECT_EQ(b.ndof, 3);
        EXPECT_EQ(b.nnode, 2);
        // k is not reset per row: row 0 uses values 0 to 5, and row 1 starts with (1,1) at value
        // 6.
        int k = 0;
        for (int i = 0; i < 6; ++i)
            for (int j = i; j < 6; ++j, ++k) EXPECT_NEAR(b.k(i, j), r.upper[k], 1e-12) << i << ", " << j;
        // The routine leaves the entries below the diagonal alone, so they must still hold the
        // sentinel.
        for (int i = 1; i < 6; ++i)
            for (int j = 0; j < i; ++j) EXPECT_EQ(b.k(i, j), sentinel) << "lower " << i << ", " << j;
        for (std::size_t i = 36; i < b.ke.size(); ++i) EXPECT_EQ(b.ke[i], sentinel) << i;
        EXPECT_TRUE(all_sentinel(b.fe));
    }
}

// Checks the matrix by its action on displacements, for a bar parallel to no axis, without listing
// entries.
TEST(Bar3d, RigidMotionsCostNoEnergyAndStretchDoes)
{
    const double p1[3] = {0.3, -1.2, 2.0}, p2[3] = {2.1, 0.4, -0.5};
    const element_run b = run_bar({p1[0], p1[1], p1[2]}, {p2[0], p2[1], p2[2]}, 17.0);
    ASSERT_EQ(b.result, 1);
    std::vector<std::vector<double>> modes;
    // Translation along axis a moves both nodes by 1, for instance DOFs 0 and 3 for a = 0.
    for (int a = 0; a < 3; ++a) {
        std::vector<double> t(6, 0.0);
        t[a] = t[3 + a] = 1;
        modes.push_back(t);
    }
    // The two ends differ by w x d, which is perpendicular to the bar, so its length does not
    // change to first order.
    for (int a = 0; a < 3; ++a) {  // small rotation about axis a: u = w x r
        const double w[3] = {a == 0 ? 1.0 : 0.0, a == 1 ? 1.0 : 0.0, a == 2 ? 1.0 : 0.0};
        std::vector<double> u(6);
        for (int n = 0; n < 2; ++n) {
            const double* r = n == 0 ? p1 : p2;
            u[3 * n + 0] = w[1] * r[2] - w[2] * r[1];
            u[3 * n + 1] = w[2] * r[0] - w[0] * r[2];
            u[3 * n + 2] = w[0] * r[1] - w[1] * r[0];
        }
        modes.push_back(u);
    }
    for (const auto& u : modes)
        for (int r = 0; r < 6; ++r) {
            // The sum runs over whole rows, so it reads through sym; k would return sentinels
            // below the diagonal.
            double s = 0;
            for (int c = 0; c < 6; ++c) s += b.sym(r, c) * u[c];
            EXPECT_NEAR(s, 0, 1e-12) << r;
        }
    // Pulling node 2 apart by delta along the axis: force EA/L*delta along it.
    const double d[3] = {p2[0] - p1[0], p2[1] - p1[1], p2[2] - p1[2]};
    const double L = std::sqrt(d[0] * d[0] + d[1] * d[1] + d[2] * d[2]);
    // Node 1 is held and node 2 moves by the unit vector d/L (delta = 1), so rows 3 to 5 must give
    // the force 17/L along d/L.
    for (int a = 0; a < 3; ++a) {
        double s = 0;
        for (int c = 0; c < 3; ++c) s += b.sym(3 + a, 3 + c) * d[c] / L;
        EXPECT_NEAR(s, 17.0 / L * d[a] / L, 1e-12);
    }
}

TEST(Bar3d, DegenerateMemberIsReportedAndWritesNothing)
{
    struct row {
        const char* name;
        int32_t e;
        std::vector<double> p2;  // p1 = (1, 1, 1)
        std::string message;
    };
    // Number and length are padded to 6 and 12 characters; 123456 fills its field and leaves no
    // blank after "Element".
    const std::vector<row> rows = {
        {"equal coordinates", 3, {1, 1, 1}, "Element     3 hat die L\xE4nge           0"},
        {"length 5e-9", 123456, {1, 1, 1 + 5e-9}, "Element123456 hat die L\xE4nge       5e-09"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        // Clears what earlier rows recorded, so the report checked below belongs to this bar.
        hooks::reset();
        const element_run b = run_bar({1, 1, 1}, r.p2, 10, r.e);
        expect_no_element(b, 3, 2);
        ASSERT_NO_FATAL_FAILURE(expect_length_reported(r.message));
    }
}

TEST(Bar3d, DerivedTypeThroughTheModule)
{
    // (3,3,2,1): a tripod of three bars from the ground to an apex; the apex
    // gets the sum of the three d*d^T*EA/L blocks.
    const matrix xy(4, 3, {0, 0, 0, 4, 0, 0, 0, 4, 0, 0, 0, 3});
    // Matrices are listed row by row: each row here joins a ground node 1, 2 or 3 to node 4, the
    // apex.
    const matrix km(3, 2, {1, 4, 2, 4, 3, 4});
    const matrix ep(3, 1, {5, 5, 5});
    const matrix kr(4, 3, {1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 0, 0});
    const matrix none = matrix::zeros(4, 3);
    hooks::reset();
    const call_result res = run_mekolit({xy, km, ep, kr, none, none, none, none});
    ASSERT_FALSE(res.failed) << res.message;
    // Four nodes with three DOFs each; the checks below read up to row 11, so a smaller band must
    // stop the test here.
    ASSERT_EQ(res.band.m, 12u);
    // member 1: along z, L = 3, EA/L = 5/3; members 2, 3: L = 5, EA/L = 1,
    // directions (-0.8, 0, 0.6) and (0, -0.8, 0.6)
    EXPECT_NEAR(res.band(9, 0), 0.64, 1e-12);                    // x-x
    EXPECT_NEAR(res.band(10, 0), 0.64, 1e-12);                   // y-y
    EXPECT_NEAR(res.band(11, 0), 5.0 / 3 + 2 * 0.36, 1e-12);     // z-z
    // The second index is the distance from the diagonal: (9, 2) couples DOFs 9 and 11. Only
    // member 2 has both x and z parts, giving -0.8 * 0.6 = -0.48.
    EXPECT_NEAR(res.band(9, 2), -0.48, 1e-12);                   // x-z
    // No member has both an x and a y part, so the sum of the three blocks is zero here.
    EXPECT_NEAR(res.band(9, 1), 0, 1e-12);                       // x-y
}
