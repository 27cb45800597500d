// The warnings of the element checks through the entry points: a solid
// mesh with a few elements numbered the other way round, Poisson's ratio
// typed as 30; counts, first elements and outputs the same on one thread
// and on several.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/call.h"
#include "tests/support/test_hooks.h"
#include "tests/support/thread_env.h"

namespace {

// n x n x n unit cubes, each cut into six tetrahedra around its diagonal,
// all numbered in the reference sense; E 100, nu 0.3.
struct tet_mesh {
    matrix xy, km, ep;
};

tet_mesh cube_of_tets(int n)
{
    const int p = n + 1;
    tet_mesh t;
    t.xy = matrix::zeros(static_cast<std::size_t>(p * p * p), 3);
    for (int k = 0; k < p; ++k)
        for (int j = 0; j < p; ++j)
            for (int i = 0; i < p; ++i) {
                const std::size_t r = static_cast<std::size_t>(i + p * (j + p * k));
                t.xy(r, 0) = i;
                t.xy(r, 1) = j;
                t.xy(r, 2) = k;
            }
    // corners of a cube 0..7 as bits (x, y, z); six tetrahedra 0-a-b-7
    const int around[6][2] = {{1, 3}, {3, 2}, {2, 6}, {6, 4}, {4, 5}, {5, 1}};
    t.km = matrix::zeros(static_cast<std::size_t>(6 * n * n * n), 4);
    std::size_t e = 0;
    for (int k = 0; k < n; ++k)
        for (int j = 0; j < n; ++j)
            for (int i = 0; i < n; ++i)
                for (const auto& ab : around) {
                    int c[4] = {0, ab[0], ab[1], 7};
                    // volume of 0-a-b-7 by the corner bits: swap a, b when negative
                    double d[3][3];
                    for (int q = 1; q < 4; ++q)
                        for (int x = 0; x < 3; ++x) d[q - 1][x] = (c[q] >> x) & 1;
                    const double v = d[0][0] * (d[1][1] * d[2][2] - d[1][2] * d[2][1])
                                     - d[0][1] * (d[1][0] * d[2][2] - d[1][2] * d[2][0])
                                     + d[0][2] * (d[1][0] * d[2][1] - d[1][1] * d[2][0]);
                    if (v < 0) std::swap(c[1], c[2]);
                    for (int q = 0; q < 4; ++q) {
                        const int x = i + (c[q] & 1), y = j + ((c[q] >> 1) & 1), z = k + ((c[q] >> 2) & 1);
                        t.km(e, q) = 1 + x + p * (y + p * z);
                    }
                    ++e;
                }
    t.ep = matrix::zeros(e, 2);
    for (std::size_t r = 0; r < e; ++r) {
        t.ep(r, 0) = 100;
        t.ep(r, 1) = 0.3;
    }
    return t;
}

// Element e (1-based) numbered the other way round: nodes 2 and 3 swapped.
void turn(tet_mesh* t, std::size_t e)
{
    std::swap(t->km(e - 1, 1), t->km(e - 1, 2));
}

call_result run(const tet_mesh& t, entry which = entry::mekolit_csc)
{
    const std::size_t n = t.xy.m;
    return run_entry(which, {t.xy, t.km, t.ep, matrix::zeros(n, 3), matrix::zeros(n, 3)});
}

// The text of the warning id, or "" when there is none.
std::string text_of(const call_result& r, const std::string& id)
{
    for (const mx_warning& w : r.warnings)
        if (w.id == id) return w.text;
    return "";
}

}  // namespace

TEST(ElementChecks, OrientationCountsAndFirstElementsOnAnyThreadCount)
{
    tet_mesh t = cube_of_tets(4);  // 384 tetrahedra
    struct row {
        const char* name;
        std::vector<std::size_t> turned;
        std::string expected;  // the head of the text, or "" for no warning
    } rows[] = {
        {"all in one sense", {}, ""},
        {"one turned", {200}, "1 von 384 Tetraedern (Element 200) ist andersherum nummeriert"},
        {"seven turned, across the parts", {3, 90, 91, 200, 301, 302, 384},
         "7 von 384 Tetraedern (Element 3, 90, 91, 200, 301, ...) sind andersherum nummeriert"},
        {"a tenth turned", {1, 11, 21, 31, 41, 51, 61, 71, 81, 91, 101, 111, 121, 131, 141, 151, 161, 171, 181, 191,
                            201, 211, 221, 231, 241, 251, 261, 271, 281, 291, 301, 311, 321, 331, 341, 351, 361, 371},
         "38 von 384 Tetraedern (Element 1, 11, 21, 31, 41, ...)"},
        {"more than a tenth: no clear majority", {}, ""},
    };
    // the last row: every third element turned
    for (std::size_t e = 1; e <= 384; e += 3) rows[4].turned.push_back(e);
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        tet_mesh m = t;
        for (std::size_t e : c.turned) turn(&m, e);
        std::vector<call_result> runs;
        for (const char* threads : {"1", "4", "7"}) {
            thread_env env(threads);
            hooks::reset();
            runs.push_back(run(m));
            ASSERT_FALSE(runs.back().failed) << runs.back().message;
        }
        const std::string text = text_of(runs[0], "mekolit:elementOrientation");
        if (c.expected.empty())
            EXPECT_EQ(text, "");
        else
            EXPECT_EQ(text.rfind(c.expected, 0), 0u) << text;
        for (std::size_t k = 1; k < runs.size(); ++k) {
            EXPECT_EQ(text_of(runs[k], "mekolit:elementOrientation"), text);
            EXPECT_EQ(runs[k].K.values, runs[0].K.values);
        }
        EXPECT_EQ(runs[0].warnings.size(), c.expected.empty() ? 0u : 1u);
    }
    // the same mesh mirrored: every element the other way round, no warning
    tet_mesh mirrored = t;
    for (std::size_t r = 0; r < mirrored.xy.m; ++r) mirrored.xy(r, 0) = -mirrored.xy(r, 0);
    hooks::reset();
    EXPECT_TRUE(run(mirrored).warnings.empty());
    // mirrored, with one element in the former sense: now the minority
    turn(&mirrored, 17);
    hooks::reset();
    EXPECT_EQ(text_of(run(mirrored), "mekolit:elementOrientation").rfind("1 von 384 Tetraedern (Element 17)", 0), 0u);
}

TEST(ElementChecks, ElasticConstantsNamedWithTheirValues)
{
    tet_mesh t = cube_of_tets(2);  // 48 tetrahedra
    const call_result sound = run(t);
    ASSERT_FALSE(sound.failed) << sound.message;
    EXPECT_TRUE(sound.warnings.empty());
    tet_mesh bad = t;
    bad.ep(4, 1) = 30;   // element 5: nu typed as 30
    bad.ep(9, 0) = -100; // element 10: a negative modulus
    bad.ep(9, 1) = 0.6;
    for (entry which : {entry::mekolit, entry::mekolit_csc}) {
        SCOPED_TRACE(entry_name(which));
        hooks::reset();
        const call_result r = run(bad, which);
        ASSERT_FALSE(r.failed) << r.message;
        ASSERT_EQ(r.warnings.size(), 1u);
        EXPECT_EQ(r.warnings[0].id, "mekolit:elasticConstants");
        EXPECT_EQ(r.warnings[0].text.rfind("2 Elemente mit unzulaessigen elastischen Konstanten (Element 5: nu = 30; "
                                           "Element 10: E = -100, nu = 0.6). ", 0),
                  0u)
            << r.warnings[0].text;
    }
}
