// The call protocol of mekolit_results: the output count, u before the
// model with the positions the caller counts, u's two shapes and its size,
// and what a call gives for values and elements that have no results.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/call.h"

namespace {

// A plane truss of two bars, nodes 1 and 3 pinned.
const matrix xy(3, 2, {0, 0, 1, 0, 2, 1});
const matrix km(2, 2, {1, 2, 2, 3});
const matrix ep(2, 1, {10, 10});
const matrix kr(3, 2, {1, 1, 0, 0, 1, 1});
const matrix bk(3, 2, {0, 0, 0, -1, 0, 0});
const matrix u6 = node_major({0, 0, 0.1, -0.2, 0, 0});

struct refusal_case {
    const char* name;
    std::vector<matrix> inputs;
    int nlhs;
    const char* id;
    const char* message;
};

TEST(RunResultsCall, Refusals)
{
    matrix text = matrix(1, 3, {1, 2, 3}).as(mxCHAR_CLASS);
    matrix bad_km = km;
    bad_km(1, 1) = 7;
    const refusal_case cases[] = {
        {"two outputs", {u6, xy, km, ep, kr, bk}, 2, "mekolit:outputs", "Ein Ausgabewert wird von mekolit_results erzeugt."},
        {"no input", {}, 1, "mekolit:inputs", "Nicht genuegend Eingabewerte fuer trawenk."},
        {"u alone", {u6}, 1, "mekolit:inputs", "Nicht genuegend Eingabewerte fuer trawenk."},
        {"model input named by the caller's position", {u6, xy, km, text, kr, bk}, 1, "mekolit:inputClass",
         "Eingabewert Nr. 4 von trawenk ist keine reelle numerische Matrix."},
        {"model checked before u", {text, xy, bad_km, ep, kr, bk}, 1, "mekolit:element",
         "Element 2: Knotennummer 7 liegt nicht zwischen 1 und 3 (Koinzidenzmatrix km)."},
        {"u not numeric", {text, xy, km, ep, kr, bk}, 1, "mekolit:inputClass",
         "Eingabewert Nr. 1 von trawenk ist keine reelle numerische Matrix."},
        {"u too short", {node_major({0, 0, 0.1, -0.2, 0}), xy, km, ep, kr, bk}, 1, "mekolit:inputSize",
         "Der Verschiebungsvektor u muss 6 Werte (einen je Gleichung) oder 3 Zeilen und 2 Spalten haben."},
        {"u transposed table", {matrix::zeros(2, 3), xy, km, ep, kr, bk}, 1, "mekolit:inputSize",
         "Der Verschiebungsvektor u muss 6 Werte (einen je Gleichung) oder 3 Zeilen und 2 Spalten haben."},
        {"u empty", {matrix::empty(), xy, km, ep, kr, bk}, 1, "mekolit:inputSize",
         "Der Verschiebungsvektor u muss 6 Werte (einen je Gleichung) oder 3 Zeilen und 2 Spalten haben."},
    };
    for (const refusal_case& c : cases) {
        SCOPED_TRACE(c.name);
        const results_result r = run_results(c.inputs, c.nlhs);
        EXPECT_TRUE(r.failed);
        EXPECT_EQ(r.id, c.id);
        EXPECT_EQ(r.message, c.message);
        EXPECT_EQ(mx_live_blocks(), 0u);
    }
}

// u as the node-major vector (column or row) and as the n_node x n_dof table,
// in the matrix form and the scalar form: the same results, every field in
// its documented size.
TEST(RunResultsCall, ShapesOfUAndCallForms)
{
    const matrix table(3, 2, {0, 0, 0.1, -0.2, 0, 0});
    matrix row = u6;
    row.m = 1, row.n = 6;
    const results_result base = run_results({u6, xy, km, ep, kr, bk}, 0);
    ASSERT_FALSE(base.failed) << base.message;
    const std::vector<std::vector<matrix>> others = {
        {table, xy, km, ep, kr, bk},
        {row, xy, km, ep, kr, bk},
        {u6, matrix::scalar(2), matrix::scalar(2), matrix::scalar(2), matrix::scalar(1), matrix::scalar(2),
         matrix::scalar(3), xy, km, ep, kr, bk},
    };
    for (const std::vector<matrix>& in : others) {
        const results_result r = run_results(in);
        ASSERT_FALSE(r.failed) << r.message;
        ASSERT_EQ(r.names, base.names);
        for (std::size_t k = 0; k < r.fields.size(); ++k) {
            SCOPED_TRACE(r.names[k]);
            ASSERT_EQ(r.fields[k].values.size(), base.fields[k].values.size());
            for (std::size_t i = 0; i < r.fields[k].values.size(); ++i) {
                const double a = r.fields[k].values[i], b = base.fields[k].values[i];
                EXPECT_TRUE(a == b || (std::isnan(a) && std::isnan(b)));
            }
        }
    }
    struct size_row {
        const char* name;
        std::size_t rows, cols, pages;
    };
    const size_row sizes[] = {{"displacements", 3, 2, 1}, {"reactions", 3, 2, 1}, {"spring_forces", 3, 2, 1},
                              {"axial", 2, 1, 1},         {"end_forces", 2, 12, 1}, {"stress", 2, 8, 4},
                              {"nodal_stress", 3, 4, 1},  {"von_mises", 3, 1, 1},  {"flux", 2, 8, 2},
                              {"nodal_flux", 3, 2, 1},    {"shell_forces", 2, 4, 8}, {"nodal_shell_forces", 3, 8, 1}};
    ASSERT_EQ(base.names.size(), 12u);
    for (const size_row& s : sizes) {
        SCOPED_TRACE(s.name);
        EXPECT_EQ(base[s.name].rows, s.rows);
        EXPECT_EQ(base[s.name].cols, s.cols);
        EXPECT_EQ(base[s.name].pages, s.pages);
    }
}

// Values without results: a NaN displacement gives NaN in the elements and
// nodes it reaches; a member of zero length, an element of a code without a
// routine and a collinear triangle give NaN rows and nothing else.
TEST(RunResultsCall, NaNAndDegenerateElements)
{
    {
        SCOPED_TRACE("NaN displacement");
        const results_result r = run_results({node_major({0, 0, NAN, 0, 0, 0}), xy, km, ep, kr, bk});
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_TRUE(std::isnan(r["axial"](0, 0)));
        EXPECT_TRUE(std::isnan(r["reactions"](0, 0)));
    }
    {
        SCOPED_TRACE("zero-length bar and a code without routine");
        const matrix xy2(3, 2, {0, 0, 1, 0, 1, 0});
        const matrix km3(3, 2, {1, 2, 2, 3, 1, 3});
        const matrix et(3, 5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 99, 2, 0, 0, 0});
        const results_result r = run_results({u6, xy2, km3, matrix(3, 1, {10, 10, 10}), kr, bk,
                                              matrix::zeros(3, 2), matrix::zeros(3, 2), matrix::zeros(3, 2), et});
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_NEAR(r["axial"](0, 0), 1.0, 1e-12);  // EA/L * 0.1
        for (int e : {1, 2})
            for (int k = 0; k < 12; ++k) EXPECT_TRUE(std::isnan(r["end_forces"](e, k)));
        EXPECT_NEAR(r["reactions"](0, 0), -1.0, 1e-12);
        EXPECT_EQ(r["reactions"](2, 0), 0.0);  // node 3 meets no element that adds anything
    }
    {
        SCOPED_TRACE("collinear triangle");
        const matrix txy(4, 2, {0, 0, 1, 0, 2, 0, 0, 1});
        const matrix tkm(2, 3, {1, 2, 3, 1, 2, 4});
        const matrix tep(2, 3, {1, 100, 0.3, 1, 100, 0.3});
        const results_result r = run_results({node_major({0, 0, 0.01, 0, 0.02, 0, 0, 0}), txy, tkm, tep,
                                              matrix::zeros(4, 2), matrix::zeros(4, 2)});
        ASSERT_FALSE(r.failed) << r.message;
        for (int i = 0; i < 3; ++i) EXPECT_TRUE(std::isnan(r["stress"](0, i, 0)));
        EXPECT_NEAR(r["stress"](1, 0, 0), 100 / (1 - 0.09) * 0.01, 1e-12);
        EXPECT_TRUE(std::isnan(r["nodal_stress"](2, 0)));  // only the collinear triangle meets node 3
        EXPECT_EQ(r["nodal_stress"](0, 0), r["stress"](1, 0, 0));
    }
    {
        SCOPED_TRACE("folded eight-node quadrilateral");
        // the right mid-side node pulled far to the left: the map turns inside out
        const matrix qxy(8, 2, {1, 1, 1, -1, -1, 1, -1, -1, -3, 0, -1, 0, 0, 1, 0, -1});
        const matrix qkm(1, 8, {1, 2, 3, 4, 5, 6, 7, 8});
        std::vector<double> u(16, 0.01);
        const results_result r = run_results({node_major(u), qxy, qkm, matrix(1, 3, {1, 100, 0.3}),
                                              matrix::zeros(8, 2), matrix::zeros(8, 2)});
        ASSERT_FALSE(r.failed) << r.message;
        for (double v : r["stress"].values) EXPECT_TRUE(std::isnan(v));
        for (double v : r["reactions"].values) EXPECT_EQ(v, 0.0);
    }
}

}  // namespace

namespace {

// Elements are taken in blocks, and a block's elements on the call's
// threads: a chain of 5000 bars under the end load P, u = P*x/EA, gives
// N = P in every bar across the block boundaries, the pin's reaction -P,
// and the triangles of a strip of 2200 under a uniform strain the same
// stress at every node; every field is the same to the bit for 1, 3 and 16
// threads.
void expect_same_bits(const results_result& a, const results_result& b)
{
    ASSERT_EQ(a.names, b.names);
    for (std::size_t k = 0; k < a.fields.size(); ++k) {
        SCOPED_TRACE(a.names[k]);
        ASSERT_EQ(a.fields[k].values.size(), b.fields[k].values.size());
        EXPECT_EQ(std::memcmp(a.fields[k].values.data(), b.fields[k].values.data(),
                              a.fields[k].values.size() * sizeof(double)),
                  0);
    }
}

results_result with_threads(const char* threads, const std::vector<matrix>& in)
{
    setenv("MEKOLIT_THREADS", threads, 1);
    const results_result r = run_results(in);
    unsetenv("MEKOLIT_THREADS");
    return r;
}

TEST(RunResultsCall, ManyElements)
{
    const std::size_t ne = 5000, nn = ne + 1;
    const double P = 3, EA = 7;
    matrix xy = matrix::zeros(nn, 2), km = matrix::zeros(ne, 2), ep = matrix::zeros(ne, 1);
    matrix kr = matrix::zeros(nn, 2), bk = matrix::zeros(nn, 2);
    std::vector<double> u;
    for (std::size_t i = 0; i < nn; ++i) {
        xy(i, 0) = 0.5 * i;
        kr(i, 1) = 1;
        u.push_back(P * xy(i, 0) / EA);
        u.push_back(0);
    }
    kr(0, 0) = 1;
    bk(nn - 1, 0) = P;
    for (std::size_t e = 0; e < ne; ++e) km(e, 0) = e + 1, km(e, 1) = e + 2, ep(e, 0) = EA;
    // node 2 pulled a little off the line: forces in y too
    u[3] = 1e-3;
    const results_result r = with_threads("1", {node_major(u), xy, km, ep, kr, bk});
    ASSERT_FALSE(r.failed) << r.message;
    for (const char* threads : {"3", "16"}) {
        SCOPED_TRACE(threads);
        expect_same_bits(r, with_threads(threads, {node_major(u), xy, km, ep, kr, bk}));
    }
    u[3] = 0;
    const results_result straight = run_results({node_major(u), xy, km, ep, kr, bk});
    for (std::size_t e = 0; e < ne; ++e) ASSERT_NEAR(straight["axial"](e, 0), P, 1e-9) << e;
    EXPECT_NEAR(straight["reactions"](0, 0), -P, 1e-9);
    EXPECT_NEAR(straight["reactions"](nn - 1, 0), 0.0, 0.0);

    const std::size_t cells = 1100, tn = 2 * (cells + 1), te = 2 * cells;
    matrix txy = matrix::zeros(tn, 2), tkm = matrix::zeros(te, 3), tep = matrix::zeros(te, 3);
    std::vector<double> tu;
    for (std::size_t i = 0; i <= cells; ++i)
        for (std::size_t j = 0; j < 2; ++j) {
            txy(2 * i + j, 0) = i, txy(2 * i + j, 1) = j;
            tu.push_back(1e-3 * i);
            tu.push_back(0);
        }
    for (std::size_t c = 0; c < cells; ++c) {
        const double a = 2 * c + 1, b = a + 1, d = a + 2, f = a + 3;
        const double rows[2][3] = {{a, d, f}, {a, f, b}};
        for (int k = 0; k < 2; ++k)
            for (int q = 0; q < 3; ++q) tkm(2 * c + k, q) = rows[k][q];
        for (int k = 0; k < 2; ++k) tep(2 * c + k, 0) = 1, tep(2 * c + k, 1) = 100, tep(2 * c + k, 2) = 0;
    }
    const std::vector<matrix> strip = {node_major(tu), txy, tkm, tep, matrix::zeros(tn, 2), matrix::zeros(tn, 2)};
    const results_result t = with_threads("1", strip);
    ASSERT_FALSE(t.failed) << t.message;
    expect_same_bits(t, with_threads("7", strip));
    for (std::size_t k = 0; k < tn; ++k) ASSERT_NEAR(t["nodal_stress"](k, 0), 0.1, 1e-12) << k;
}

}  // namespace
