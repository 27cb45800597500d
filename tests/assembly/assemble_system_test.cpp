// The global assembly: upper triangles scattered onto representatives through
// the band, element vectors onto the loads, failed elements adding nothing.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

#include "assembly/assembly.h"
#include "assembly/band_index.h"
#include "tests/reliability/sound_models.h"
#include "tests/support/test_hooks.h"
#include "tests/support/test_model.h"
#include "tests/support/thread_env.h"

namespace {

// A model held as the store's arrays (et, link_table, bk empty: all zero,
// no ties, zero loads), assembled with its own band width.
using model_arrays = test_model;

struct assembled {
    int32_t status, n_eq, band_width;
    std::vector<double> band, load;

    // Entry (r, s) of the symmetric global matrix, 0 outside the band.
    double at(int32_t r, int32_t s) const
    {
        if (s < r) std::swap(r, s);
        return s - r < band_width ? band[static_cast<std::size_t>(band_entry(r, s - r, n_eq, band_width))] : 0.0;
    }
};

assembled assemble(model_arrays m, int32_t band_width = 0)
{
    const int32_t n = m.n_node * m.n_dof;
    m.et.resize(5 * static_cast<std::size_t>(m.n_elem()), 0);
    m.link_table.resize(n, 0);
    m.bk.resize(n, 0.0);
    assembled a;
    const int32_t computed = compute_band_width(m.km.data(), m.et.data(), m.link_table.data(), m.n_elem(),
                                                 m.n_enode, m.n_dof, m.n_node, &a.n_eq);
    a.band_width = band_width > 0 ? band_width : computed;
    a.band.assign(static_cast<std::size_t>(a.n_eq) * a.band_width, 123.0);  // zeroed by the assembly
    a.load = m.bk;
    a.status = assemble_system(m.view(), band_storage{a.band.data(), a.n_eq, a.band_width}, a.load.data());
    return a;
}

// Bar (0,0)-(3,4), EA = 10, as nodes 1 and 2 of a plane model.
model_arrays one_bar()
{
    return {2, 2, 2, 1, 2, {0, 0, 3, 4}, {1, 2}, {10}, {}, {}, {}};
}

}  // namespace

TEST(AssembleSystem, NoElementsLeaveZeroBandAndTheNodalLoads)
{
    hooks::reset();
    model_arrays m = {2, 2, 2, 1, 3, {0, 0, 1, 0, 2, 0}, {}, {}, {}, {}, {1, 2, 3, 4, 5, 6}};
    const assembled a = assemble(m);
    EXPECT_EQ(a.status, 1);
    EXPECT_EQ(a.band, std::vector<double>(a.band.size(), 0.0));
    EXPECT_EQ(a.load, (std::vector<double>{1, 2, 3, 4, 5, 6}));
    ASSERT_EQ(hooks::traces().size(), 2u);
    EXPECT_EQ(hooks::traces()[0].code, 0);
    EXPECT_EQ(hooks::traces()[1].code, 1000);
    EXPECT_EQ(hooks::allocations(), 2);
}

TEST(AssembleSystem, OneBarIsItsUpperTriangleInTheBand)
{
    hooks::reset();
    const assembled a = assemble(one_bar());
    ASSERT_EQ(a.status, 1);
    ASSERT_EQ(a.band_width, 4);
    const double k = 2, c = 0.6, s = 0.8;
    const double K[4][4] = {{k * c * c, k * c * s, -k * c * c, -k * c * s},
                            {0, k * s * s, -k * c * s, -k * s * s},
                            {0, 0, k * c * c, k * c * s},
                            {0, 0, 0, k * s * s}};
    for (int r = 0; r < 4; ++r)
        for (int q = r; q < 4; ++q) EXPECT_DOUBLE_EQ(a.at(r, q), K[r][q]) << r << "," << q;
    // Trace points: start, the three node pairs with the element vector after
    // each node's share, end.
    const std::vector<std::vector<int32_t>> expected = {{0, 0, 0},  {10, 1, 1}, {10, 1, 2}, {20, 1, 2},
                                                        {10, 2, 2}, {20, 2, 2}, {1000, 0, 0}};
    ASSERT_EQ(hooks::traces().size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(hooks::traces()[i].code, expected[i][0]) << i;
        EXPECT_EQ(hooks::traces()[i].a, expected[i][1]) << i;
        EXPECT_EQ(hooks::traces()[i].b, expected[i][2]) << i;
    }
}

TEST(AssembleSystem, BarInAThreeDofModelUsesTheFirstTwoDofsOfEachNode)
{
    // Nodes 1 and 2 of a model with three DOFs per node; et names the bar.
    model_arrays m = {2, 3, 2, 1, 2, {0, 0, 3, 4}, {1, 2}, {10}, {10, 2, 0, 0, 0}, {}, {}};
    const assembled a = assemble(m);
    const assembled bar = assemble(one_bar());
    ASSERT_EQ(a.band_width, 6);
    const int32_t global[4] = {0, 1, 3, 4};
    for (int r = 0; r < 4; ++r)
        for (int q = 0; q < 4; ++q) EXPECT_EQ(a.at(global[r], global[q]), bar.at(r, q)) << r << "," << q;
    for (int g = 0; g < 6; ++g) {
        EXPECT_EQ(a.at(2, g), 0.0) << g;
        EXPECT_EQ(a.at(5, g), 0.0) << g;
    }
}

TEST(AssembleSystem, NodeOrderOfTheElementDoesNotMatter)
{
    // The bar between nodes 3 and 5 of five, given as (3, 5) and as (5, 3).
    model_arrays m = {2, 2, 2, 1, 5, {9, 9, 9, 9, 0, 0, 9, 9, 3, 4}, {3, 5}, {10}, {}, {}, {}};
    hooks::reset();
    const assembled forward = assemble(m);
    const std::vector<hooks::trace> forward_traces = hooks::traces();
    m.km = {5, 3};
    hooks::reset();
    const assembled backward = assemble(m);
    EXPECT_EQ(forward.band, backward.band);
    const double k = 2, c = 0.6, s = 0.8;
    EXPECT_DOUBLE_EQ(forward.at(4, 8), -k * c * c);
    EXPECT_DOUBLE_EQ(forward.at(5, 8), -k * c * s);
    EXPECT_DOUBLE_EQ(forward.at(4, 9), -k * c * s);
    EXPECT_DOUBLE_EQ(forward.at(5, 9), -k * s * s);
    // The pair (5, 3) is reported in the order of the row.
    EXPECT_EQ(hooks::traces()[2].a, 5);
    EXPECT_EQ(hooks::traces()[2].b, 3);
    EXPECT_EQ(forward_traces[2].a, 3);
    EXPECT_EQ(forward_traces[2].b, 5);
}

TEST(AssembleSystem, SameNodeTwiceMergesTheTwoPositions)
{
    // Six-node scalar triangles (one DOF per node). Model A: nodes 1..6, with
    // node 6 where node 5 is. Model B: the same element with node 5 at both
    // of the last two positions, i.e. A with nodes 5 and 6 merged: the
    // merged diagonal is A(5,5) + 2 A(5,6) + A(6,6), the couplings add up.
    model_arrays a_model = {2, 1, 6, 0, 6, {0, 0, 2, 0, 0, 2, 1, 0, 1, 1, 1, 1}, {1, 2, 3, 4, 5, 6}, {}, {}, {}, {}};
    model_arrays b_model = a_model;
    b_model.km = {1, 2, 3, 4, 5, 5};
    const assembled A = assemble(a_model);
    const assembled B = assemble(b_model);
    ASSERT_NE(A.at(4, 4), 0.0);
    ASSERT_NE(A.at(4, 5), 0.0);
    EXPECT_EQ(B.at(4, 4), A.at(4, 4) + A.at(4, 5) + A.at(4, 5) + A.at(5, 5));
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(B.at(r, 4), A.at(r, 4) + A.at(r, 5)) << r;
        EXPECT_EQ(B.at(r, r), A.at(r, r)) << r;
    }
    for (int g = 0; g < 6; ++g) EXPECT_EQ(B.at(5, g), 0.0);
    // Each row of the merged matrix still sums to zero, as every row of a
    // scalar field's stiffness does (a constant field costs no energy).
    for (int r = 0; r < 5; ++r) {
        double sum = 0;
        for (int q = 0; q < 5; ++q) sum += B.at(r, q);
        EXPECT_NEAR(sum, 0.0, 1e-12) << r;
    }
}

TEST(AssembleSystem, TwoDofsOfOneElementTiedTogetherCoupleThroughBothTriangles)
{
    // Bar 1-2 along x with u of both ends tied (DOF 0 tied to DOF 2): the bar
    // cannot stretch, so u gets k - 2k + k = 0 from it.
    model_arrays along_x = {2, 2, 2, 1, 2, {0, 0, 2, 0}, {1, 2}, {10}, {}, {2, 0, 0, 0}, {}};
    const assembled a = assemble(along_x, 4);
    EXPECT_EQ(a.at(2, 2), 0.0);
    for (int g = 0; g < 4; ++g) EXPECT_EQ(a.at(0, g), 0.0) << g;

    // The (3,4) bar with u and v of node 2 tied (DOF 2 tied to DOF 3): node 2
    // moves along (1, 1), which stretches the bar by 1.4 per unit, so the
    // stiffness there is k*1.4^2 = kxx + 2 kxy + kyy.
    model_arrays inclined = one_bar();
    inclined.link_table = {0, 0, 3, 0};
    const assembled b = assemble(inclined, 4);
    const assembled free = assemble(one_bar());
    EXPECT_EQ(b.at(3, 3), free.at(2, 2) + free.at(2, 3) + free.at(2, 3) + free.at(3, 3));
    EXPECT_NEAR(b.at(3, 3), 2 * 1.4 * 1.4, 1e-14);
    EXPECT_EQ(b.at(0, 3), free.at(0, 2) + free.at(0, 3));
    EXPECT_EQ(b.at(1, 3), free.at(1, 2) + free.at(1, 3));
    for (int g = 0; g < 4; ++g) EXPECT_EQ(b.at(2, g), 0.0) << g;
}

TEST(AssembleSystem, TiedDofGetsNothingItsRepresentativeEverything)
{
    // Line beams with a uniform load (element vector nonzero) over nodes
    // 1-2-3; w of node 1 tied to w of node 3 (global DOF 0 tied to 4).
    model_arrays m = {1, 2, 2, 3, 3, {0, 2, 5}, {1, 2, 2, 3}, {6, 1.5, 1.5, 6, 1.5, 1.5}, {}, {}, {0, 0, 0, 0, 0, 0}};
    const assembled free = assemble(m);
    model_arrays tied_model = m;
    tied_model.link_table = {4, 0, 0, 0, 0, 0};
    const assembled tied = assemble(tied_model, 6);
    ASSERT_NE(free.load[0], 0.0);
    // The tied DOF: nothing in its row, column or load.
    for (int g = 0; g < 6; ++g) EXPECT_EQ(tied.at(0, g), 0.0) << g;
    EXPECT_EQ(tied.load[0], 0.0);
    // Its representative: its own share plus that of DOF 0.
    EXPECT_EQ(tied.load[4], free.load[4] + free.load[0]);
    EXPECT_DOUBLE_EQ(tied.at(1, 4), free.at(1, 4) + free.at(1, 0));
    EXPECT_DOUBLE_EQ(tied.at(2, 4), free.at(2, 4) + free.at(2, 0));
    EXPECT_DOUBLE_EQ(tied.at(3, 4), free.at(3, 4) + free.at(3, 0));
    EXPECT_DOUBLE_EQ(tied.at(4, 4), free.at(4, 4) + free.at(0, 0));
    for (int g : {1, 2, 3, 5}) EXPECT_EQ(tied.load[g], free.load[g]) << g;
}

TEST(AssembleSystem, FailedElementsAddNothing)
{
    // A good bar 1-2, a bar with coincident nodes 2-3 and an element of an
    // unlisted type 1-3: band and loads are those of the good bar alone.
    model_arrays m = {2, 2, 2, 1, 3, {0, 0, 3, 4, 3, 4}, {1, 2, 2, 3, 1, 3}, {10, 10, 10},
                      {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99, 2, 0, 0, 0}, {}, {1, 2, 3, 4, 5, 6}};
    hooks::reset();
    const assembled a = assemble(m);
    EXPECT_EQ(a.status, 1);
    model_arrays alone = m;
    alone.km = {1, 2};
    alone.ep = {10};
    alone.et = {};
    const assembled b = assemble(alone, a.band_width);
    EXPECT_EQ(a.band, b.band);
    EXPECT_EQ(a.load, (std::vector<double>{1, 2, 3, 4, 5, 6}));
}

TEST(AssembleSystem, MissingElementBuffersChangeNothing)
{
    for (int k : {1, 2}) {
        SCOPED_TRACE(k);
        hooks::reset();
        const int64_t before = hooks::live_blocks();
        hooks::fail_allocation(k);
        model_arrays m = one_bar();
        m.bk = {1, 2, 3, 4};
        const assembled a = assemble(m);
        EXPECT_EQ(a.status, 0);
        EXPECT_EQ(a.band, std::vector<double>(a.band.size(), 123.0));
        EXPECT_EQ(a.load, (std::vector<double>{1, 2, 3, 4}));
        EXPECT_EQ(hooks::live_blocks(), before);
        ASSERT_EQ(hooks::traces().size(), 1u);
        EXPECT_EQ(hooks::traces()[0].code, 400);
        EXPECT_EQ(hooks::traces()[0].a, 410);
    }
}

TEST(AssembleSystem, TwoBarTrussSolvesToTheHandResult)
{
    // Symmetric two-bar truss: nodes 1 (-4,0) and 3 (4,0) pinned, apex 2 at
    // (0,3), load P = 10 down at the apex. Bars of length 5, EA = 1000, each
    // carries N = P/(2 sin a) = 10/(2*0.6) in compression; the apex sinks by
    // v = N L /(EA sin a) = P L /(2 EA sin^2 a).
    model_arrays m = {2, 2, 2, 1, 3, {-4, 0, 0, 3, 4, 0}, {1, 2, 2, 3}, {1000, 1000}, {}, {}, {0, 0, 0, -10, 0, 0}};
    const assembled a = assemble(m);
    // The apex DOFs alone (the supports fix everything else): 2 x 2 system.
    const double kuu = a.at(2, 2), kuv = a.at(2, 3), kvv = a.at(3, 3);
    const double det = kuu * kvv - kuv * kuv;
    const double u = (kvv * a.load[2] - kuv * a.load[3]) / det;
    const double v = (kuu * a.load[3] - kuv * a.load[2]) / det;
    EXPECT_NEAR(u, 0.0, 1e-15);
    EXPECT_NEAR(v, -10.0 * 5 / (2 * 1000 * 0.36), 1e-14);
    // Bar force from the elongation of bar 1: (u, v) projected on (0.8, 0.6).
    const double N = 1000.0 / 5 * (0.8 * u + 0.6 * v);
    EXPECT_NEAR(N, -10 / (2 * 0.6), 1e-12);
}

TEST(AssembleSystem, OnThreadsTheSameBandLoadsAndReports)
{
    // A truss with bars of zero length (nodes on top of each other) and one
    // bar of a code without routine, elements in random order; the band
    // filled with a marker, so the threads clear it too.
    sound_models::model truss = sound_models::plane_truss(21, 50);
    for (int32_t node : {9, 40, 41})
        for (int32_t a = 0; a < 2; ++a)
            truss.xy[static_cast<std::size_t>(node * 2 + a)] = truss.xy[static_cast<std::size_t>((node - 1) * 2 + a)];
    sound_models::shuffle_elements(truss, 4);
    model_arrays m = {2, 2, 2, 1, truss.n_node, truss.xy, truss.km, truss.ep, {}, {}, {}};
    m.et.assign(5 * static_cast<std::size_t>(truss.n_elem), 0);
    m.et[5 * 33] = 99;
    m.et[5 * 33 + 1] = 2;
    m.bk.assign(static_cast<std::size_t>(truss.n_eq()), 0.5);

    auto run = [&](const char* threads, skipped_elements* skipped, std::vector<hooks::trace>* traces) {
        const thread_env env(threads);
        hooks::reset();
        model_arrays c = m;
        assembled a;
        const int32_t n = c.n_node * c.n_dof;
        c.link_table.assign(static_cast<std::size_t>(n), 0);
        a.band_width = compute_band_width(c.km.data(), c.et.data(), c.link_table.data(), c.n_elem(), c.n_enode,
                                          c.n_dof, c.n_node, &a.n_eq);
        a.band.assign(static_cast<std::size_t>(a.n_eq) * a.band_width, 123.0);
        a.load = c.bk;
        a.status =
            assemble_system(c.view(), band_storage{a.band.data(), a.n_eq, a.band_width}, a.load.data(), skipped);
        *traces = hooks::traces();
        return a;
    };
    skipped_elements in_order_skipped = {};
    std::vector<hooks::trace> in_order_traces;
    const assembled in_order = run("1", &in_order_skipped, &in_order_traces);
    ASSERT_EQ(in_order.status, 1);
    ASSERT_EQ(in_order_skipped.count, 2);
    ASSERT_EQ(in_order_skipped.untyped, 1);
    // Without the node pairs' points: start, the reports in element order, end.
    std::vector<hooks::trace> expected;
    for (const hooks::trace& t : in_order_traces)
        if (t.code != 10 && t.code != 20) expected.push_back(t);
    for (const char* threads : {"2", "3", "7"}) {
        SCOPED_TRACE(threads);
        skipped_elements skipped = {};
        std::vector<hooks::trace> traces;
        const assembled a = run(threads, &skipped, &traces);
        EXPECT_EQ(a.status, 1);
        EXPECT_EQ(std::memcmp(a.band.data(), in_order.band.data(), a.band.size() * sizeof(double)), 0);
        EXPECT_EQ(std::memcmp(a.load.data(), in_order.load.data(), a.load.size() * sizeof(double)), 0);
        EXPECT_EQ(skipped.count, in_order_skipped.count);
        EXPECT_EQ(skipped.untyped, in_order_skipped.untyped);
        for (int k = 0; k < skipped_listed; ++k) {
            EXPECT_EQ(skipped.element[k], in_order_skipped.element[k]) << k;
            EXPECT_EQ(skipped.reason[k], in_order_skipped.reason[k]) << k;
            EXPECT_STREQ(skipped.text[k], in_order_skipped.text[k]) << k;
            EXPECT_EQ(skipped.untyped_element[k], in_order_skipped.untyped_element[k]) << k;
            EXPECT_EQ(skipped.untyped_code[k], in_order_skipped.untyped_code[k]) << k;
        }
        ASSERT_EQ(traces.size(), expected.size());
        for (std::size_t i = 0; i < traces.size(); ++i) {
            EXPECT_EQ(traces[i].code, expected[i].code) << i;
            EXPECT_EQ(traces[i].a, expected[i].a) << i;
            EXPECT_EQ(traces[i].text, expected[i].text) << i;
            EXPECT_EQ(traces[i].detail, expected[i].detail) << i;
        }
    }
}
