#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "assembly/apply_skew_supports.h"
#include "assembly/band_storage.h"
#include "tests/support/band_layout.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"
#include "tests/support/test_model.h"

namespace {

// The angle of a skew support goes to radians with pi as 3.141592654 and the
// double nearest to 1/180, in this order.
const double q = 0.005555555555555556;
double phi_of(double degrees) { return (3.141592654 * degrees) * q; }

// Three nodes with two DOFs each, band width 4, all stored entries distinct.
// Mean absolute diagonal (11 + 21 + 31 + 41 + 51 + 61)/6 = 36.
const std::vector<double> base_band = {11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 34,
                                       41, 42, 43, 0,  51, 52, 0,  0,  61, 0,  0,  0};
const std::vector<double> base_load = {1, 2, 3, 4, 5, 6};

struct skew_case {
    std::string name;
    std::vector<int32_t> flags;
    std::vector<double> angles;
    std::vector<double> band, load;  // expected
};

void run_case(const skew_case& c)
{
    SCOPED_TRACE(c.name);
    std::vector<double> band = band_layout::from_rows(base_band, 6, 4), load = base_load;
    test_model t;
    t.n_node = 3;
    t.skew_flag = c.flags;
    t.skew_data = c.angles;
    apply_skew_supports(t.view(), band_storage{band.data(), 6, 4}, load.data());
    EXPECT_EQ(band_layout::to_rows(band, 6, 4), c.band);
    EXPECT_EQ(load, c.load);
}

}  // namespace

TEST(ApplySkewSupports, AngleConstants)
{
    EXPECT_EQ(q, 1.0 / 180.0);
    // At 90 degrees the decimal pi lies 4.1e-10 above the true one: the cosine
    // is about -(3.141592654 - pi)/2 instead of 0 (up to the rounding of phi,
    // some 1e-16), and the sine rounds to 1.
    const double cs = std::cos(phi_of(90));
    EXPECT_NEAR(cs, -2.05e-10, 0.01e-10);
    EXPECT_NEAR(cs, -(3.141592654 - 3.14159265358979323846) / 2, 1e-15);
    EXPECT_EQ(std::sin(phi_of(90)), 1.0);
}

TEST(ApplySkewSupports, AngleZeroIsARollerAlongX)
{
    // u keeps its stiffness, couplings and load; v is decoupled with the mean
    // as diagonal and a zero load.
    const std::vector<skew_case> cases = {
        {"inner node", {0, 1, 0}, {0, 0, 0},
         {11, 12, 13, 0, 21, 22, 0, 24, 31, 0, 33, 34, 36, 0, 0, 0, 51, 52, 0, 0, 61, 0, 0, 0},
         {1, 2, 3, 0, 5, 6}},
        // the last node has no rows to its right, and its v column would reach
        // beyond the band in row 1
        {"last node", {0, 0, 1}, {0, 0, 0},
         {11, 12, 13, 14, 21, 22, 23, 24, 31, 32, 33, 0, 41, 42, 0, 0, 51, 0, 0, 0, 36, 0, 0, 0},
         {1, 2, 3, 4, 5, 0}},
        // the mean is the one of the matrix before the first skew node
        {"two nodes share one mean", {0, 1, 1}, {0, 0, 0},
         {11, 12, 13, 0, 21, 22, 0, 24, 31, 0, 33, 0, 36, 0, 0, 0, 51, 0, 0, 0, 36, 0, 0, 0},
         {1, 2, 3, 0, 5, 0}},
        {"flags 0, 2 and -1 are no skew nodes", {0, 2, -1}, {30, 30, 30}, base_band, base_load},
    };
    for (const skew_case& c : cases) run_case(c);
}

namespace {

// The inner node of the fixture turned by its angle, entry by entry: rows 0
// and 1 above it, its own rows 2 and 3, the node's block
// ((sn*Kvv)*sn + 2*((cs*Kuv)*sn)) + (cs*Kuu)*cs, and the load on v folded
// into u, then dropped.
skew_case inner_node_at(double degrees)
{
    const double cs = std::cos(phi_of(degrees));
    const double sn = std::sin(phi_of(degrees));
    return {"inner node at " + std::to_string(degrees),
            {0, 1, 0},
            {0, degrees, 0},
            {11, 12, cs * 13 + sn * 14, 0,
             21, cs * 22 + sn * 23, 0, 24,
             ((sn * 41) * sn + 2 * ((cs * 32) * sn)) + (cs * 31) * cs, 0, cs * 33 + sn * 42, cs * 34 + sn * 43,
             36, 0, 0, 0,
             51, 52, 0, 0,
             61, 0, 0, 0},
            {1, 2, cs * 3 + sn * 4, 0, 5, 6}};
}

}  // namespace

TEST(ApplySkewSupports, AngleNinetyToTheBit)
{
    const double cs = std::cos(phi_of(90));
    const double sn = std::sin(phi_of(90));
    const std::vector<skew_case> cases = {
        inner_node_at(90),
        // the v column of the last node would reach beyond the band in row 1
        {"last node", {0, 0, 1}, {0, 0, 90},
         {11, 12, 13, 14,
          21, 22, 23, cs * 24,
          31, 32, cs * 33 + sn * 34, 0,
          41, cs * 42 + sn * 43, 0, 0,
          ((sn * 61) * sn + 2 * ((cs * 52) * sn)) + (cs * 51) * cs, 0, 0, 0,
          36, 0, 0, 0},
         {1, 2, 3, 4, cs * 5 + sn * 6, 0}},
    };
    for (const skew_case& c : cases) run_case(c);
}

// The angles are picked so that another grouping of phi (pi*(angle*q),
// (pi*angle)/180) or of the block changes the last bit of some entry.
TEST(ApplySkewSupports, GeneralAnglesToTheBit)
{
    for (double degrees : {-45.0, 71.0, 123.0}) run_case(inner_node_at(degrees));
}

// Two adjacent skew nodes at general angles against the rotation T' K T of the
// full matrix, where T turns (u, v) of a skew node into the directions along
// and across its angle; the across-DOFs are then decoupled.
TEST(ApplySkewSupports, MatchesTheRotatedFullMatrix)
{
    const int n = 6, w = 4;
    const std::vector<int32_t> flags = {0, 1, 1};
    const std::vector<double> angles = {0, 30, -45};
    std::vector<double> band = band_layout::from_rows(base_band, n, w), load = base_load;
    test_model t;
    t.n_node = 3;
    t.skew_flag = flags;
    t.skew_data = angles;
    apply_skew_supports(t.view(), band_storage{band.data(), n, w}, load.data());
    band = band_layout::to_rows(band, n, w);

    std::vector<double> K(n * n, 0.0), T(n * n, 0.0);
    for (int r = 0; r < n; ++r)
        for (int o = 0; o < w && r + o < n; ++o) K[r * n + r + o] = K[(r + o) * n + r] = base_band[r * w + o];
    for (int i = 0; i < n; ++i) T[i * n + i] = 1.0;
    for (int node = 1; node <= 2; ++node) {
        const double a = 3.141592654 * angles[node] / 180.0;
        const int u = 2 * node, v = u + 1;
        T[u * n + u] = std::cos(a);
        T[v * n + u] = std::sin(a);
        T[u * n + v] = -std::sin(a);
        T[v * n + v] = std::cos(a);
    }
    std::vector<double> rotated(n * n, 0.0), f(n, 0.0);
    for (int r = 0; r < n; ++r)
        for (int t = 0; t < n; ++t)
            for (int a = 0; a < n; ++a)
                for (int b = 0; b < n; ++b) rotated[r * n + t] += T[a * n + r] * K[a * n + b] * T[b * n + t];
    for (int r = 0; r < n; ++r)
        for (int a = 0; a < n; ++a) f[r] += T[a * n + r] * base_load[a];

    auto across = [](int dof) { return dof == 3 || dof == 5; };
    for (int r = 0; r < n; ++r) {
        for (int o = 0; o < w; ++o) {
            const int t = r + o;
            double expected = 0.0;
            if (t < n && !across(r) && !across(t)) expected = rotated[r * n + t];
            if (o == 0 && across(r)) expected = 36.0;
            EXPECT_NEAR(band[r * w + o], expected, 1e-12 * 61) << "row " << r << " position " << o;
        }
        EXPECT_NEAR(load[r], across(r) ? 0.0 : f[r], 1e-13 * 6) << "row " << r;
    }
}

namespace {

const double not_a_number = std::numeric_limits<double>::quiet_NaN();

// Two nodes, no elements, skew flag 1 and angle 90 on node 1, loads 3 and 4 on
// node 1; n_dof DOFs per node and n_coord coordinates.
std::vector<matrix> unloaded_model(std::size_t n_coord, std::size_t n_dof, matrix flags, matrix angles)
{
    matrix bk = matrix::zeros(2, n_dof);
    bk(0, 0) = 3;
    if (n_dof > 1) bk(0, 1) = 4;
    return {matrix::zeros(2, n_coord), matrix::zeros(0, 2), matrix::zeros(0, 1), matrix::zeros(2, n_dof), bk,
            matrix::zeros(2, n_dof), matrix::zeros(2, n_dof), matrix::zeros(2, n_dof), matrix::zeros(0, 5),
            flags, angles};
}

// One plane bar between two nodes with two DOFs each.
std::vector<matrix> bar_model()
{
    return {matrix(2, 2, {0, 0, 1, 0}), matrix(1, 2, {1, 2}), matrix::scalar(1), matrix::zeros(2, 2),
            matrix::zeros(2, 2), matrix::zeros(2, 2), matrix::zeros(2, 2), matrix::zeros(2, 2),
            matrix::zeros(1, 5)};
}

matrix text(std::size_t cols) { return matrix::zeros(1, cols).as(mxCHAR_CLASS); }

}  // namespace

// The entry point runs the skew step in plane models only; the loads show it.
TEST(SkewSupportsCall, RunOnlyWithTwoCoordinates)
{
    const double cs = std::cos(phi_of(90));
    const double sn = std::sin(phi_of(90));
    struct row {
        std::string name;
        std::size_t n_coord;
        std::vector<double> load;
    };
    const std::vector<row> rows = {
        {"two coordinates", 2, {cs * 3 + sn * 4, 0, 0, 0}},
        {"one coordinate", 1, {3, 4, 0, 0}},
        {"three coordinates", 3, {3, 4, 0, 0}},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        const call_result r = run_mekolit(unloaded_model(c.n_coord, 2, matrix(2, 1, {1, 0}), matrix(2, 1, {90, 0})));
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_EQ(r.status, 1.0);
        EXPECT_EQ(r.load.values, c.load);
    }
}

TEST(SkewSupportsCall, InputMessagesInTheirOrder)
{
    const std::string missing = "Ein Input-Parameter fehlt.";
    const std::string flags_class = "Eingabewert Nr. 10 von trawenk ist keine reelle numerische Matrix.";
    const std::string flags_count = "Anzahl der Elemente der Matrix der schiefen Auflager ist nicht korrekt.";
    const std::string flags_value = "Unzulaessiger Wert in der Matrix der schiefen Auflager.";
    const std::string data_class = "Eingabewert Nr. 11 von trawenk ist keine reelle numerische Matrix.";
    const std::string data_count = "Anzahl der Elemente der Matrix der Auflagerwinkel ist nicht korrekt.";
    const std::string two_dofs = "Schiefe Auflager erfordern mindestens zwei Freiheitsgrade je Knoten.";

    auto with = [](std::vector<matrix> inputs, matrix flags, matrix angles) {
        inputs.push_back(flags);
        inputs.push_back(angles);
        return inputs;
    };
    std::vector<matrix> flags_only = bar_model();
    flags_only.push_back(text(2));
    std::vector<matrix> flags_only_3d = unloaded_model(3, 2, text(2), matrix());
    flags_only_3d.pop_back();

    struct row {
        std::string name;
        std::vector<matrix> inputs;
        std::string message;  // empty: accepted
    };
    // Each row breaks the rule it names and, where it can, a later one too.
    const std::vector<row> rows = {
        {"flags without angles", flags_only, missing},
        {"flags without angles, three coordinates", flags_only_3d, missing},
        {"flags not numeric, too few", with(bar_model(), text(1), matrix(2, 1, {0, 0})), flags_class},
        {"too few flags, one not a number", with(bar_model(), matrix::scalar(not_a_number), text(2)), flags_count},
        {"flag not a number, angles not numeric", with(bar_model(), matrix(1, 2, {1, not_a_number}), text(2)),
         flags_value},
        {"flag outside the integer range", with(bar_model(), matrix(1, 2, {3e9, 0}), matrix(2, 1, {0, 0})),
         flags_value},
        {"angles not numeric, too few", with(bar_model(), matrix(1, 2, {0, 0}), text(1)), data_class},
        {"too few angles, skew node with one DOF", unloaded_model(2, 1, matrix(2, 1, {1, 0}), matrix::scalar(30)),
         data_count},
        {"skew node with one DOF", unloaded_model(2, 1, matrix(2, 1, {1, 0}), matrix(2, 1, {30, 0})), two_dofs},
        {"flag 2 with one DOF", unloaded_model(2, 1, matrix(2, 1, {2, 0}), matrix(2, 1, {30, 0})), ""},
        {"skew node with one DOF, three coordinates",
         unloaded_model(3, 1, matrix(2, 1, {1, 0}), matrix(2, 1, {30, 0})), ""},
        {"flags beyond the nodes are not read",
         with(bar_model(), matrix(1, 3, {1, 0, not_a_number}), matrix(1, 2, {0, 0})), ""},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        const int64_t live_before = hooks::live_blocks();
        const call_result r = run_mekolit(c.inputs);
        EXPECT_EQ(r.failed, !c.message.empty());
        if (!c.message.empty()) {
            EXPECT_EQ(r.message, c.message);
        }
        EXPECT_EQ(hooks::live_blocks(), live_before);
    }
}
