// mekolit_csc against mekolit: on random models of every family and on
// hand-built ones (ties, skew supports, prescribed values, springs, both call
// forms), every stored value of K is the band's entry at the same position,
// bit for bit, exactly the nonzero band entries are stored, f is the band
// call's f (bit for bit, a zero's sign aside); the same bits for every thread count; what the constraint steps clear is
// not stored; a model whose band would be too large assembles.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "tests/reliability/sound_model_call.h"
#include "tests/reliability/sound_models.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

using sound_models::model;

uint64_t bits(double v)
{
    uint64_t b;
    std::memcpy(&b, &v, sizeof b);
    return b;
}

// K of mekolit_csc is the band's full matrix: the same pattern (the nonzero
// band entries, both triangles) and every value bit for bit; f and the
// status are the band call's.
void expect_same_system(const call_result& band, const call_result& csc)
{
    ASSERT_FALSE(band.failed) << band.message;
    ASSERT_FALSE(csc.failed) << csc.message;
    EXPECT_EQ(csc.status, band.status);
    const sparse_matrix full = sparse_of_band(band.band);
    ASSERT_EQ(csc.K.m, full.m);
    ASSERT_EQ(csc.K.n, full.n);
    ASSERT_EQ(csc.K.col_start, full.col_start);
    ASSERT_EQ(csc.K.row_index, full.row_index);
    for (std::size_t p = 0; p < full.stored(); ++p)
        EXPECT_EQ(bits(csc.K.values[p]), bits(full.values[p])) << "entry " << p << ": " << csc.K.values[p]
                                                               << ", band " << full.values[p];
    // A zero right-hand side may differ in its sign: the band subtracts
    // u*0 from every right-hand side within its width of an eliminated DOF,
    // which turns a -0 (a turned zero load of a skew node) into +0 there.
    ASSERT_EQ(csc.load.values.size(), band.load.values.size());
    for (std::size_t g = 0; g < band.load.values.size(); ++g) {
        const double a = csc.load.values[g], b = band.load.values[g];
        if (a == 0.0 && b == 0.0) continue;
        EXPECT_EQ(bits(a), bits(b)) << "f " << g << ": " << a << ", band " << b;
    }
}

void expect_same_bits(const call_result& a, const call_result& b)
{
    ASSERT_FALSE(a.failed) << a.message;
    ASSERT_FALSE(b.failed) << b.message;
    EXPECT_EQ(a.status, b.status);
    EXPECT_EQ(a.K.col_start, b.K.col_start);
    EXPECT_EQ(a.K.row_index, b.K.row_index);
    ASSERT_EQ(a.K.values.size(), b.K.values.size());
    EXPECT_EQ(0, std::memcmp(a.K.values.data(), b.K.values.data(), a.K.values.size() * sizeof(double)));
    EXPECT_EQ(0, std::memcmp(a.load.values.data(), b.load.values.data(), a.load.values.size() * sizeof(double)));
}

// Random constraints on a sound model: supports that hold it and a few more,
// loads, groups of ties, prescribed values, springs, skew rollers on plane
// models, et given or not.
model with_random_constraints(model md, unsigned seed)
{
    std::mt19937 rng(seed);
    auto uniform = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(rng); };
    auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(rng); };
    const std::size_t n = static_cast<std::size_t>(md.n_eq());
    md.kr = sound_models::holding_supports(md);
    for (std::size_t g = 0; g < n; ++g) {
        if (pick(0, 9) == 0) md.kr[g] = 1.0;
        md.bk[g] = pick(0, 2) == 0 ? 0.0 : uniform(-2.0, 2.0);
    }
    md.sc.assign(n, 0.0);
    md.li.assign(n, 0.0);
    md.pu.assign(n, 0.0);
    for (std::size_t g = 0; g < n; ++g) {
        if (pick(0, 5) == 0) md.sc[g] = uniform(0.5, 3.0);
        if (pick(0, 6) == 0) md.pu[g] = uniform(-0.5, 0.5);
        if (pick(0, 4) == 0) md.li[g] = pick(1, 3);  // three groups across the model
    }
    md.give_et = pick(0, 1) == 1;
    md.skew.assign(static_cast<std::size_t>(md.n_node), 0.0);
    md.skew_angle.assign(static_cast<std::size_t>(md.n_node), 0.0);
    if (md.n_coord == 2 && md.n_dof >= 2)
        for (int32_t i = 0; i < md.n_node; ++i)
            if (pick(0, 3) == 0) {
                md.skew[static_cast<std::size_t>(i)] = 1;
                md.skew_angle[static_cast<std::size_t>(i)] = uniform(-180.0, 180.0);
            }
    return md;
}

struct model_case {
    std::string name;
    std::vector<matrix> inputs;
};

std::vector<model_case> random_cases()
{
    std::vector<model_case> out;
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        for (model md : sound_models::every_family(seed)) {
            const std::string name = md.name + ", seed " + std::to_string(seed);
            md.kr = sound_models::holding_supports(md);
            md.bk.back() = 1.0;
            out.push_back({name, to_call(sound_models::inputs(md, false))});
            model every = md;
            sound_models::add_options(every);
            out.push_back({name + ", every option, scalar form", to_call(sound_models::inputs(every, true))});
            const model constrained = with_random_constraints(md, seed * 97 + static_cast<unsigned>(md.code));
            out.push_back({name + ", random constraints", to_call(sound_models::inputs(constrained, false))});
            out.push_back({name + ", random constraints, scalar form",
                           to_call(sound_models::inputs(constrained, true))});
        }
    }
    return out;
}

// Hand-built plane truss models where the rules meet: the square 1-2-3-4
// with both diagonals, nodes (0,0) (2,0) (2,1) (0,1).
std::vector<matrix> square_truss()
{
    return {
        matrix(4, 2, {0, 0, 2, 0, 2, 1, 0, 1}),              // xy
        matrix(6, 2, {1, 2, 2, 3, 3, 4, 4, 1, 1, 3, 2, 4}),  // km
        matrix(6, 1, {3, 4, 5, 6, 7, 8}),                    // ep
        matrix(4, 2, {1, 1, 0, 0, 0, 0, 0, 1}),              // kr
        matrix(4, 2, {0, 0, 1, -2, 0, 3, 0.5, 0}),           // bk
        matrix::zeros(4, 2),                                 // sc
        matrix::zeros(4, 2),                                 // li
        matrix::zeros(4, 2),                                 // pu
        matrix::zeros(6, 5),                                 // et
        matrix::zeros(4, 1),                                 // skew flags
        matrix::zeros(4, 3),                                 // skew angles
    };
}

std::vector<model_case> hand_built_cases()
{
    std::vector<model_case> out;
    auto with = [&](const char* name, std::vector<std::pair<int, matrix>> changes) {
        std::vector<matrix> in = square_truss();
        for (auto& c : changes) in[static_cast<std::size_t>(c.first)] = c.second;
        out.push_back({name, in});
    };
    with("plain", {});
    with("load and spring on a tied DOF, its representative supported",
         {{6, matrix(4, 2, {4, 0, 0, 0, 0, 0, 4, 0})}, {5, matrix(4, 2, {2, 0, 0, 0, 0, 0, 0, 0})},
          {4, matrix(4, 2, {1, 0, 0, 0, 0, 0, 0, 0})}});
    with("two DOFs of one node tied to distant DOFs",
         {{6, matrix(4, 2, {5, 6, 0, 0, 0, 0, 0, 0})}, {3, matrix(4, 2, {0, 0, 0, 1, 0, 0, 0, 0})},
          {6, matrix(4, 2, {0, 0, 5, 6, 0, 0, 6, 5})}});
    with("skew rollers, one on a tied DOF, one with a support digit",
         {{9, matrix(4, 1, {0, 1, 1, 1})}, {10, matrix(4, 3, {0, 0, 0, 30, 0, 0, 90, 0, 0, -45, 0, 0})},
          {6, matrix(4, 2, {0, 0, 0, 0, 2, 0, 2, 0})}, {3, matrix(4, 2, {1, 1, 0, 0, 0, 0, 0, 1})}});
    with("prescribed values with springs, one on a support",
         {{7, matrix(4, 2, {0.1, 0, 0, 0.2, 0.3, 0, 0, -0.4})}, {5, matrix(4, 2, {0, 0, 0, 5, 0, 0, 0, 0})}});
    with("et counting fewer nodes than the bar has, a code without routine",
         {{8, matrix(6, 5, {10, 1, 0, 0, 0, 0, 0, 0, 0, 0, 99, 2, 0, 0, 0, 0, 0, 0, 0, 0, 10, 2, 0, 0, 0,
                             0, 0, 0, 0, 0})}});
    with("a repeated node and a degenerate bar",
         {{1, matrix(6, 2, {1, 2, 2, 3, 3, 4, 4, 1, 1, 3, 2, 2})}});
    // the same model numbered backwards, so that the lower DOF comes second
    with("nodes numbered backwards",
         {{0, matrix(4, 2, {0, 1, 2, 1, 2, 0, 0, 0})}, {1, matrix(6, 2, {4, 3, 3, 2, 2, 1, 1, 4, 4, 2, 3, 1})},
          {3, matrix(4, 2, {0, 1, 0, 0, 0, 0, 1, 1})}});
    return out;
}

class ThreadCount {
public:
    explicit ThreadCount(const char* value) { setenv("MEKOLIT_THREADS", value, 1); }
    ~ThreadCount() { unsetenv("MEKOLIT_THREADS"); }
};

}  // namespace

TEST(SparseSystem, RandomModelsOfEveryFamilyGiveTheBandsValues)
{
    for (const model_case& c : random_cases()) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        expect_same_system(run_mekolit(c.inputs), run_mekolit_csc(c.inputs));
    }
}

TEST(SparseSystem, HandBuiltModelsWhereTheRulesMeetGiveTheBandsValues)
{
    for (const model_case& c : hand_built_cases()) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        const call_result band = run_mekolit(c.inputs);
        const call_result csc = run_mekolit_csc(c.inputs);
        expect_same_system(band, csc);
        EXPECT_EQ(csc.warnings.size(), band.warnings.size());
    }
}

TEST(SparseSystem, EveryThreadCountGivesTheSameBits)
{
    // Meshes of a few hundred elements span many element blocks; the larger
    // triangle mesh has enough columns to build its pattern on threads.
    std::vector<model_case> cases;
    for (model md : {sound_models::quad8_mesh(3, 32, 32), sound_models::tri3_mesh(4, 30, 20),
                     sound_models::tri3_mesh(8, 90, 40),
                     sound_models::plane_frame(5, 20, 400), sound_models::tri6_mesh(6, 14, 14)}) {
        md.kr = sound_models::holding_supports(md);
        md.bk.back() = 1.0;
        cases.push_back({md.name, to_call(sound_models::inputs(with_random_constraints(md, 11), false))});
    }
    for (const model_case& c : cases) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        call_result one;
        {
            ThreadCount t("1");
            one = run_mekolit_csc(c.inputs);
        }
        expect_same_system(run_mekolit(c.inputs), one);
        for (const char* threads : {"2", "3", "7"}) {
            SCOPED_TRACE(std::string("threads ") + threads);
            ThreadCount t(threads);
            expect_same_bits(run_mekolit_csc(c.inputs), one);
        }
    }
}

TEST(SparseSystem, WhatTheConstraintStepsClearIsNotStored)
{
    // Node 1 pinned, node 4's v fixed, node 2 skew, u of nodes 3 and 4 tied:
    // the cleared DOFs keep their diagonal alone.
    std::vector<matrix> in = square_truss();
    in[6] = matrix(4, 2, {0, 0, 0, 0, 2, 0, 2, 0});
    in[9] = matrix(4, 1, {0, 1, 0, 0});
    in[10] = matrix(4, 3, {0, 0, 0, 30, 0, 0, 0, 0, 0, 0, 0, 0});
    const call_result r = run_mekolit_csc(in);
    ASSERT_FALSE(r.failed) << r.message;
    for (std::size_t g : {0u, 1u, 3u, 4u, 7u}) {  // u1, v1, v2 (skew), u3 (tied), v4
        SCOPED_TRACE(g);
        ASSERT_EQ(r.K.col_start[g + 1] - r.K.col_start[g], 1u);
        EXPECT_EQ(r.K.row_index[r.K.col_start[g]], g);
        for (std::size_t c = 0; c < 8; ++c)
            for (std::size_t p = r.K.col_start[c]; p < r.K.col_start[c + 1]; ++p)
                if (c != g) {
                    EXPECT_NE(r.K.row_index[p], g);
                }
    }
    // The free DOFs u2, u4 and v3 are coupled as the bars couple them.
    EXPECT_NE(r.K.at(2, 5), 0.0);
    EXPECT_NE(r.K.at(5, 6), 0.0);
}

TEST(SparseSystem, ModelWhoseBandWouldBeTooLargeAssembles)
{
    // A chain of 60000 bars along x with one more bar from node 1 to the
    // last node: the band would need 60001 x 120002 entries.
    const int n = 60001;
    std::vector<double> xy(2 * n, 0.0), km, ep;
    for (int i = 0; i < n; ++i) xy[static_cast<std::size_t>(i)] = i;  // column-major: x then y
    for (int e = 1; e < n; ++e) km.push_back(e);
    km.push_back(1);
    for (int e = 1; e < n; ++e) km.push_back(e + 1);
    km.push_back(n);
    const std::size_t ne = static_cast<std::size_t>(n);  // n-1 chain bars and the long one
    matrix xy_m = matrix::zeros(ne, 2), km_m = matrix::zeros(ne, 2), ep_m = matrix::zeros(ne, 1);
    xy_m.values = xy;
    km_m.values = km;
    for (double& v : ep_m.values) v = 2.0;
    matrix kr = matrix::zeros(ne, 2), bk = matrix::zeros(ne, 2);
    for (std::size_t i = 0; i < ne; ++i) kr(i, 1) = 1;
    kr(0, 0) = 1;
    bk(ne - 1, 0) = 1.0;
    const std::vector<matrix> in = {xy_m, km_m, ep_m, kr, bk};
    EXPECT_EQ(run_mekolit(in).message, "trawenk: Die Bandmatrix ist zu gross fuer dieses FEM-Modell.");
    const call_result r = run_mekolit_csc(in);
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_EQ(r.status, 1.0);
    ASSERT_EQ(r.K.m, 2 * ne);
    // the long bar (EA 2, length n-1) couples u of the last node with u of
    // node 1, which is fixed: its coupling is cleared; the last node's u
    // holds the chain's last bar and the long bar
    const std::size_t last_u = 2 * (ne - 1);
    EXPECT_EQ(r.K.at(last_u, 0), 0.0);
    EXPECT_DOUBLE_EQ(r.K.at(last_u, last_u), 2.0 + 2.0 / (n - 1));
    EXPECT_DOUBLE_EQ(r.K.at(last_u - 2, last_u), -2.0);
    // every v and u of node 1 fixed: a diagonal alone; the other u couple
    // with their neighbours, in both triangles
    EXPECT_EQ(r.K.stored(), 2 * ne + 2 * (ne - 2));
}

TEST(SparseSystem, MissingElementBuffersGiveStatusZeroNothingStoredAndTheBareLoads)
{
    std::vector<matrix> in = square_truss();
    in[5] = matrix(4, 2, {1, 1, 1, 1, 1, 1, 1, 1});
    in[7] = matrix(4, 2, {0, 0, 0, 0.5, 0, 0, 0, 0});
    hooks::reset();
    const int64_t before = hooks::live_blocks();
    const call_result plain = run_mekolit_csc(in);
    ASSERT_FALSE(plain.failed) << plain.message;
    const int made = hooks::allocations();
    // the element buffers are the first allocation of the value pass: walk
    // back from the last ones until the call ends with status 0
    bool seen = false;
    for (int k = made; k >= 12 && !seen; --k) {
        hooks::reset();
        hooks::fail_allocation(k);
        const call_result r = run_mekolit_csc(in);
        if (r.failed || r.status != 0.0) continue;
        seen = true;
        EXPECT_EQ(r.K.stored(), 0u);
        EXPECT_EQ(r.K.m, 8u);
        EXPECT_EQ(r.load.values, (std::vector<double>{0, 0, 1, -2, 0, 3, 0.5, 0}));
        EXPECT_EQ(hooks::live_blocks(), before);
    }
    EXPECT_TRUE(seen);
    hooks::reset();
}
