// Reactions and member forces of small structures against hand
// calculations: a determinate truss, cantilevers and a fixed-fixed beam,
// a portal frame and a space-frame cantilever.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/results/results_fixture.h"

namespace {

const double tol = 1e-9;

// Truss: pin at node 1, roller (v) at node 2, apex node 3 loaded by (5, -10).
// By hand: R1 = (-5, 1.25), R2 = (0, 8.75); N12 = 35/6, N23 = -35*sqrt(13)/12,
// N13 = -5*sqrt(13)/12.
TEST(ResultsClosedForm, DeterminateTruss)
{
    const matrix xy(3, 2, {0, 0, 4, 0, 2, 3});
    const matrix km(3, 2, {1, 2, 2, 3, 1, 3});
    const matrix ep(3, 1, {100, 200, 300});
    const matrix kr(3, 2, {1, 1, 0, 1, 0, 0});
    const matrix bk(3, 2, {0, 0, 0, 0, 5, -10});
    const results_result r = results_of({xy, km, ep, kr, bk});
    ASSERT_FALSE(r.failed) << r.message;
    const double s13 = std::sqrt(13.0);
    const double N[3] = {35.0 / 6.0, -35.0 * s13 / 12.0, -5.0 * s13 / 12.0};
    for (int e = 0; e < 3; ++e) {
        EXPECT_NEAR(r["axial"](e, 0), N[e], tol);
        EXPECT_NEAR(r["end_forces"](e, 0), -N[e], tol);  // node 1 pulls the member back
        EXPECT_NEAR(r["end_forces"](e, 1), N[e], tol);
        EXPECT_TRUE(std::isnan(r["end_forces"](e, 2)));
    }
    const double R[3][2] = {{-5, 1.25}, {0, 8.75}, {0, 0}};
    for (int i = 0; i < 3; ++i)
        for (int a = 0; a < 2; ++a) EXPECT_NEAR(r["reactions"](i, a), R[i][a], tol);
    EXPECT_TRUE(std::isnan(r["stress"](0, 0, 0)));
    EXPECT_EQ(r["stress"].pages, 4u);
}

// Line beams of length 3 in three elements, clamped at x = 0, with w and the
// slope dw/dx per node. Tip load -P: root reaction (P, P*L), shear P along
// the beam, M(x) = -P*(L - x). Uniform load q: reaction (-q*L, -q*L^2/2).
// Each case also with every element numbered from its right end: the same
// reactions, and the moments of the end forces change sign with the local
// axis.
struct beam_case {
    const char* name;
    double P, q;
    bool reversed;
};

TEST(ResultsClosedForm, Cantilevers)
{
    const double L = 3, P = 2, q = -1.5;
    const beam_case cases[] = {
        {"tip load", P, 0, false},
        {"tip load, elements reversed", P, 0, true},
        {"uniform load", 0, q, false},
        {"uniform load, elements reversed", 0, q, true},
    };
    for (const beam_case& c : cases) {
        SCOPED_TRACE(c.name);
        const matrix xy(4, 1, {0, 1, 2, 3});
        const matrix km = c.reversed ? matrix(3, 2, {2, 1, 3, 2, 4, 3}) : matrix(3, 2, {1, 2, 2, 3, 3, 4});
        const matrix ep(3, 3, {2, c.q, c.q, 2, c.q, c.q, 2, c.q, c.q});
        const matrix kr(4, 2, {1, 1, 0, 0, 0, 0, 0, 0});
        const matrix bk(4, 2, {0, 0, 0, 0, 0, 0, -c.P, 0});
        const results_result r = results_of({xy, km, ep, kr, bk});
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_NEAR(r["reactions"](0, 0), c.P - c.q * L, tol);
        EXPECT_NEAR(r["reactions"](0, 1), c.P * L - c.q * L * L / 2, tol);
        for (int e = 0; e < 3; ++e) {
            const double x1 = e, x2 = e + 1.0;  // left and right end
            // shear V(x) = P - q*(L - x) and moment M(x) = -P*(L - x) + q*(L - x)^2/2 (sagging positive)
            auto V = [&](double x) { return c.P - c.q * (L - x); };
            auto M = [&](double x) { return -c.P * (L - x) + c.q * (L - x) * (L - x) / 2; };
            const field_array& f = r["end_forces"];
            // forces on the member from its left node: V up, -M; from the right node: -V, +M
            const double left_V = V(x1), left_M = -M(x1), right_V = -V(x2), right_M = M(x2);
            if (!c.reversed) {
                EXPECT_NEAR(f(e, 0), left_V, tol);
                EXPECT_NEAR(f(e, 1), left_M, tol);
                EXPECT_NEAR(f(e, 2), right_V, tol);
                EXPECT_NEAR(f(e, 3), right_M, tol);
            } else {  // local node 1 is the right end, the local axis points to -x
                EXPECT_NEAR(f(e, 0), right_V, tol);
                EXPECT_NEAR(f(e, 1), -right_M, tol);
                EXPECT_NEAR(f(e, 2), left_V, tol);
                EXPECT_NEAR(f(e, 3), -left_M, tol);
            }
            EXPECT_TRUE(std::isnan(r["axial"](e, 0)));
        }
    }
}

// Fixed-fixed beam of length 4 under a uniform load q in two elements: the
// ends carry -q*L/2 and the end moments -+q*L^2/12.
TEST(ResultsClosedForm, FixedFixedBeam)
{
    const double L = 4, q = 3;
    const matrix xy(3, 1, {0, 2, 4});
    const matrix km(2, 2, {1, 2, 2, 3});
    const matrix ep(2, 3, {5, q, q, 5, q, q});
    const matrix kr(3, 2, {1, 1, 0, 0, 1, 1});
    const results_result r = results_of({xy, km, ep, kr, matrix::zeros(3, 2)});
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_NEAR(r["reactions"](0, 0), -q * L / 2, tol);
    EXPECT_NEAR(r["reactions"](0, 1), -q * L * L / 12, tol);
    EXPECT_NEAR(r["reactions"](2, 0), -q * L / 2, tol);
    EXPECT_NEAR(r["reactions"](2, 1), q * L * L / 12, tol);
    EXPECT_EQ(r["reactions"](1, 0), 0.0);
    // mid-span moment at the right end of element 1: the load acts along +w,
    // so the middle hogs, M = -q*L^2/24
    EXPECT_NEAR(r["end_forces"](0, 3), -q * L * L / 24, tol);
}

// Portal frame: columns of height 3 on clamped bases at x = 0 and x = 4, a
// beam with a downward line load q, a horizontal load H at the left corner.
// Loads and reactions balance in x, y and moment about the origin.
TEST(ResultsClosedForm, PortalFrameBalances)
{
    const double H = 2, q = -1.5, B = 4, h = 3;
    const matrix xy(4, 2, {0, 0, 0, h, B, h, B, 0});
    const matrix km(3, 2, {1, 2, 2, 3, 3, 4});
    const matrix ep(3, 4, {10, 1000, 0, 0, 20, 1000, q, q, 10, 1000, 0, 0});
    const matrix kr(4, 3, {1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1});
    const matrix bk(4, 3, {0, 0, 0, H, 0, 0, 0, 0, 0, 0, 0, 0});
    const results_result r = results_of({xy, km, ep, kr, bk});
    ASSERT_FALSE(r.failed) << r.message;
    const field_array& R = r["reactions"];
    // the beam's load acts along the member axis turned by +90 degrees: -y
    EXPECT_NEAR(R(0, 0) + R(3, 0) + H, 0.0, tol);
    EXPECT_NEAR(R(0, 1) + R(3, 1) + q * B, 0.0, tol);
    const double moment = R(0, 2) + R(3, 2) + B * R(3, 1) - h * H + q * B * (B / 2);
    EXPECT_NEAR(moment, 0.0, tol);
    // each column carries its base's vertical reaction as compression
    EXPECT_NEAR(r["axial"](0, 0), -R(0, 1), tol);
    EXPECT_NEAR(r["axial"](2, 0), -R(3, 1), tol);
    // the beam's normal force is what the right column's shear leaves
    EXPECT_NEAR(r["axial"](1, 0), R(3, 0), tol);
}

// Space frame cantilever along x, length 2, clamped at node 1, loaded at the
// tip by Fy, Fz and the torque T. Root reactions: -F, moments (-T, L*Fz,
// -L*Fy); the member's axes are the global ones, so its end forces at the
// tip are the loads.
TEST(ResultsClosedForm, SpaceFrameTorsionAndBiaxialBending)
{
    const double L = 2, Fy = 3, Fz = -4, T = 5;
    const matrix xy(3, 3, {0, 0, 0, 1, 0, 0, 2, 0, 0});
    const matrix km(2, 2, {1, 2, 2, 3});
    const matrix ep(2, 6, {210, 80, 2, 3, 1.5, 10, 210, 80, 2, 3, 1.5, 10});
    matrix kr = matrix::zeros(3, 6);
    for (int a = 0; a < 6; ++a) kr(0, a) = 1;
    matrix bk = matrix::zeros(3, 6);
    bk(2, 1) = Fy;
    bk(2, 2) = Fz;
    bk(2, 3) = T;
    const results_result r = results_of({xy, km, ep, kr, bk});
    ASSERT_FALSE(r.failed) << r.message;
    const double R[6] = {0, -Fy, -Fz, -T, L * Fz, -L * Fy};
    for (int a = 0; a < 6; ++a) {
        EXPECT_NEAR(r["reactions"](0, a), R[a], tol);
        EXPECT_NEAR(r["end_forces"](0, a), R[a], tol);  // node 1 holds element 1 as the support holds the beam
    }
    const double tip[6] = {0, Fy, Fz, T, 0, 0};
    for (int a = 0; a < 6; ++a) EXPECT_NEAR(r["end_forces"](1, 6 + a), tip[a], tol);
    // half way: the moments of the loads about the cut, (T, -(L/2)*Fz, (L/2)*Fy) on the outer part
    EXPECT_NEAR(r["end_forces"](1, 3), -T, tol);
    EXPECT_NEAR(r["end_forces"](1, 4), (L / 2) * Fz, tol);
    EXPECT_NEAR(r["end_forces"](1, 5), -(L / 2) * Fy, tol);

    // the same member with its section rolled by 90 degrees (code 121): the
    // reactions stay, the end forces are in the rolled axes, y' = z, z' = -y
    const matrix ep_rolled(2, 7, {210, 80, 2, 3, 1.5, 10, 90, 210, 80, 2, 3, 1.5, 10, 90});
    const results_result rolled = results_of({xy, km, ep_rolled, kr, bk});
    ASSERT_FALSE(rolled.failed) << rolled.message;
    for (int a = 0; a < 6; ++a) EXPECT_NEAR(rolled["reactions"](0, a), R[a], tol);
    const double tip_rolled[6] = {0, Fz, -Fy, T, 0, 0};
    for (int a = 0; a < 6; ++a) EXPECT_NEAR(rolled["end_forces"](1, 6 + a), tip_rolled[a], tol);
}

}  // namespace

namespace {

// The constraints one at a time on a bar along x from node 1 (pinned) to
// node 2, EA/L = 10, against hand calculations:
//   spring k = 10 at node 2 under P = 2: u = P/(EA/L + k) = 0.1, the spring
//     pulls back with -1, the bar carries N = 1, the pin -1;
//   prescribed u = 0.1 at node 2: it holds the bar with +1, the pin with -1;
//   skew roller at node 2 rolling along 30 degrees (t = tan 30), loaded by
//     (2, 1): node 2 moves along the roller, where the load and the bar
//     force (-N, 0) balance: (2 - N)*cos 30 + sin 30 = 0, N = 2 + t,
//     u = (N/10)*(1, t); the roller takes the rest, (t, -1), across its
//     direction.
struct constraint_case {
    const char* name;
    matrix kr, bk, sc, pu, sf, sd;
    double u2x, u2y, N, R1x, R1y, R2x, R2y, S2x;
};

TEST(ResultsClosedForm, SupportsOfEveryKind)
{
    const double c = std::cos(3.141592654 / 6), s = std::sin(3.141592654 / 6);
    const matrix z = matrix::zeros(2, 2), pinned(2, 2, {1, 1, 0, 1});
    const matrix skew_free(2, 2, {1, 1, 0, 0});
    const double t = s / c;
    const constraint_case cases[] = {
        {"spring", pinned, matrix(2, 2, {0, 0, 2, 0}), matrix(2, 2, {0, 0, 10, 0}), z, matrix::zeros(2, 1),
         matrix::zeros(2, 3), 0.1, 0, 1, -1, 0, 0, 0, -1},
        {"prescribed displacement", pinned, z, z, matrix(2, 2, {0, 0, 0.1, 0}), matrix::zeros(2, 1),
         matrix::zeros(2, 3), 0.1, 0, 1, -1, 0, 1, 0, 0},
        {"skew roller", skew_free, matrix(2, 2, {0, 0, 2, 1}), z, z, matrix(2, 1, {0, 1}),
         matrix(2, 3, {0, 0, 0, 30, 0, 0}), (2 + t) / 10, (2 + t) / 10 * t, 2 + t, -(2 + t), 0, t, -1, 0},
    };
    for (const constraint_case& k : cases) {
        SCOPED_TRACE(k.name);
        const matrix xy(2, 2, {0, 0, 1, 0});
        const matrix km(1, 2, {1, 2});
        const matrix ep(1, 1, {10});
        std::vector<matrix> model = {xy, km, ep, k.kr, k.bk, k.sc, z, k.pu};
        if (k.sf.values[1] != 0) {
            model.push_back(matrix(1, 5, {10, 2, 0, 0, 0}));
            model.push_back(k.sf);
            model.push_back(k.sd);
        }
        const results_result r = results_of(model);
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_NEAR(r["displacements"](1, 0), k.u2x, tol);
        EXPECT_NEAR(r["displacements"](1, 1), k.u2y, tol);
        EXPECT_NEAR(r["axial"](0, 0), k.N, tol);
        EXPECT_NEAR(r["reactions"](0, 0), k.R1x, tol);
        EXPECT_NEAR(r["reactions"](0, 1), k.R1y, tol);
        EXPECT_NEAR(r["reactions"](1, 0), k.R2x, tol);
        EXPECT_NEAR(r["reactions"](1, 1), k.R2y, tol);
        EXPECT_NEAR(r["spring_forces"](1, 0), k.S2x, tol);
        if (k.sf.values[1] != 0) {  // the roller's reaction is across its direction
            EXPECT_NEAR(r["reactions"](1, 0) * c + r["reactions"](1, 1) * s, 0.0, tol);
        }
    }
}

}  // namespace
