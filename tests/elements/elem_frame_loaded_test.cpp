// Loaded, released and heated frames and bars (codes 11, 21 to 24, 111, 122
// to 125): their element vectors against fixed-end forces by hand, the
// released stiffness against the closed forms of pinned members, and the
// same physics for either numbering of a member under a global load.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "elements/element.h"
#include "elements/member_loads.h"
#include "tests/elements/element_fixture.h"

namespace {

using vec = std::vector<double>;

void expect_near(const vec& got, const vec& want, double tol)
{
    ASSERT_GE(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) EXPECT_NEAR(got[i], want[i], tol) << "entry " << i;
}

// fe of a two-node run with nd DOFs per node, node 2's values first when
// swapped: the element vector at the physical nodes.
vec at_nodes(const element_run& r, int nd, bool swapped)
{
    vec f(r.fe.begin(), r.fe.begin() + 2 * nd);
    if (swapped)
        for (int a = 0; a < nd; ++a) std::swap(f[static_cast<std::size_t>(a)], f[static_cast<std::size_t>(nd + a)]);
    return f;
}

TEST(FrameMemberLoads, PlaneElementVectorsAgainstFixedEndForces)
{
    const double q = -3, L = 4, L2 = L * L;
    struct row {
        std::string name;
        element_routine routine;
        vec points, params, fe;  // fe at local nodes 1, 2
    } rows[] = {
        {"uniform global y on a member along x", elem_frame2d_member_load, {0, 0, L, 0}, {2, 100, 0, q, 0, q, 0},
         {0, q * L / 2, q * L2 / 12, 0, q * L / 2, -q * L2 / 12}},
        {"the same member numbered from the right", elem_frame2d_member_load, {L, 0, 0, 0}, {2, 100, 0, q, 0, q, 0},
         {0, q * L / 2, -q * L2 / 12, 0, q * L / 2, q * L2 / 12}},
        {"uniform global x on a vertical member", elem_frame2d_member_load, {0, 0, 0, L}, {2, 100, q, 0, q, 0, 0},
         {q * L / 2, 0, -q * L2 / 12, q * L / 2, 0, q * L2 / 12}},
        {"local axial and transverse load", elem_frame2d_member_load, {0, 0, 0, L}, {2, 100, 1, q, 1, q, 2},
         {-q * L / 2, L / 2, q * L2 / 12, -q * L / 2, L / 2, -q * L2 / 12}},
        {"triangular global load as code 20's", elem_frame2d_member_load, {0, 0, 6, 0}, {1, 1, 0, 10, 0, 0, 0},
         {0, 21, 18, 0, 9, -12}},
        {"both ends released: a simple beam", elem_frame2d_released, {0, 0, L, 0}, {2, 100, 0, q, 0, q, 0, 1, 1},
         {0, q * L / 2, 0, 0, q * L / 2, 0}},
        {"node 2 released: a propped cantilever", elem_frame2d_released, {0, 0, L, 0},
         {2, 100, 0, q, 0, q, 0, 0, 1}, {0, 5 * q * L / 8, q * L2 / 8, 0, 3 * q * L / 8, 0}},
        {"node 1 released", elem_frame2d_released, {0, 0, L, 0}, {2, 100, 0, q, 0, q, 0, 1, 0},
         {0, 3 * q * L / 8, 0, 0, 5 * q * L / 8, -q * L2 / 8}},
        {"a release value other than 1 keeps the end", elem_frame2d_released, {0, 0, L, 0},
         {2, 100, 0, q, 0, q, 0, 0.5, 2}, {0, q * L / 2, q * L2 / 12, 0, q * L / 2, -q * L2 / 12}},
        // EA*alpha*dT = 100*1e-3*20 = 2; EI*alpha*dTy/h = 2*1e-3*30/0.5 = 0.12
        {"heated member along y", elem_frame2d_thermal, {0, 0, 0, L}, {2, 100, 1e-3, 20, 0, 0.5},
         {0, -2, 0, 0, 2, 0}},
        {"temperature difference across the depth", elem_frame2d_thermal, {0, 0, L, 0}, {2, 100, 1e-3, 0, 30, 0.5},
         {0, 0, 0.12, 0, 0, -0.12}},
        {"heated plane bar", elem_bar2d_thermal, {0, 0, 3, 4}, {100, 1e-3, 20}, {-1.2, -1.6, 1.2, 1.6}},
        {"everything at once, node 2 released", elem_frame2d_general, {0, 0, L, 0},
         {2, 100, 0, q, 0, q, 0, 0, 1, 1e-3, 20, 0, 0.5},
         {-2, 5 * q * L / 8, q * L2 / 8, 2, 3 * q * L / 8, 0}},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        const int nd = c.routine == elem_bar2d_thermal ? 2 : 3;
        const element_run r = run_element(c.routine, c.points, c.params, nd);
        ASSERT_EQ(r.result, 1);
        expect_near(r.fe, c.fe, 1e-12);
    }
}

TEST(FrameMemberLoads, GravityOnAnInclinedMemberPerLengthAndPerProjection)
{
    // member (0, 0)-(3, 4), L = 5; gravity -2 per member length weighs 10,
    // per horizontal projection 6; a horizontal wind 1 per vertical
    // projection pushes 4. Each sits at the member's middle.
    struct row {
        double px, py, mode, Fx, Fy;
    } rows[] = {{0, -2, 0, 0, -10}, {0, -2, 1, 0, -6}, {1, 0, 1, 4, 0}, {1, -2, 1, 4, -6}};
    for (bool swapped : {false, true})
        for (const row& c : rows) {
            SCOPED_TRACE(std::to_string(c.mode) + (swapped ? ", numbered from the top" : ""));
            const vec pts = swapped ? vec{3, 4, 0, 0} : vec{0, 0, 3, 4};
            const element_run r =
                run_element(elem_frame2d_member_load, pts, {1, 100, c.px, c.py, c.px, c.py, c.mode}, 3);
            ASSERT_EQ(r.result, 1);
            const vec f = at_nodes(r, 3, swapped);  // bottom node, then top node
            EXPECT_NEAR(f[0] + f[3], c.Fx, 1e-12);
            EXPECT_NEAR(f[1] + f[4], c.Fy, 1e-12);
            // moment about the bottom node: that of the resultant at (1.5, 2)
            EXPECT_NEAR(f[2] + f[5] + 3 * f[4] - 4 * f[3], 1.5 * c.Fy - 2 * c.Fx, 1e-12);
            // uniform load on a fixed-fixed member: the end forces split evenly
            EXPECT_NEAR(f[1], f[4], 1e-12);
            EXPECT_NEAR(f[2], -f[5], 1e-12);
        }
}

TEST(FrameMemberLoads, ReleasedStiffnessIsThatOfThePinnedMember)
{
    // EI = 3, L = 2: pinned at node 2 the member's end stiffness is 3EI/L
    // against rotation at node 1 and 3EI/L^3 against deflection; released at
    // both ends no bending is left, the axial part EA/L stays.
    const double EI = 3, EA = 50, L = 2;
    const element_run one = run_element(elem_frame2d_released, {0, 0, L, 0}, {EI, EA, 0, 0, 0, 0, 0, 0, 1}, 3);
    ASSERT_EQ(one.result, 1);
    EXPECT_NEAR(one.k(2, 2), 3 * EI / L, 1e-12);
    EXPECT_NEAR(one.k(1, 1), 3 * EI / (L * L * L), 1e-12);
    EXPECT_NEAR(one.k(1, 2), 3 * EI / (L * L), 1e-12);
    for (int j = 0; j < 6; ++j) {
        EXPECT_EQ(one.k(5, j), 0.0);
        EXPECT_EQ(one.k(j, 5), 0.0);
    }
    const element_run both = run_element(elem_frame2d_released, {0, 0, 0, L}, {EI, EA, 0, 0, 0, 0, 0, 1, 1}, 3);
    ASSERT_EQ(both.result, 1);
    for (int r = 0; r < 6; ++r)
        for (int c = 0; c < 6; ++c) {
            const bool axial = (r == 1 || r == 4) && (c == 1 || c == 4);
            EXPECT_NEAR(both.k(r, c), axial ? ((r == c) ? EA / L : -EA / L) : 0.0, 1e-12) << r << " " << c;
        }
}

TEST(FrameMemberLoads, SpaceElementVectorsAgainstFixedEndForces)
{
    // member along x, L = 2, E = G = 1, Iy = 4, Iz = 8, It = 6, A = 2; a load
    // q along z gives (qL/2, -qL^2/12 about y) at node 1; along y (qL/2,
    // +qL^2/12 about z).
    const double q = 3, L = 2;
    const vec sec = {1, 1, 4, 8, 6, 2, 0};
    auto with = [&](const vec& tail) {
        vec p = sec;
        p.insert(p.end(), tail.begin(), tail.end());
        return p;
    };
    struct row {
        std::string name;
        element_routine routine;
        vec points, params, fe;
    } rows[] = {
        {"global z", elem_frame3d_member_load, {0, 0, 0, L, 0, 0}, with({0, 0, q, 0, 0, q, 0}),
         {0, 0, q, 0, -1, 0, 0, 0, q, 0, 1, 0}},
        {"global y", elem_frame3d_member_load, {0, 0, 0, L, 0, 0}, with({0, q, 0, 0, q, 0, 0}),
         {0, q, 0, 0, 0, 1, 0, q, 0, 0, 0, -1}},
        {"global z, numbered the other way", elem_frame3d_member_load, {L, 0, 0, 0, 0, 0},
         with({0, 0, q, 0, 0, q, 0}), {0, 0, q, 0, 1, 0, 0, 0, q, 0, -1, 0}},
        {"local axial", elem_frame3d_member_load, {0, 0, 0, 0, 0, L}, with({q, 0, 0, q, 0, 0, 2}),
         {0, 0, q, 0, 0, 0, 0, 0, q, 0, 0, 0}},
        {"global z per horizontal projection on a member at 45 degrees", elem_frame3d_member_load,
         {0, 0, 0, L, 0, L}, with({0, 0, q, 0, 0, q, 1}), {}},
        // EA*alpha*dT = 2*1e-3*10 = 0.02; E*Iz*alpha*dTy/hy = 8*1e-3*10/0.5 = 0.16;
        // E*Iy*alpha*dTz/hz = 4*1e-3*20/0.4 = 0.2
        {"temperature", elem_frame3d_thermal, {0, 0, 0, L, 0, 0}, with({1e-3, 10, 10, 0.5, 20, 0.4}),
         {-0.02, 0, 0, 0, -0.2, 0.16, 0.02, 0, 0, 0, 0.2, -0.16}},
        {"node 2's moments released", elem_frame3d_released, {0, 0, 0, L, 0, 0}, with({0, 0, q, 0, 0, q, 0, 0, 56}),
         {0, 0, 5 * q * L / 8, 0, -q * L * L / 8, 0, 0, 0, 3 * q * L / 8, 0, 0, 0}},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        const element_run r = run_element(c.routine, c.points, 3, c.params, 6);
        ASSERT_EQ(r.result, 1);
        if (!c.fe.empty()) {
            expect_near(r.fe, c.fe, 1e-12);
        } else {  // q*L*sqrt(2) per member length projected: q*L in all, in z
            EXPECT_NEAR(r.fe[2] + r.fe[8], q * L, 1e-12);
            EXPECT_NEAR(r.fe[0] + r.fe[6], 0.0, 1e-12);
        }
    }
}

TEST(FrameMemberLoads, SpaceReleasesOfEveryDigit)
{
    // a member along x: torsion (4) frees row 3 (rotation about x), 5 row 4
    // (about y), 6 row 5 (about z) of node 2, i.e. 9, 10, 11
    struct row {
        double r2;
        std::vector<int> free;
    } rows[] = {{4, {9}}, {5, {10}}, {6, {11}}, {456, {9, 10, 11}}, {46, {9, 11}}, {7, {}}, {-5, {}}, {0.5, {}}};
    for (const row& c : rows) {
        SCOPED_TRACE(c.r2);
        const element_run r = run_element(elem_frame3d_released, {0, 0, 0, 2, 0, 0}, 3,
                                          {1, 1, 4, 8, 6, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, c.r2}, 6);
        ASSERT_EQ(r.result, 1);
        for (int d = 9; d < 12; ++d) {
            bool is_free = false;
            for (int f : c.free) is_free = is_free || f == d;
            EXPECT_EQ(r.k(d, d) == 0.0, is_free) << "DOF " << d;
        }
    }
}

TEST(FrameMemberLoads, NoElementForALoadModeOtherThanZeroOneTwoOrADifferenceOverNoDepth)
{
    for (double mode : {3.0, -1.0, 0.5, std::nan("")}) {
        SCOPED_TRACE(mode);
        elem_msg[0] = '\0';
        const element_run r = run_element(elem_frame2d_member_load, {0, 0, 1, 0}, {1, 1, 0, 1, 0, 1, mode}, 3);
        expect_no_element(r, 3, 2);
        EXPECT_NE(std::string(elem_msg).find("Lastart"), std::string::npos);
        const element_run s =
            run_element(elem_frame3d_member_load, {0, 0, 0, 1, 0, 0}, 3, {1, 1, 1, 1, 1, 1, 0, 0, 0, 1, 0, 0, 1, mode}, 6);
        expect_no_element(s, 6, 2);
    }
    // a temperature difference over a depth of 0 (none at all is fine)
    elem_msg[0] = '\0';
    expect_no_element(run_element(elem_frame2d_thermal, {0, 0, 1, 0}, {1, 1, 1e-5, 0, 10, 0}, 3), 3, 2);
    EXPECT_NE(std::string(elem_msg).find("Hoehe 0"), std::string::npos);
    expect_no_element(run_element(elem_frame3d_thermal, {0, 0, 0, 1, 0, 0}, 3, {1, 1, 1, 1, 1, 1, 0, 1e-5, 0, 0, 0, 5, 0}, 6),
                      6, 2);
    EXPECT_EQ(run_element(elem_frame2d_thermal, {0, 0, 1, 0}, {1, 1, 1e-5, 3, 0, 0}, 3).result, 1);
    const element_run degenerate = run_element(elem_bar3d_thermal, {1, 1, 1, 1, 1, 1}, 3, {1, 1, 1}, 3);
    expect_no_element(degenerate, 3, 2);
}

}  // namespace
