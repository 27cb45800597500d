// Plane frames (codes 20, 10020) and the consistent frame mass matrix.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/element.h"
#include "elements/mass_matrices.h"
#include "tests/elements/element_fixture.h"
#include "tests/elements/length_report.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

// Member e from (x1, y1) to (x2, y2).
element_run run_frame(element_routine routine, double x1, double y1, double x2, double y2,
                      const std::vector<double>& params, int32_t e = 2)
{
    // Coordinates go in node by node, and the 3 is the number of unknowns per node (u, v, phi)
    // that the tests later expect back as ndof.
    return run_element(routine, {x1, y1, x2, y2}, 2, params, 3, e);
}

// Unlike run_frame, the routine is fixed here. The tests read the result as a full 6 x 6 matrix
// stored row by row, so entry (i, j) is mass[6 * i + j].
mass_run run_frame_mass(double x1, double y1, double x2, double y2, const std::vector<double>& params,
                        int32_t e = 2)
{
    return run_mass(frame2d_mass_matrix, {x1, y1, x2, y2}, 2, params, 6, e);
}

// Upper triangle row by row, 21 values.
using upper21 = std::vector<double>;

// Checks both what a stiffness routine writes and what it must leave alone. The tolerance is
// relative plus absolute, so expected zeros still get a margin of 1e-12. The vector u must hold 21
// values, since its length is not checked.
void expect_upper(const element_run& f, const upper21& u)
{
    // k runs on across the rows, which shrink from 6 entries to 1: u[5] is (0, 5), u[6] is (1, 1)
    // and u[20] is (5, 5).
    int k = 0;
    for (int r = 0; r < 6; ++r)
        for (int c = r; c < 6; ++c, ++k)
            EXPECT_NEAR(f.k(r, c), u[k], 1e-12 * std::fabs(u[k]) + 1e-12) << "row " << r << " col " << c;
    // The comparison is exact because these entries must still hold the fill value. A routine that
    // also wrote the lower triangle would fail here even with correct numbers.
    for (int r = 1; r < 6; ++r)
        for (int c = 0; c < r; ++c) EXPECT_EQ(f.k(r, c), sentinel) << "lower entry " << r << ", " << c;
    // The 6 x 6 matrix takes 36 entries, so anything changed from index 36 on is a write past the
    // element's own block.
    for (std::size_t i = 36; i < f.ke.size(); ++i) EXPECT_EQ(f.ke[i], sentinel) << i;
}

}  // namespace

TEST(Frame2d, StiffnessAndLoadVectors)
{
    struct row {
        const char* name;
        element_routine routine;
        double x2, y2;  // from (0, 0)
        std::vector<double> params;
        upper21 ke;
        std::vector<double> fe;  // or none when it writes no vector
    };
    // EI = 8, EA = 100, L = 2 give EA/L = 50, 12*EI/L^3 = 12, 6*EI/L^2 = 12, 4*EI/L = 16 and
    // 2*EI/L = 8. The two 12s coincide only because L = 2; the rows with other lengths tell them
    // apart.
    const upper21 along_x = {50, 0, 0, -50, 0, 0, 12, 12, 0, -12, 12, 16, 0, -12, 8, 50, 0, 0, 12, -12, 16};
    // Parameters are EI, EA and the line load at node 1 and node 2, acting across the member.
    // Uniform q gives q*L/2 and q*L^2/12 per node: for (3, 4) with q = 2 that is 5 along (-0.8,
    // 0.6), hence (-4, 3), and 50/12 = 25/6. A triangle with peak 10 over L = 6 gives 7*q*L/20 =
    // 21 and q*L^2/20 = 18 at the loaded end, 3*q*L/20 = 9 and q*L^2/30 = 12 at the other.
    const std::vector<row> rows = {
        {"along x, uniform load", elem_frame2d, 2, 0, {8, 100, 1, 1}, along_x, {0, 1, 1.0 / 3, 0, 1, -1.0 / 3}},
        {"along y: load points in -x", elem_frame2d, 0, 2, {8, 100, 1, 1},
         {12, 0, -12, -12, 0, -12, 50, 0, 0, -50, 0, 16, 12, 0, 8, 12, 0, 12, 50, 0, 16},
         {-1, 0, 1.0 / 3, -1, 0, -1.0 / 3}},
        {"skewed (3, 4)", elem_frame2d, 3, 4, {125, 500, 2, 2},
         {43.68, 42.24, -24, -43.68, -42.24, -24, 68.32, 18, -42.24, -68.32, 18, 100, 24, -18, 50, 43.68, 42.24,
          24, 68.32, -18, 100},
         {-4, 3, 25.0 / 6, -4, 3, -25.0 / 6}},
        {"triangular load falling", elem_frame2d, 6, 0, {1, 1, 10, 0},
         {1.0 / 6, 0, 0, -1.0 / 6, 0, 0, 1.0 / 18, 1.0 / 6, 0, -1.0 / 18, 1.0 / 6, 2.0 / 3, 0, -1.0 / 6, 1.0 / 3,
          1.0 / 6, 0, 0, 1.0 / 18, -1.0 / 6, 2.0 / 3},
         {0, 21, 18, 0, 9, -12}},
        {"triangular load rising", elem_frame2d, 6, 0, {1, 1, 0, 10},
         {1.0 / 6, 0, 0, -1.0 / 6, 0, 0, 1.0 / 18, 1.0 / 6, 0, -1.0 / 18, 1.0 / 6, 2.0 / 3, 0, -1.0 / 6, 1.0 / 3,
          1.0 / 6, 0, 0, 1.0 / 18, -1.0 / 6, 2.0 / 3},
         {0, 9, 12, 0, 21, -18}},
        {"mass code: stiffness, no element vector", elem_frame2d_mass, 2, 0, {8, 100, 210}, along_x, {}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const element_run f = run_frame(r.routine, 0, 0, r.x2, r.y2, r.params);
        // A failure here ends the whole test, so the rows after it do not run; the trace above
        // names the row that failed.
        ASSERT_EQ(f.result, 1);
        EXPECT_EQ(f.ndof, 3);
        EXPECT_EQ(f.nnode, 2);
        expect_upper(f, r.ke);
        for (int i = 0; i < 6; ++i) {
            if (r.fe.empty())
                EXPECT_EQ(f.fe[i], sentinel) << "fe " << i;
            else
                EXPECT_NEAR(f.fe[i], r.fe[i], 1e-13) << "fe " << i;
        }
    }
}

TEST(Frame2d, MixedTermsGoThroughTheRatio)
{
    // (3, 4) member with EI = 125, EA = 500: k = EI/L^3 = 1, r = 100; entry 0
    // is (r*cx*cx + 12*cy*cy)*k and entry 1 is (r - 12)*k*cx*cy, bit for bit.
    const element_run f = run_frame(elem_frame2d, 0, 0, 3, 4, {125, 500, 0, 0});
    ASSERT_EQ(f.result, 1);
    // The products below must keep their order and grouping, because EXPECT_EQ allows no rounding
    // difference. Multiplying cx*cy first, for example, could change the last bit.
    const double cx = 3.0 / 5, cy = 4.0 / 5;
    EXPECT_EQ(f.ke[0], (100 * cx * cx + 12 * cy * cy) * 1.0);
    EXPECT_EQ(f.ke[1], (100.0 - 12) * 1.0 * cx * cy);
    // Index 7 is entry (1, 1) of the 6 x 6 matrix, the same expression as entry 0 with cx and cy
    // exchanged.
    EXPECT_EQ(f.ke[7], (100 * cy * cy + 12 * cx * cx) * 1.0);
}

TEST(Frame2d, SkewedMemberIsRigidAndBendsLikeACantilever)
{
    // Member of length 5 at an odd angle: rigid translations and the rigid
    // rotation about node 1 cost no energy; fixing node 1 and pushing node 2
    // across the axis gives the cantilever answers P*L^3/(3*EI) and
    // P*L^2/(2*EI), and along the axis P*L/EA.
    const double L = 5, a = 0.7, EI = 3.5, EA = 900, P = 2;
    const double cx = std::cos(a), cy = std::sin(a);
    // Node 1 lies at (1, -2), away from the origin, so the rotation mode below has nonzero
    // translations at both nodes.
    const double x[2] = {1, 1 + L * cx}, y[2] = {-2, -2 + L * cy};
    const element_run f = run_frame(elem_frame2d, x[0], y[0], x[1], y[1], {EI, EA, 0, 0});
    ASSERT_EQ(f.result, 1);
    // The third mode is a unit rotation about the origin: u = -y, v = x, phi = 1 at each node.
    const double modes[3][6] = {
        {1, 0, 0, 1, 0, 0},
        {0, 1, 0, 0, 1, 0},
        {-y[0], x[0], 1, -y[1], x[1], 1},
    };
    for (const auto& u : modes)
        for (int r = 0; r < 6; ++r) {
            double s = 0;
            // Reads through sym, not k, because the lower triangle holds no stiffness values. The
            // bound below scales with EA, the largest rigidity, since large axial terms have to
            // cancel in this sum.
            for (int c = 0; c < 6; ++c) s += f.sym(r, c) * u[c];
            EXPECT_NEAR(s, 0, 1e-9 * EA) << "row " << r;
        }

    // Solve the node-2 block K22 * d = F by Cramer's rule (3 x 3).
    auto solve = [&](const double F[3], double d[3]) {
        // Keeping only unknowns 3 to 5 is what clamps node 1. The block is invertible only while
        // EI and EA are both nonzero, and the division by D relies on that.
        double K[3][3];
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j) K[i][j] = f.sym(3 + i, 3 + j);
        auto det = [](double M[3][3]) {
            return M[0][0] * (M[1][1] * M[2][2] - M[1][2] * M[2][1]) -
                   M[0][1] * (M[1][0] * M[2][2] - M[1][2] * M[2][0]) +
                   M[0][2] * (M[1][0] * M[2][1] - M[1][1] * M[2][0]);
        };
        const double D = det(K);
        for (int k = 0; k < 3; ++k) {
            double Mk[3][3];
            // Mk is K with column k replaced by the load, so det(Mk)/D is the k-th displacement.
            for (int i = 0; i < 3; ++i)
                for (int j = 0; j < 3; ++j) Mk[i][j] = j == k ? F[i] : K[i][j];
            d[k] = det(Mk) / D;
        }
    };
    double d[3];
    // (-cy, cx) is the unit vector across the member. The checks project the displacement back
    // onto it and onto the axis, where a transverse load must cause no movement.
    const double across[3] = {-cy * P, cx * P, 0};
    solve(across, d);
    EXPECT_NEAR(-cy * d[0] + cx * d[1], P * L * L * L / (3 * EI), 1e-9);
    EXPECT_NEAR(cx * d[0] + cy * d[1], 0, 1e-9);
    EXPECT_NEAR(d[2], P * L * L / (2 * EI), 1e-9);
    const double along[3] = {cx * P, cy * P, 0};
    solve(along, d);
    EXPECT_NEAR(cx * d[0] + cy * d[1], P * L / EA, 1e-12);
    EXPECT_NEAR(d[2], 0, 1e-12);
}

TEST(Frame2d, WithoutBendingRigidityActsAsABar)
{
    // EI = 0: finite entries, and on (u, v) exactly the plane bar's matrix;
    // the rotations get nothing, as a pin-ended member would.
    for (element_routine routine : {elem_frame2d, elem_frame2d_mass}) {
        // With EI = 0 a ratio such as EA*L^2/EI has no finite value, so this case needs its own
        // handling. Both stiffness codes must pass it.
        const element_run f = run_frame(routine, 0, 0, 3, 4, {0, 10, 1, 1});
        ASSERT_EQ(f.result, 1);
        // Maps the bar's four translations to frame unknowns, skipping the rotations at 2 and 5.
        const int uv[4] = {0, 1, 3, 4};
        // bar of EA = 10 on (0,0)-(3,4): k = 2, cx = 0.6, cy = 0.8
        const double bar[4][4] = {{0.72, 0.96, -0.72, -0.96},
                                  {0.96, 1.28, -0.96, -1.28},
                                  {-0.72, -0.96, 0.72, 0.96},
                                  {-0.96, -1.28, 0.96, 1.28}};
        for (int i = 0; i < 4; ++i)
            for (int j = i; j < 4; ++j) EXPECT_NEAR(f.sym(uv[i], uv[j]), bar[i][j], 1e-15);
        for (int r = 0; r < 6; ++r) {
            EXPECT_EQ(f.sym(r, 2), 0.0) << r;
            EXPECT_EQ(f.sym(r, 5), 0.0) << r;
        }
        for (int r = 0; r < 6; ++r)
            for (int c = r; c < 6; ++c) EXPECT_TRUE(std::isfinite(f.k(r, c))) << r << ", " << c;
    }
}

TEST(Frame2d, MassMatrix)
{
    // mu = 210, L = 2: mu*L/420 = 1, so the rows are the local pattern.
    const mass_run f = run_frame_mass(0, 0, 2, 0, {8, 100, 210});
    ASSERT_EQ(f.result, 1);
    // With L = 2 the length-dependent entries are 22*L = 44, 13*L = 26, 4*L^2 = 16 and 3*L^2 = 12.
    const double along_x[36] = {140, 0, 0,   70, 0,   0,   0,  156, 44,  0,   54,  -26, 0,  44, 16,  0,   26,  -12,
                                70,  0, 0,   140, 0,  0,   0,  54,  26,  0,   156, -44, 0,  -26, -12, 0,  -44, 16};
    for (int i = 0; i < 36; ++i) EXPECT_NEAR(f.mass[i], along_x[i], 1e-12) << i;

    // A skewed member: the global matrix is T^T*Mloc*T with the nodal
    // rotation T, both triangles written.
    const double L = 5, cx = 0.6, cy = 0.8, mu = 4.2;
    const mass_run g = run_frame_mass(0, 0, 3, 4, {8, 100, mu});
    ASSERT_EQ(g.result, 1);
    const std::vector<double>& m = g.mass;
    const double mm = mu * L / 420;
    const double loc[6][6] = {{140, 0, 0, 70, 0, 0},
                              {0, 156, 22 * L, 0, 54, -13 * L},
                              {0, 22 * L, 4 * L * L, 0, 13 * L, -3 * L * L},
                              {70, 0, 0, 140, 0, 0},
                              {0, 54, 13 * L, 0, 156, -22 * L},
                              {0, -13 * L, -3 * L * L, 0, -22 * L, 4 * L * L}};
    // T turns global components into local ones, one block per node; rotations about the plane's
    // normal are the same in both systems, hence the 1.
    double T[6][6] = {};
    for (int b = 0; b < 2; ++b) {
        T[3 * b][3 * b] = cx;
        T[3 * b][3 * b + 1] = cy;
        T[3 * b + 1][3 * b] = -cy;
        T[3 * b + 1][3 * b + 1] = cx;
        T[3 * b + 2][3 * b + 2] = 1;
    }
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            double s = 0;
            for (int a = 0; a < 6; ++a)
                for (int b = 0; b < 6; ++b) s += T[a][i] * loc[a][b] * T[b][j];
            EXPECT_NEAR(m[6 * i + j], s * mm, 1e-12) << i << ", " << j;
        }
    // Rigid translation in any direction carries the member's mass mu*L.
    double total = 0;
    // Unknowns 0 and 3 are the x translations. The axial entries and the transverse entries each
    // sum to 420, so the direction drops out: 420 * mu*L/420 = 4.2 * 5 = 21.
    for (int i : {0, 3})
        for (int j : {0, 3}) total += m[6 * i + j];
    EXPECT_NEAR(total, mu * L, 1e-12);
}

TEST(Frame2d, DegenerateMemberIsReportedAndWritesNothing)
{
    struct row {
        const char* name;
        element_routine routine;
        int32_t e;
        double x2, y2;
        std::string message;
    };
    // The element number is right-aligned in 6 places and the length in 12, so 123456 leaves no
    // gap after the word. The 5e-9 row shows that a short but nonzero length is rejected as well.
    // \xE4 is a single Latin-1 byte, not UTF-8.
    const std::vector<row> rows = {
        {"frame, length 0", elem_frame2d, 3, 0, 0, "Element     3 hat die L\xE4nge           0"},
        {"frame, length 5e-9", elem_frame2d, 123456, 3e-9, 4e-9, "Element123456 hat die L\xE4nge       5e-09"},
        {"mass code, length 0", elem_frame2d_mass, 20, 0, 0, "Element    20 hat die L\xE4nge           0"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        hooks::reset();
        expect_no_element(run_frame(r.routine, 0, 0, r.x2, r.y2, {8, 100, 1, 1}, r.e), 3, 2);
        // A fatal assertion inside a helper only returns from that helper; this wrapper makes it
        // stop the test.
        ASSERT_NO_FATAL_FAILURE(expect_length_reported(r.message));
    }
    hooks::reset();
    // Both ends sit at (1, 1), so the zero length comes from the difference and not from zero
    // coordinates.
    const mass_run f = run_frame_mass(1, 1, 1, 1, {8, 100, 210}, 2);
    EXPECT_EQ(f.result, 0);
    ASSERT_NO_FATAL_FAILURE(expect_length_reported("Element     2 hat die L\xE4nge           0"));
    EXPECT_TRUE(all_sentinel(f.mass));
}

TEST(Frame2d, DerivedTypesThroughTheModule)
{
    // One member (0,0)-(2,0), EI = 8, EA = 100; node 1 clamped. Node 2's
    // block: u-u 50, v-v 12, v-phi -12, phi-phi 16; the uniform load q = 1
    // gives (0, 1, -1/3) there. The mass code gives the stiffness alone.
    const matrix xy(2, 2, {0, 0, 2, 0});
    const matrix km(1, 2, {1, 2});
    // One row per node, one column per unknown: the ones hold all three unknowns of node 1.
    const matrix kr(2, 3, {1, 1, 1, 0, 0, 0});
    const matrix none = matrix::zeros(2, 3);
    struct row {
        const char* name;
        matrix ep;
        double load_v2, load_phi2;
    };
    // No element type is passed, so the number of columns in ep decides: four give the line load
    // frame, three the mass code.
    const std::vector<row> rows = {
        {"(2,3,2,4): line load", matrix(1, 4, {8, 100, 1, 1}), 1, -1.0 / 3},
        {"(2,3,2,3): mass code", matrix(1, 3, {8, 100, 210}), 0, 0},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        hooks::reset();
        const call_result res = run_mekolit({xy, km, r.ep, kr, none, none, none, none});
        ASSERT_FALSE(res.failed) << res.message;
        EXPECT_EQ(res.status, 1.0);
        ASSERT_EQ(res.band.m, 6u);
        // Row i, column d of the band holds K(i, i + d), and node 2 owns rows 3 to 5. So band(4,
        // 1) is K(4, 5), the v-phi term.
        EXPECT_NEAR(res.band(3, 0), 50, 1e-12);
        EXPECT_NEAR(res.band(4, 0), 12, 1e-12);
        EXPECT_NEAR(res.band(4, 1), -12, 1e-12);
        EXPECT_NEAR(res.band(5, 0), 16, 1e-12);
        EXPECT_NEAR(res.load.values[4], r.load_v2, 1e-14);
        EXPECT_NEAR(res.load.values[5], r.load_phi2, 1e-14);
    }
}
