// Space frames: code 120 with its default section axes, code 121 with the
// section rolled about the member axis.
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "elements/element.h"
#include "tests/elements/element_fixture.h"
#include "tests/elements/length_report.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

using vec3 = std::array<double, 3>;

// E = 1, G = 1, Iy = 4, Iz = 8, It = 6, A = 2.
const std::vector<double> section = {1, 1, 4, 8, 6, 2};

// Member e from p1 to p2; code 120, or code 121 when params holds a roll.
element_run run_frame(vec3 p1, vec3 p2, const std::vector<double>& params = section, int32_t e = 2)
{
    const element_routine routine = params.size() > 6 ? elem_frame3d_rolled : elem_frame3d;
    return run_element(routine, {p1[0], p1[1], p1[2], p2[0], p2[1], p2[2]}, 3, params, 6, e);
}

// The section with the roll beta (degrees) as seventh parameter.
std::vector<double> rolled(std::vector<double> s, double beta)
{
    s.push_back(beta);
    return s;
}

// Textbook local stiffness of the space beam (axial, torsion, bending in the
// local x-y plane with Iz, in the local x-z plane with Iy).
void local_matrix(const std::vector<double>& s, double L, double K[12][12])
{
    const double E = s[0], G = s[1], Iy = s[2], Iz = s[3], It = s[4], A = s[5];
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) K[i][j] = 0;
    auto set = [&](int i, int j, double v) { K[i][j] = K[j][i] = v; };
    const double a = E * A / L, t = G * It / L;
    const double z12 = 12 * E * Iz / (L * L * L), z6 = 6 * E * Iz / (L * L), z4 = 4 * E * Iz / L, z2 = 2 * E * Iz / L;
    const double y12 = 12 * E * Iy / (L * L * L), y6 = 6 * E * Iy / (L * L), y4 = 4 * E * Iy / L, y2 = 2 * E * Iy / L;
    set(0, 0, a), set(6, 6, a), set(0, 6, -a);
    set(3, 3, t), set(9, 9, t), set(3, 9, -t);
    // v, theta_z: w' = theta_z
    set(1, 1, z12), set(7, 7, z12), set(1, 7, -z12);
    set(1, 5, z6), set(1, 11, z6), set(5, 7, -z6), set(7, 11, -z6);
    set(5, 5, z4), set(11, 11, z4), set(5, 11, z2);
    // w, theta_y: w' = -theta_y
    set(2, 2, y12), set(8, 8, y12), set(2, 8, -y12);
    set(2, 4, -y6), set(2, 10, -y6), set(4, 8, y6), set(8, 10, y6);
    set(4, 4, y4), set(10, 10, y4), set(4, 10, y2);
}

// Expected global matrix T^T*Kloc*T from the local axes as worked out by hand.
void expect_global(const element_run& f, const std::vector<double>& s, double L, vec3 ex, vec3 ey, vec3 ez,
                   double tol)
{
    double K[12][12];
    local_matrix(s, L, K);
    const vec3 R[3] = {ex, ey, ez};
    auto T = [&](int i, int j) { return i / 3 == j / 3 ? R[i % 3][j % 3] : 0.0; };
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) {
            double v = 0;
            for (int a = 0; a < 12; ++a)
                for (int b = 0; b < 12; ++b) v += T(a, i) * K[a][b] * T(b, j);
            EXPECT_NEAR(f.k(i, j), v, tol) << i << ", " << j;
        }
}

void expect_row(const element_run& f, int r, const std::vector<double>& row)
{
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(f.k(r, j), row[j], 1e-12) << "row " << r << " col " << j;
}

void expect_diagonal(const element_run& f, const std::vector<double>& d)
{
    for (int j = 0; j < 12; ++j) EXPECT_NEAR(f.k(j, j), d[j], 1e-12) << "diagonal " << j;
}

// Rigid motions cost no force: translation t, or rotation w about the origin
// (u = w x r at each node, nodal rotations w); scale is the largest entry.
void expect_rigid(const element_run& f, vec3 p1, vec3 p2, double scale)
{
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        vec3 t = {0, 0, 0}, w = {0, 0, 0};
        (k < 3 ? t : w)[k % 3] = 1;
        double u[12];
        for (int n = 0; n < 2; ++n) {
            const vec3& r = n == 0 ? p1 : p2;
            u[6 * n + 0] = t[0] + w[1] * r[2] - w[2] * r[1];
            u[6 * n + 1] = t[1] + w[2] * r[0] - w[0] * r[2];
            u[6 * n + 2] = t[2] + w[0] * r[1] - w[1] * r[0];
            u[6 * n + 3] = w[0];
            u[6 * n + 4] = w[1];
            u[6 * n + 5] = w[2];
        }
        for (int i = 0; i < 12; ++i) {
            double s = 0;
            for (int j = 0; j < 12; ++j) s += f.k(i, j) * u[j];
            EXPECT_NEAR(s, 0, 1e-12 * scale) << "row " << i;
        }
    }
}

// Solves the 6 x 6 system A*x = b in place (Gauss with partial pivoting).
void solve6(double A[6][6], double b[6])
{
    for (int k = 0; k < 6; ++k) {
        int p = k;
        for (int i = k + 1; i < 6; ++i)
            if (std::fabs(A[i][k]) > std::fabs(A[p][k])) p = i;
        for (int j = 0; j < 6; ++j) std::swap(A[k][j], A[p][j]);
        std::swap(b[k], b[p]);
        for (int i = k + 1; i < 6; ++i) {
            const double m = A[i][k] / A[k][k];
            for (int j = k; j < 6; ++j) A[i][j] -= m * A[k][j];
            b[i] -= m * b[k];
        }
    }
    for (int k = 5; k >= 0; --k) {
        for (int j = k + 1; j < 6; ++j) b[k] -= A[k][j] * b[j];
        b[k] /= A[k][k];
    }
}

}  // namespace

TEST(Frame3d, MemberAlongXIsTheLocalMatrix)
{
    const element_run f = run_frame({0, 0, 0}, {2, 0, 0});
    ASSERT_EQ(f.result, 1);
    EXPECT_EQ(f.ndof, 6);
    EXPECT_EQ(f.nnode, 2);
    const std::vector<std::vector<double>> rows = {
        {1, 0, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0},     {0, 12, 0, 0, 0, 12, 0, -12, 0, 0, 0, 12},
        {0, 0, 6, 0, -6, 0, 0, 0, -6, 0, -6, 0},   {0, 0, 0, 3, 0, 0, 0, 0, 0, -3, 0, 0},
        {0, 0, -6, 0, 8, 0, 0, 0, 6, 0, 4, 0},     {0, 12, 0, 0, 0, 16, 0, -12, 0, 0, 0, 8},
        {-1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0},     {0, -12, 0, 0, 0, -12, 0, 12, 0, 0, 0, -12},
        {0, 0, -6, 0, 6, 0, 0, 0, 6, 0, 6, 0},     {0, 0, 0, -3, 0, 0, 0, 0, 0, 3, 0, 0},
        {0, 0, -6, 0, 4, 0, 0, 0, 6, 0, 8, 0},     {0, 12, 0, 0, 0, 8, 0, -12, 0, 0, 0, 16},
    };
    for (int r = 0; r < 12; ++r) expect_row(f, r, rows[r]);
    EXPECT_TRUE(all_sentinel(f.fe));
}

TEST(Frame3d, AxisAlignedMembers)
{
    struct row {
        const char* name;
        vec3 p2;
        std::vector<double> diagonal;
        int r1, r2;
        std::vector<double> row1, row2;
    };
    const std::vector<row> rows = {
        {"along +y: ey = -x, ez = +z", {0, 2, 0}, {12, 1, 6, 8, 3, 16, 12, 1, 6, 8, 3, 16}, 0, 2,
         {12, 0, 0, 0, 0, -12, -12, 0, 0, 0, 0, -12}, {0, 0, 6, 6, 0, 0, 0, 0, -6, 6, 0, 0}},
        {"along +z: ey = +y, ez = -x", {0, 0, 2}, {6, 12, 1, 16, 8, 3, 6, 12, 1, 16, 8, 3}, 0, 1,
         {6, 0, 0, 0, 6, 0, -6, 0, 0, 0, 6, 0}, {0, 12, 0, -12, 0, 0, 0, -12, 0, -12, 0, 0}},
        {"along -z: ey = +y, ez = +x", {0, 0, -2}, {6, 12, 1, 16, 8, 3, 6, 12, 1, 16, 8, 3}, 0, 1,
         {6, 0, 0, 0, -6, 0, -6, 0, 0, 0, -6, 0}, {0, 12, 0, 12, 0, 0, 0, -12, 0, 12, 0, 0}},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const element_run f = run_frame({0, 0, 0}, r.p2);
        ASSERT_EQ(f.result, 1);
        expect_diagonal(f, r.diagonal);
        expect_row(f, r.r1, r.row1);
        expect_row(f, r.r2, r.row2);
        EXPECT_TRUE(all_sentinel(f.fe));
    }
}

TEST(Frame3d, SkewedMembersFollowTheirLocalAxes)
{
    const double s5 = std::sqrt(5.0);
    struct row {
        const char* name;
        vec3 p2;
        double L;
        vec3 ex, ey, ez;
        double tol;
    };
    const std::vector<row> rows = {
        {"(3, 4, 0)", {3, 4, 0}, 5, {0.6, 0.8, 0}, {-0.8, 0.6, 0}, {0, 0, 1}, 1e-12},
        {"(1, 2, 2)", {1, 2, 2}, 3, {1.0 / 3, 2.0 / 3, 2.0 / 3}, {-2 / s5, 1 / s5, 0},
         {-2 / (3 * s5), -4 / (3 * s5), s5 / 3}, 1e-12},
        // horizontal projection 0.5e-7 < 1e-7: taken as parallel to z
        {"just inside the z tolerance", {0, 0.5e-7, 1}, 1, {0, 0.5e-7, 1}, {0, 1, 0}, {-1, 0, 0}, 1e-10},
        // 2e-7 >= 1e-7: ey = z x ex normalised = -x, ez = (0, -1, 2e-7)
        {"just outside the z tolerance", {0, 2e-7, 1}, 1, {0, 2e-7, 1}, {-1, 0, 0}, {0, -1, 2e-7}, 1e-10},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        const element_run f = run_frame({0, 0, 0}, r.p2);
        ASSERT_EQ(f.result, 1);
        expect_global(f, section, r.L, r.ex, r.ey, r.ez, r.tol);
    }
}

TEST(Frame3d, ToleranceDecidesWhichBendingStiffnessActsAlongX)
{
    // Length 1: 12*E*Iy = 48 across ez, 12*E*Iz = 96 across ey. Near-vertical
    // members take ey = +y inside the tolerance (x is then across ez) and
    // ey = -x outside it.
    const element_run inside = run_frame({0, 0, 0}, {0, 0.5e-7, 1});
    const element_run outside = run_frame({0, 0, 0}, {0, 2e-7, 1});
    ASSERT_EQ(inside.result, 1);
    ASSERT_EQ(outside.result, 1);
    EXPECT_NEAR(inside.k(0, 0), 48, 1e-6);
    EXPECT_NEAR(inside.k(1, 1), 96, 1e-6);
    EXPECT_NEAR(outside.k(0, 0), 96, 1e-6);
    EXPECT_NEAR(outside.k(1, 1), 48, 1e-6);
}

TEST(Frame3d, SkewedMemberIsSymmetricAndRigid)
{
    const vec3 p1 = {0.5, -1.0, 2.0}, p2 = {2.3, 1.4, 0.7};
    const element_run f = run_frame(p1, p2, {210, 80, 3, 5, 7, 11});
    ASSERT_EQ(f.result, 1);
    double scale = 0;
    for (int i = 0; i < 144; ++i) scale = std::max(scale, std::fabs(f.ke[i]));
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < i; ++j) EXPECT_NEAR(f.k(i, j), f.k(j, i), 1e-14 * scale) << i << ", " << j;

    expect_rigid(f, p1, p2, scale);
}

TEST(Frame3d, CantileverAnswersAlongTheLocalAxes)
{
    // Member (0,0,0)-(1,2,2), L = 3, node 1 clamped: a force P along ez bends
    // with Iy, along ey with Iz, along ex stretches, a torque about ex twists.
    const double s5 = std::sqrt(5.0), L = 3, E = 7, G = 3, Iy = 2, Iz = 5, It = 4, A = 9;
    const vec3 ex = {1.0 / 3, 2.0 / 3, 2.0 / 3}, ey = {-2 / s5, 1 / s5, 0},
               ez = {-2 / (3 * s5), -4 / (3 * s5), s5 / 3};
    const element_run f = run_frame({0, 0, 0}, {1, 2, 2}, {E, G, Iy, Iz, It, A});
    ASSERT_EQ(f.result, 1);
    struct load {
        const char* name;
        vec3 force, moment, along;
        bool rotation;
        double expected;
    };
    const std::vector<load> loads = {
        {"force along ez", ez, {0, 0, 0}, ez, false, L * L * L / (3 * E * Iy)},
        {"force along ey", ey, {0, 0, 0}, ey, false, L * L * L / (3 * E * Iz)},
        {"force along ex", ex, {0, 0, 0}, ex, false, L / (E * A)},
        {"torque about ex", {0, 0, 0}, ex, ex, true, L / (G * It)},
        {"force along ez: end rotation about ey", ez, {0, 0, 0}, ey, true, -L * L / (2 * E * Iy)},
    };
    for (const load& c : loads) {
        SCOPED_TRACE(c.name);
        double K[6][6], b[6];
        for (int i = 0; i < 6; ++i)
            for (int j = 0; j < 6; ++j) K[i][j] = f.k(6 + i, 6 + j);
        for (int a = 0; a < 3; ++a) b[a] = c.force[a], b[3 + a] = c.moment[a];
        solve6(K, b);
        const int o = c.rotation ? 3 : 0;
        const double d = b[o] * c.along[0] + b[o + 1] * c.along[1] + b[o + 2] * c.along[2];
        EXPECT_NEAR(d, c.expected, 1e-12);
    }
}

TEST(Frame3d, DegenerateMemberIsReportedAndWritesNothing)
{
    struct row {
        const char* name;
        std::vector<double> params;  // with a roll: code 121
        int32_t e;
        vec3 p2;  // p1 = (0, 0, 0)
        std::string message;
    };
    const std::vector<row> rows = {
        {"equal coordinates", section, 3, {0, 0, 0}, "Element     3 hat die L\xE4nge           0"},
        {"length 5e-9", section, 123456, {5e-9, 0, 0}, "Element123456 hat die L\xE4nge       5e-09"},
        {"rolled, equal coordinates", rolled(section, 30), 3, {0, 0, 0}, "Element     3 hat die L\xE4nge           0"},
        {"rolled, length 5e-9", rolled(section, -45), 7, {0, 0, -5e-9}, "Element     7 hat die L\xE4nge       5e-09"},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        hooks::reset();
        expect_no_element(run_frame({0, 0, 0}, r.p2, r.params, r.e), 6, 2);
        ASSERT_NO_FATAL_FAILURE(expect_length_reported(r.message));
    }
}

TEST(Frame3d, ThroughTheModuleDerivedAndMixedWithBars)
{
    // Node 1 clamped, member 1 along x to node 2 (L = 2, derived code 120);
    // in the second model a space bar (code 110 in et) from node 2 to node 3
    // along y adds EA/L = 2/4 on the y translation of node 2 only.
    const matrix xy(3, 3, {0, 0, 0, 2, 0, 0, 2, 4, 0});
    const matrix none = matrix::zeros(3, 6);
    matrix kr = matrix::zeros(3, 6);
    for (int a = 0; a < 6; ++a) kr(0, a) = 1;
    const matrix one_frame_km(1, 2, {1, 2});
    const matrix one_frame_ep(1, 6, {1, 1, 4, 8, 6, 2});
    hooks::reset();
    call_result r = run_mekolit({xy, one_frame_km, one_frame_ep, kr, none, none, none, none});
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_NEAR(r.band(6, 0), 1, 1e-12);    // axial
    EXPECT_NEAR(r.band(7, 0), 12, 1e-12);   // y with Iz
    EXPECT_NEAR(r.band(7, 4), -12, 1e-12);  // v2 - theta_z2
    EXPECT_NEAR(r.band(8, 0), 6, 1e-12);    // z with Iy
    EXPECT_NEAR(r.band(9, 0), 3, 1e-12);    // torsion

    const matrix km(2, 2, {1, 2, 2, 3});
    const matrix ep(2, 6, {1, 1, 4, 8, 6, 2, 2, 0, 0, 0, 0, 0});
    const matrix et(2, 5, {120, 2, 0, 0, 0, 110, 2, 0, 0, 0});
    hooks::reset();
    r = run_mekolit({xy, km, ep, kr, none, none, none, none, et});
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_NEAR(r.band(6, 0), 1, 1e-12);
    EXPECT_NEAR(r.band(7, 0), 12 + 0.5, 1e-12);
    EXPECT_NEAR(r.band(8, 0), 6, 1e-12);
    EXPECT_NEAR(r.band(13, 0), 0.5, 1e-12);  // v of node 3
    EXPECT_EQ(hooks::user_element_calls(), 0);
}

namespace {

// Members for comparisons over many directions: random ones, the axes, and
// both sides of the vertical tolerance.
std::vector<std::pair<vec3, vec3>> test_members()
{
    std::vector<std::pair<vec3, vec3>> members = {
        {{0, 0, 0}, {2, 0, 0}},        {{0, 0, 0}, {0, 2, 0}},  {{0, 0, 0}, {0, 0, 2}},
        {{0, 0, 0}, {0, 0, -2}},       {{0, 0, 0}, {0, 0.5e-7, 1}}, {{0, 0, 0}, {0, 2e-7, 1}},
        {{1, -2, 0.5}, {1, -2, 3.5}},  {{0, 0, 0}, {1, 2, 2}},
    };
    std::mt19937 rng(121);
    std::uniform_real_distribution<double> coordinate(-3.0, 3.0);
    for (int k = 0; k < 40; ++k) {
        vec3 p1, p2;
        for (double& c : p1) c = coordinate(rng);
        for (double& c : p2) c = coordinate(rng);
        members.push_back({p1, p2});
    }
    return members;
}

// A section with every rigidity different.
const std::vector<double> mixed_section = {210, 80, 3, 5, 7, 11};

}  // namespace

TEST(Frame3dRolled, WholeAndHalfTurnsKeepTheBitsOfTheSpaceFrame)
{
    // A roll of 0 leaves the default axes; a half turn only reverses ey and
    // ez, which the matrix does not see.
    for (double beta : {0.0, -0.0, 180.0, -180.0, 360.0, 720.0})
        for (const auto& [p1, p2] : test_members()) {
            SCOPED_TRACE(::testing::Message() << "beta " << beta << ", to " << p2[0] << " " << p2[1] << " " << p2[2]);
            const element_run plain = run_frame(p1, p2, mixed_section);
            const element_run roll = run_frame(p1, p2, rolled(mixed_section, beta));
            ASSERT_EQ(plain.result, 1);
            ASSERT_EQ(roll.result, 1);
            EXPECT_EQ(roll.m, 12);
            EXPECT_TRUE(same_bits(plain.ke, roll.ke));
            EXPECT_TRUE(all_sentinel(roll.fe));
        }
}

TEST(Frame3dRolled, RollsThatDifferByHalfTurnsGiveTheSameBits)
{
    const double pairs[][2] = {{90, 270}, {90, -90}, {90, 450}, {30, 210}, {30, 390}, {30, -150}, {-61.5, 118.5}};
    for (const auto& pair : pairs)
        for (const auto& [p1, p2] : test_members()) {
            SCOPED_TRACE(::testing::Message() << pair[0] << " and " << pair[1] << ", to " << p2[0] << " " << p2[1]
                                              << " " << p2[2]);
            const element_run a = run_frame(p1, p2, rolled(mixed_section, pair[0]));
            const element_run b = run_frame(p1, p2, rolled(mixed_section, pair[1]));
            ASSERT_EQ(a.result, 1);
            EXPECT_TRUE(same_bits(a.ke, b.ke));
        }
}

TEST(Frame3dRolled, CantileverBendsAboutTheRolledAxes)
{
    // Node 1 clamped, a unit force at node 2. Along the rolled ey the tip
    // moves by L^3/(3 E Iz) along the force and nowhere else, along the
    // rolled ez by L^3/(3 E Iy). With beta = 90 the rolled ey is the default
    // ez: the two bending planes swap their second moments.
    const double E = 7, G = 3, Iy = 2, Iz = 5, It = 4, A = 9;
    const double s5 = std::sqrt(5.0);
    struct row {
        const char* name;
        vec3 p2;  // p1 = (0, 0, 0)
        double L;
        vec3 ey, ez;  // the default axes, by hand
    };
    const std::vector<row> members = {
        {"along x", {2, 0, 0}, 2, {0, 1, 0}, {0, 0, 1}},
        {"skewed", {1, 2, 2}, 3, {-2 / s5, 1 / s5, 0}, {-2 / (3 * s5), -4 / (3 * s5), s5 / 3}},
        {"vertical", {0, 0, 2}, 2, {0, 1, 0}, {-1, 0, 0}},
        {"hanging", {0, 0, -3}, 3, {0, 1, 0}, {1, 0, 0}},
    };
    const double pi = 3.14159265358979323846;
    for (const row& m : members)
        for (double beta : {0.0, 90.0, 30.0, -135.0}) {
            SCOPED_TRACE(::testing::Message() << m.name << ", beta " << beta);
            const element_run f = run_frame({0, 0, 0}, m.p2, rolled({E, G, Iy, Iz, It, A}, beta));
            ASSERT_EQ(f.result, 1);
            const double c = std::cos(beta * pi / 180), s = std::sin(beta * pi / 180);
            vec3 ey, ez;
            for (int a = 0; a < 3; ++a) {
                ey[a] = c * m.ey[a] + s * m.ez[a];
                ez[a] = -s * m.ey[a] + c * m.ez[a];
            }
            const double L3 = m.L * m.L * m.L;
            const struct {
                vec3 along;
                double flexibility;
            } loads[] = {{ey, L3 / (3 * E * Iz)}, {ez, L3 / (3 * E * Iy)}};
            for (const auto& load : loads) {
                double K[6][6], u[6];
                for (int i = 0; i < 6; ++i)
                    for (int j = 0; j < 6; ++j) K[i][j] = f.k(6 + i, 6 + j);
                for (int a = 0; a < 3; ++a) u[a] = load.along[a], u[3 + a] = 0;
                solve6(K, u);
                for (int a = 0; a < 3; ++a) EXPECT_NEAR(u[a], load.flexibility * load.along[a], 1e-12) << a;
            }
        }
    // In the words of the default axes: beta = 90 gives a force along the
    // default ey the stiffness of Iy, along the default ez that of Iz; a
    // quarter turn is exact, so on a member along x the entries are too.
    const element_run f = run_frame({0, 0, 0}, {2, 0, 0}, rolled({E, G, Iy, Iz, It, A}, 90));
    EXPECT_EQ(f.k(7, 7), 12 * E * Iy / 8);
    EXPECT_EQ(f.k(8, 8), 12 * E * Iz / 8);
    EXPECT_EQ(f.k(7, 8), 0.0);
}

TEST(Frame3dRolled, RigidMotionsCostNoForce)
{
    for (double beta : {0.0, 37.0, 90.0, -123.25})
        for (const auto& [p1, p2] : test_members()) {
            // Within the vertical tolerance but not vertical, the default ey
            // (global y) is off square with the member by up to 1e-7, and a
            // rigid rotation costs forces of that relative size.
            const double h = std::hypot(p2[0] - p1[0], p2[1] - p1[1]);
            if (h > 0 && h < 1e-7 * std::fabs(p2[2] - p1[2])) continue;
            SCOPED_TRACE(::testing::Message() << "beta " << beta << ", to " << p2[0] << " " << p2[1] << " " << p2[2]);
            const element_run f = run_frame(p1, p2, rolled(mixed_section, beta));
            ASSERT_EQ(f.result, 1);
            double scale = 0;
            for (int i = 0; i < 144; ++i) scale = std::max(scale, std::fabs(f.ke[i]));
            for (int i = 0; i < 12; ++i)
                for (int j = 0; j < i; ++j) EXPECT_NEAR(f.k(i, j), f.k(j, i), 1e-14 * scale) << i << ", " << j;
            expect_rigid(f, p1, p2, scale);
        }
}

TEST(Frame3dRolled, ThroughTheModuleDerivedFromSevenParametersOrNamedInEt)
{
    // Node 1 clamped, member 1 along x to node 2 (L = 2): derived from seven
    // parameters the type is 121; with beta = 0 it is the space frame's
    // system, with beta = 90 the translations along y and z swap stiffness.
    const matrix xy(3, 3, {0, 0, 0, 2, 0, 0, 2, 4, 0});
    const matrix none = matrix::zeros(3, 6);
    matrix kr = matrix::zeros(3, 6);
    for (int a = 0; a < 6; ++a) kr(0, a) = 1;
    const matrix km(1, 2, {1, 2});
    hooks::reset();
    const call_result plain = run_mekolit({xy, km, matrix(1, 6, {1, 1, 4, 8, 6, 2}), kr, none, none, none, none});
    ASSERT_FALSE(plain.failed) << plain.message;
    for (double beta : {0.0, 90.0}) {
        SCOPED_TRACE(beta);
        hooks::reset();
        const call_result r = run_mekolit({xy, km, matrix(1, 7, {1, 1, 4, 8, 6, 2, beta}), kr, none, none, none, none});
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_TRUE(r.warnings.empty());
        EXPECT_EQ(hooks::user_element_calls(), 1);  // offered once, then derived
        if (beta == 0) {
            EXPECT_TRUE(same_bits(r.band.values, plain.band.values));
        } else {
            EXPECT_NEAR(r.band(7, 0), 6, 1e-12);   // y now with Iy
            EXPECT_NEAR(r.band(8, 0), 12, 1e-12);  // z now with Iz
            EXPECT_NEAR(r.band(6, 0), 1, 1e-12);   // axial unchanged
            EXPECT_NEAR(r.band(9, 0), 3, 1e-12);   // torsion unchanged
        }
    }
    // Named in et beside a code 120 member, which reads the first six.
    const matrix km2(2, 2, {1, 2, 2, 3});
    const matrix ep2(2, 7, {1, 1, 4, 8, 6, 2, 90, 1, 1, 4, 8, 6, 2, 90});
    const matrix et(2, 5, {121, 2, 0, 0, 0, 120, 2, 0, 0, 0});
    hooks::reset();
    const call_result mixed = run_mekolit({xy, km2, ep2, kr, none, none, none, none, et});
    ASSERT_FALSE(mixed.failed) << mixed.message;
    // Node 2: member 1 (121, L = 2) gives x 1, y 6, z 12; member 2 (120
    // along y, L = 4, ey = -x) gives x 12*8/64, y 2/4, z 12*4/64.
    EXPECT_NEAR(mixed.band(6, 0), 1 + 1.5, 1e-12);
    EXPECT_NEAR(mixed.band(7, 0), 6 + 0.5, 1e-12);
    EXPECT_NEAR(mixed.band(8, 0), 12 + 0.75, 1e-12);
    EXPECT_EQ(hooks::user_element_calls(), 0);
}
