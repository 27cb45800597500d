// The call protocol of the entry points that read a model (mekolit and
// mekolit_csc, each test run for both where it is not about the band):
// outputs and input counts, the two call forms and their dimensions, the
// messages in the order they are tested, the refusals of unsound models, and
// what is left behind after every path.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "elements/element_table.h"
#include "model/fem_model.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

const char* const too_few = "Nicht genuegend Eingabewerte fuer trawenk.";
const char* const out_of_memory = "trawenk: Nicht genuegend Speicher fuer FEM-Modell.";
const char* const bad_dimensions = "Unzulaessige Modelldimensionen fuer trawenk.";

// A plane truss of four nodes and three bars, matrix form, all eleven inputs.
//
//   4 . . . 3        node 1 pinned, node 2 on a roller (v fixed),
//           |        load 1 down at node 3
//   1 ----- 2
//    \_____/ (bar 1-3 diagonal)
std::vector<matrix> truss_matrix_form()
{
    return {
        matrix(4, 2, {0, 0, 4, 0, 4, 3, 0, 3}),  // xy
        matrix(3, 2, {1, 2, 2, 3, 1, 3}),        // km
        matrix(3, 1, {10, 10, 10}),              // ep
        matrix(4, 2, {1, 1, 0, 1, 0, 0, 0, 0}),  // kr
        matrix(4, 2, {0, 0, 0, 0, 0, -1, 0, 0}), // bk
        matrix::zeros(4, 2),                     // sc
        matrix::zeros(4, 2),                     // li
        matrix::zeros(4, 2),                     // pu
        matrix::zeros(3, 5),                     // et
        matrix::zeros(4, 1),                     // skew flags
        matrix::zeros(4, 3),                     // skew angles
    };
}

// The same model in the scalar form: six dimensions, then the eleven inputs.
std::vector<matrix> truss_scalar_form()
{
    std::vector<matrix> in = {matrix::scalar(2), matrix::scalar(2), matrix::scalar(2),
                              matrix::scalar(1), matrix::scalar(3), matrix::scalar(4)};
    for (const matrix& x : truss_matrix_form()) in.push_back(x);
    return in;
}

std::vector<matrix> first(std::vector<matrix> in, std::size_t count)
{
    in.resize(count);
    return in;
}

// The entry point the running test drives.
entry current = entry::mekolit;

void expect_same_result(const call_result& a, const call_result& b)
{
    ASSERT_FALSE(a.failed) << a.message;
    ASSERT_FALSE(b.failed) << b.message;
    EXPECT_EQ(a.status, b.status);
    ASSERT_EQ(a.band.m, b.band.m);
    ASSERT_EQ(a.band.n, b.band.n);
    EXPECT_EQ(a.band.values, b.band.values);
    ASSERT_EQ(a.K.m, b.K.m);
    EXPECT_EQ(a.K.col_start, b.K.col_start);
    EXPECT_EQ(a.K.row_index, b.K.row_index);
    EXPECT_EQ(a.K.values, b.K.values);
    EXPECT_EQ(a.load.values, b.load.values);
}

// The number of equations of a result, from its system output.
std::size_t equations(const call_result& r)
{
    return current == entry::mekolit_csc ? r.K.m : r.band.m;
}

// The system's entry (0, 0).
double first_diagonal(const call_result& r)
{
    return current == entry::mekolit_csc ? r.K.at(0, 0) : r.band(0, 0);
}

// Runs and checks that the call left nothing behind, whatever its outcome.
call_result run_clean(const std::vector<matrix>& in, int nlhs = -1)
{
    hooks::reset();
    const int64_t before = hooks::live_blocks();
    call_result r = run_entry(current, in, nlhs);
    EXPECT_EQ(hooks::live_blocks(), before) << "store arrays leaked";
    EXPECT_EQ(mx_live_blocks(), 0u);
    return r;
}

// The tests of every entry point that reads a model: mekolit, mekolit_csc
// and mekolit_mass share every input test and message but the output count.
class EntryPoint : public ::testing::TestWithParam<entry> {
protected:
    void SetUp() override { current = GetParam(); }
};

// The tests of the band.
class BandEntryPoint : public ::testing::Test {
protected:
    void SetUp() override { current = entry::mekolit; }
};

}  // namespace

INSTANTIATE_TEST_SUITE_P(Entries, EntryPoint, ::testing::Values(entry::mekolit, entry::mekolit_csc, entry::mekolit_mass),
                         [](const ::testing::TestParamInfo<entry>& info) { return std::string(entry_name(info.param)); });

TEST_P(EntryPoint, OutputCountOtherThanThreeIsRefusedBeforeAnyInput)
{
    // mekolit_mass gives two outputs, the others three.
    const bool mass = current == entry::mekolit_mass;
    const std::string expected =
        mass ? "Zwei Ausgabewerte werden von mekolit_mass erzeugt." : "Drei Ausgabewerte werden von trawenk erzeugt.";
    for (int nlhs : {0, 1, 2, 3, 4}) {
        if (nlhs == entry_outputs(current)) continue;
        SCOPED_TRACE(nlhs);
        const call_result r = run_clean({}, nlhs);
        EXPECT_EQ(r.message, expected);
        EXPECT_EQ(r.id, "mekolit:outputs");
        EXPECT_EQ(run_clean(truss_matrix_form(), nlhs).message, expected);
        EXPECT_EQ(hooks::allocations(), 0);
    }
}

TEST_P(EntryPoint, InputCountsOfTheTwoForms)
{
    const call_result reference = run_clean(first(truss_matrix_form(), 5));
    ASSERT_FALSE(reference.failed) << reference.message;

    EXPECT_EQ(run_clean({}).message, too_few);
    for (std::size_t n = 1; n <= 4; ++n) {
        SCOPED_TRACE(n);
        std::vector<matrix> in = first(truss_matrix_form(), n);
        EXPECT_EQ(run_clean(in).message, too_few);
    }
    // With four inputs nothing past position 3 is read: a fifth that would
    // be refused is never looked at.
    EXPECT_EQ(run_clean(first(truss_matrix_form(), 4)).message, too_few);

    // The scalar form needs its six dimensions and five matrices.
    for (std::size_t n = 1; n <= 10; ++n) {
        SCOPED_TRACE(n);
        EXPECT_EQ(run_clean(first(truss_scalar_form(), n)).message, too_few);
    }
    expect_same_result(run_clean(first(truss_scalar_form(), 11)), reference);
}

TEST_P(EntryPoint, OneByOneFirstInputSelectsTheScalarForm)
{
    // One node with one coordinate: its 1 x 1 xy is read as n_coord, so
    // five inputs are too few for the scalar form.
    EXPECT_EQ(run_clean({matrix::scalar(0), matrix::zeros(0, 2), matrix::zeros(0, 0), matrix::zeros(1, 1),
                         matrix::zeros(1, 1)})
                  .message,
              too_few);

    // The same model given properly in the scalar form runs: 1 equation.
    const call_result r = run_clean({matrix::scalar(1), matrix::scalar(1), matrix::scalar(2), matrix::scalar(0),
                                     matrix::scalar(0), matrix::scalar(1), matrix::scalar(0), matrix::zeros(0, 2),
                                     matrix::zeros(0, 0), matrix::scalar(0), matrix::scalar(5)});
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_EQ(equations(r), 1u);
    if (current == entry::mekolit) {
        EXPECT_EQ(r.band.n, 1u);
    }
    if (current != entry::mekolit_mass) {
        EXPECT_EQ(r.load.values, std::vector<double>{5});
    }
}

TEST_P(EntryPoint, InputsPastTheLastPositionAreIgnored)
{
    const call_result full_matrix = run_clean(truss_matrix_form());
    const call_result full_scalar = run_clean(truss_scalar_form());
    expect_same_result(full_matrix, full_scalar);

    // A twelfth (matrix form) or eighteenth (scalar form) input that would
    // be refused if it were read.
    matrix junk = matrix(1, 1, {1}).as(mxCELL_CLASS);
    std::vector<matrix> in = truss_matrix_form();
    in.push_back(junk);
    in.push_back(junk);
    expect_same_result(run_clean(in), full_matrix);
    in = truss_scalar_form();
    in.push_back(junk);
    expect_same_result(run_clean(in), full_scalar);
}

TEST_P(EntryPoint, ScalarDimensionsAreTruncatedTowardZero)
{
    struct row {
        const char* name;
        double n_coord, n_node;
    } rows[] = {{"n_coord 2.99 gives 2", 2.99, 4.0}, {"n_node 4.7 gives 4", 2.0, 4.7},
                {"both", 2.5, 4.999}};
    const call_result reference = run_clean(truss_scalar_form());
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        std::vector<matrix> in = truss_scalar_form();
        in[0] = matrix::scalar(c.n_coord);
        in[5] = matrix::scalar(c.n_node);
        expect_same_result(run_clean(in), reference);
    }
    // 3.7 gives 3: three nodes, the first three rows of the model.
    std::vector<matrix> in = truss_scalar_form();
    in[5] = matrix::scalar(3.7);
    in[4] = matrix::scalar(1);  // one bar 1-2
    in[6] = matrix(3, 2, {0, 0, 4, 0, 4, 3});
    in[7] = matrix(1, 2, {1, 2});
    in[8] = matrix::scalar(10);
    in[9] = matrix(3, 2, {1, 1, 0, 1, 0, 0});
    in[10] = matrix::zeros(3, 2);
    const call_result r = run_clean(first(in, 11));
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_EQ(equations(r), 6u);
}

TEST_P(EntryPoint, DimensionsOutsideTheSupportedRangeAreRefusedBeforeAllocation)
{
    const double inf = INFINITY;
    struct row {
        const char* name;
        int position;  // 0-based dimension input
        matrix value;
    } rows[] = {
        {"negative n_node", 5, matrix::scalar(-1)},
        {"negative n_dof", 1, matrix::scalar(-1.0)},
        {"n_epar not a number", 3, matrix::scalar(NAN)},
        {"infinite n_elem", 4, matrix::scalar(inf)},
        {"empty n_enode", 2, matrix::zeros(0, 0)},
        {"n_node above the 32-bit range", 5, matrix::scalar(2147483648.0)},
        {"n_node below the 32-bit range", 5, matrix::scalar(-2147483649.0)},
        {"n_coord*n_node overflows", 5, matrix::scalar(1073741824.0)},
        {"element buffer overflows", 2, matrix::scalar(46341.0)},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        std::vector<matrix> in = truss_scalar_form();
        in[c.position] = c.value;
        EXPECT_EQ(run_clean(in).message, bad_dimensions);
        EXPECT_EQ(hooks::allocations(), 0);
    }
    // Three elements times n_epar = 2^30 overflows 32 bits as ep's size.
    std::vector<matrix> in = truss_scalar_form();
    in[3] = matrix::scalar(1073741824.0);
    EXPECT_EQ(run_clean(in).message, bad_dimensions);

    // -0.5 truncates to 0 and is a sound n_epar: no element can be derived,
    // so the three bars add nothing.
    in = truss_scalar_form();
    in[3] = matrix::scalar(-0.5);
    in[8] = matrix::zeros(3, 0);
    const call_result r = run_clean(in);
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_EQ(r.status, 1.0);
}

TEST_F(BandEntryPoint, BandBeyondTheIntegerRangeIsRefused)
{
    // 50000 nodes with one DOF; one element joining nodes 1 and 50000 needs
    // the full width: 50000*50000 entries.
    const int n = 50000;
    std::vector<matrix> in = {matrix::scalar(2), matrix::scalar(1), matrix::scalar(2), matrix::scalar(0),
                              matrix::scalar(1), matrix::scalar(n), matrix::zeros(n, 2), matrix(1, 2, {1, n}),
                              matrix::zeros(0, 0), matrix::zeros(n, 1), matrix::zeros(n, 1)};
    EXPECT_EQ(run_clean(in).message, "trawenk: Die Bandmatrix ist zu gross fuer dieses FEM-Modell.");
}

// One row per message, in the order in which the tests run; each row holds one
// fault (and, where it shows the order, a second one that must lose).
TEST_P(EntryPoint, EveryMessageWithItsCondition)
{
    struct row {
        const char* name;
        std::vector<std::pair<int, matrix>> changes;  // 0-based position in the scalar form
        std::size_t count;                            // inputs passed
        std::string expected;
    };
    const std::vector<row> rows = {
        {"xy count", {{6, matrix::zeros(3, 2)}, {7, matrix::zeros(1, 1)}}, 17,
         "Anzahl der Elemente der Koordinatenmatrix xy ist nicht korrekt."},
        {"xy columns", {{6, matrix::zeros(2, 4)}}, 17, "Falsche Spaltenanzahl der Koordinatenmatrix xy."},
        {"km count", {{7, matrix(2, 2, {1, 2, 2, 3})}, {8, matrix::zeros(1, 1)}}, 17,
         "Anzahl der Elemente der Koinzidenzmatrix km ist nicht korrekt."},
        {"km columns", {{7, matrix(2, 3, {1, 2, 1, 2, 3, 3})}}, 17, "Falsche Spaltenanzahl der Koinzidenzmatrix km."},
        {"ep count", {{8, matrix::zeros(2, 1)}, {10, matrix::zeros(1, 1)}}, 17,
         "Anzahl der Elemente der Elementparametermatrix ep ist nicht korrekt."},
        {"ep columns (two parameters given transposed)",
         {{3, matrix::scalar(2)}, {8, matrix::zeros(2, 3)}}, 17,
         "Falsche Spaltenanzahl der Elementparametermatrix ep."},
        {"bk count, before a bad kr", {{10, matrix::zeros(3, 2)}, {9, matrix::zeros(1, 1)}}, 17,
         "Anzahl der Elemente der Belastungsmatrix bk ist nicht korrekt."},
        {"bk columns", {{10, matrix::zeros(2, 4)}}, 17, "Falsche Spaltenanzahl der Belastungsmatrix bk."},
        {"bk before a kr of another class", {{10, matrix::zeros(2, 4)}, {9, matrix::zeros(4, 2).as(mxCELL_CLASS)}},
         17, "Falsche Spaltenanzahl der Belastungsmatrix bk."},
        {"kr's class is its first test", {{9, matrix::zeros(1, 1).as(mxCHAR_CLASS)}}, 17,
         "Eingabewert Nr. 10 von trawenk ist keine reelle numerische Matrix."},
        {"kr vector one short", {{9, matrix::zeros(1, 7)}}, 17, "Falsche Dimension der Randbedingungsmatrix kr."},
        {"kr as n_dof x n_node", {{9, matrix::zeros(2, 4)}}, 17, "Falsche Dimension der Randbedingungsmatrix kr."},
        {"kr mark on DOF 10", {{1, matrix::scalar(10)}, {9, [] { matrix k = matrix::zeros(4, 10); k(0, 9) = 1; return k; }()},
                               {10, matrix::zeros(4, 10)}},
         11, "Randbedingungen sind nur fuer die ersten neun Freiheitsgrade eines Knotens moeglich."},
        {"sc count", {{11, matrix::zeros(3, 2)}}, 17,
         "Anzahl der Elemente der Federsteifigkeitsmatrix sc ist nicht korrekt."},
        {"sc empty", {{11, matrix::zeros(0, 0)}}, 17,
         "Anzahl der Elemente der Federsteifigkeitsmatrix sc ist nicht korrekt."},
        {"sc columns", {{11, matrix::zeros(2, 4)}}, 17, "Falsche Spaltenanzahl der Federsteifigkeitsmatrix sc."},
        {"li count", {{12, matrix::zeros(3, 2)}}, 17,
         "Anzahl der Elemente der Matrix der identischen Verschiebungen li ist nicht korrekt."},
        {"li empty", {{12, matrix::zeros(0, 0)}}, 17,
         "Anzahl der Elemente der Matrix der identischen Verschiebungen li ist nicht korrekt."},
        {"li columns", {{12, matrix::zeros(2, 4)}}, 17,
         "Falsche Spaltenanzahl der Matrix der identischen Verschiebungen li."},
        {"li value not a number", {{12, matrix(4, 2, {0, 0, 0, NAN, 0, 0, 0, 0})}}, 17,
         "Unzulaessiger Wert in der Matrix der identischen Verschiebungen li."},
        {"pu count", {{13, matrix::zeros(3, 2)}}, 17,
         "Anzahl der Elemente der Matrix der vorgeschriebenen Verschiebungen pu ist nicht korrekt."},
        {"pu empty", {{13, matrix::zeros(0, 0)}}, 17,
         "Anzahl der Elemente der Matrix der vorgeschriebenen Verschiebungen pu ist nicht korrekt."},
        {"pu columns", {{13, matrix::zeros(2, 4)}}, 17,
         "Falsche Spaltenanzahl der Matrix der vorgeschriebenen Verschiebungen pu."},
        {"et with 4 columns", {{14, matrix::zeros(3, 4)}}, 17,
         "Anzahl der Elemente der Matrix der Elementtypen et ist nicht korrekt."},
        {"et transposed", {{14, matrix::zeros(5, 3)}}, 17, "Falsche Spaltenanzahl der Matrix der Elementtypen et."},
        {"et value infinite", {{14, matrix(3, 5, {INFINITY, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})}}, 17,
         "Unzulaessiger Wert in der Matrix der Elementtypen et."},
        {"skew flags without angles", {}, 16, "Ein Input-Parameter fehlt."},
        {"skew flags too few", {{15, matrix::zeros(3, 1)}}, 17,
         "Anzahl der Elemente der Matrix der schiefen Auflager ist nicht korrekt."},
        {"skew flag not a number", {{15, matrix(4, 1, {0, NAN, 0, 0})}}, 17,
         "Unzulaessiger Wert in der Matrix der schiefen Auflager."},
        {"skew angles too few", {{16, matrix::zeros(3, 1)}}, 17,
         "Anzahl der Elemente der Matrix der Auflagerwinkel ist nicht korrekt."},
        {"skew node with one DOF per node",
         {{1, matrix::scalar(1)}, {4, matrix::scalar(0)}, {7, matrix::zeros(0, 2)}, {8, matrix::zeros(0, 1)},
          {9, matrix::zeros(4, 1)}, {10, matrix::zeros(4, 1)}, {11, matrix::zeros(4, 1)}, {12, matrix::zeros(4, 1)},
          {13, matrix::zeros(4, 1)}, {14, matrix::zeros(0, 5)}, {15, matrix(4, 1, {0, 1, 0, 0})}},
         17, "Schiefe Auflager erfordern mindestens zwei Freiheitsgrade je Knoten."},
        {"km value beyond the integer range", {{7, matrix(3, 2, {1, 2, 2, 3, 1, 2147483647.9})}}, 17,
         "Unzulaessiger Wert in der Koinzidenzmatrix km."},
        {"km value below the integer range", {{7, matrix(3, 2, {1, 2, 2, 3, -2147483649.2, 3})}}, 17,
         "Unzulaessiger Wert in der Koinzidenzmatrix km."},
        {"et node count above n_enode",
         {{14, matrix(3, 5, {0, 0, 0, 0, 0, 10, 3, 0, 0, 0, 0, 0, 0, 0, 0})}}, 17,
         "Element 2: Knotenanzahl 3 der Matrix der Elementtypen et ist groesser als 2."},
        {"et code that needs three DOFs per node",
         {{14, matrix(3, 5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 2, 0, 0, 0})}}, 17,
         "Element 3: Elementtyp 20 passt nicht zu den Modelldimensionen."},
        {"node count before type fit in one element",
         {{14, matrix(3, 5, {20, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0})}}, 17,
         "Element 1: Knotenanzahl 3 der Matrix der Elementtypen et ist groesser als 2."},
        {"element checks come after every input",
         {{7, matrix(3, 2, {1, 2, 2, 0, 1, 3})}, {16, matrix::zeros(1, 1)}}, 17,
         "Anzahl der Elemente der Matrix der Auflagerwinkel ist nicht korrekt."},
        {"node number 0", {{7, matrix(3, 2, {1, 2, 2, 0, 1, 3})}}, 17,
         "Element 2: Knotennummer 0 liegt nicht zwischen 1 und 4 (Koinzidenzmatrix km)."},
        {"node number above n_node, before a later element's et fault",
         {{7, matrix(3, 2, {1, 5, 2, 3, 1, 3})}, {14, matrix(3, 5, {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 20, 2, 0, 0, 0})}},
         17, "Element 1: Knotennummer 5 liegt nicht zwischen 1 und 4 (Koinzidenzmatrix km)."},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        std::vector<matrix> in = truss_scalar_form();
        for (const auto& change : c.changes) in[change.first] = change.second;
        const call_result r = run_clean(first(in, c.count));
        EXPECT_TRUE(r.failed);
        EXPECT_EQ(r.message, c.expected);
    }
}

TEST_P(EntryPoint, LargestIntegerValuesAreAccepted)
{
    // 2147483647 is a label like any other; 2147483646.95 rounds up to it.
    std::vector<matrix> in = truss_matrix_form();
    in[6] = matrix(4, 2, {0, 0, 0, 0, 2147483647, 0, 2147483646.95, 0});
    const call_result r = run_clean(in);
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_EQ(r.status, 1.0);
}

TEST_P(EntryPoint, EachInputThatIsNotRealNumericIsNamedByItsPosition)
{
    struct kind {
        const char* name;
        mxClassID cls;
        bool complex, sparse;
    } kinds[] = {{"char", mxCHAR_CLASS, false, false},     {"cell", mxCELL_CLASS, false, false},
                 {"struct", mxSTRUCT_CLASS, false, false}, {"function handle", mxFUNCTION_CLASS, false, false},
                 {"complex", mxDOUBLE_CLASS, true, false}, {"sparse", mxDOUBLE_CLASS, false, true},
                 {"sparse logical", mxLOGICAL_CLASS, false, true}};
    for (bool scalar_form : {true, false}) {
        const std::vector<matrix> base = scalar_form ? truss_scalar_form() : truss_matrix_form();
        for (std::size_t p = 0; p < base.size(); ++p) {
            for (const kind& k : kinds) {
                SCOPED_TRACE(std::string(scalar_form ? "scalar form, " : "matrix form, ") + k.name + ", input "
                             + std::to_string(p + 1));
                // mekolit_mass reads a struct in the last position as its
                // options (tested in test_mass_options.m).
                if (current == entry::mekolit_mass && k.cls == mxSTRUCT_CLASS && p + 1 == base.size()) continue;
                std::vector<matrix> in = base;
                in[p].cls = k.cls;
                in[p].complex = k.complex;
                in[p].sparse = k.sparse;
                EXPECT_EQ(run_clean(in).message,
                          "Eingabewert Nr. " + std::to_string(p + 1)
                              + " von trawenk ist keine reelle numerische Matrix.");
            }
        }
    }
}

TEST_P(EntryPoint, NotNumericIsTestedFirstWithinAnInput)
{
    // An xy of the wrong size and class is refused for its class.
    std::vector<matrix> in = truss_scalar_form();
    in[6] = matrix::zeros(1, 3).as(mxCHAR_CLASS);
    EXPECT_EQ(run_clean(in).message, "Eingabewert Nr. 7 von trawenk ist keine reelle numerische Matrix.");
    // The six dimensions are read, class test first, before their range test.
    in = truss_scalar_form();
    in[1] = matrix::scalar(-1);
    in[4] = matrix::scalar(3).as(mxCHAR_CLASS);
    EXPECT_EQ(run_clean(in).message, "Eingabewert Nr. 5 von trawenk ist keine reelle numerische Matrix.");
}

TEST_P(EntryPoint, OtherNumericClassesGiveTheDoubleResult)
{
    const std::vector<matrix> base = truss_matrix_form();
    const call_result reference = run_clean(base);
    ASSERT_FALSE(reference.failed) << reference.message;
    const mxClassID classes[] = {mxSINGLE_CLASS, mxLOGICAL_CLASS, mxINT8_CLASS,  mxUINT8_CLASS,
                                 mxINT16_CLASS,  mxUINT16_CLASS,  mxINT32_CLASS, mxUINT32_CLASS,
                                 mxINT64_CLASS,  mxUINT64_CLASS};
    for (mxClassID cls : classes) {
        const bool is_unsigned = cls == mxUINT8_CLASS || cls == mxUINT16_CLASS || cls == mxUINT32_CLASS
                              || cls == mxUINT64_CLASS || cls == mxLOGICAL_CLASS;
        int converted = 0;
        std::vector<matrix> in = base;
        for (matrix& x : in) {
            bool fits = true;
            for (double v : x.values)
                fits = fits && !(is_unsigned && v < 0) && !(cls == mxLOGICAL_CLASS && v != 0 && v != 1);
            if (fits) {
                x.cls = cls;
                ++converted;
            }
        }
        SCOPED_TRACE(::testing::Message() << "class " << cls << ", " << converted << " inputs converted");
        EXPECT_GE(converted, 7);
        expect_same_result(run_clean(in), reference);
    }
    // The scalar form's dimensions too.
    std::vector<matrix> in = truss_scalar_form();
    for (int p = 0; p < 6; ++p) in[p].cls = p % 2 ? mxINT32_CLASS : mxUINT8_CLASS;
    expect_same_result(run_clean(in), reference);
}

TEST_P(EntryPoint, CallAfterAnErrorStartsWithAFreshStore)
{
    const call_result reference = run_clean(truss_matrix_form());
    ASSERT_FALSE(reference.failed) << reference.message;

    // Errors at different stages: before the store, in an input, in the
    // element checks, and out of memory in the middle of the store.
    std::vector<matrix> bad_input = truss_matrix_form();
    bad_input[4] = matrix::zeros(4, 3);
    std::vector<matrix> bad_node = truss_matrix_form();
    bad_node[1] = matrix(3, 2, {1, 2, 2, 9, 1, 3});
    EXPECT_TRUE(run_clean(truss_matrix_form(), 1).failed);
    expect_same_result(run_clean(truss_matrix_form()), reference);
    EXPECT_TRUE(run_clean(bad_input).failed);
    expect_same_result(run_clean(truss_matrix_form()), reference);
    EXPECT_TRUE(run_clean(bad_node).failed);
    expect_same_result(run_clean(truss_matrix_form()), reference);

    hooks::reset();
    hooks::fail_allocation(6);
    EXPECT_EQ(run_entry(current, truss_matrix_form()).message, out_of_memory);
    expect_same_result(run_clean(truss_matrix_form()), reference);
}

TEST_P(EntryPoint, StoreLeftByACallTheHostCutShortIsReleasedFirst)
{
    // A host exception inside a call leaves the store filled without
    // model_free; the next call releases it before anything else.
    hooks::reset();
    const int64_t before = hooks::live_blocks();
    model.n_coord = 2, model.n_dof = 2, model.n_enode = 2, model.n_epar = 1, model.n_elem = 7, model.n_node = 9;
    ASSERT_EQ(model_alloc(), 1);
    model.link_table[0] = 5;  // a label that must not reach the next call
    ASSERT_EQ(hooks::live_blocks(), before + 11);

    const call_result r = run_entry(current, truss_matrix_form());
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_EQ(hooks::live_blocks(), before);
    expect_same_result(r, run_clean(truss_matrix_form()));
    // And also when the next call is refused at once.
    ASSERT_EQ(model_alloc(), 1);
    EXPECT_TRUE(run_entry(current, truss_matrix_form(), entry_outputs(current) + 1).failed);
    EXPECT_EQ(hooks::live_blocks(), before);
}

TEST_P(EntryPoint, EveryFailedStoreAllocationIsReportedAndNothingLeaks)
{
    const std::vector<matrix> in = truss_matrix_form();
    for (int k = 1; k <= 11; ++k) {
        SCOPED_TRACE(k);
        hooks::reset();
        const int64_t before = hooks::live_blocks();
        hooks::fail_allocation(k);
        const call_result r = run_entry(current, in);
        EXPECT_EQ(r.message, out_of_memory);
        EXPECT_EQ(hooks::allocations(), k) << "model_alloc goes on after a failure";
        EXPECT_EQ(hooks::live_blocks(), before);
        EXPECT_EQ(mx_live_blocks(), 0u);
    }
}

TEST_P(EntryPoint, LinkProcessingOutOfMemoryIsReported)
{
    std::vector<matrix> in = truss_matrix_form();
    in[6] = matrix(4, 2, {0, 0, 0, 0, 3, 0, 3, 0});  // ties u of nodes 3 and 4
    hooks::reset();
    const int64_t before = hooks::live_blocks();
    hooks::fail_allocation(12);  // the eleven store arrays come first
    const call_result r = run_entry(current, in);
    EXPECT_EQ(r.message, out_of_memory);
    EXPECT_EQ(hooks::live_blocks(), before);
    ASSERT_FALSE(hooks::traces().empty());
    EXPECT_EQ(hooks::traces().back().code, 400);
    EXPECT_EQ(hooks::traces().back().a, 404);
}

TEST_F(BandEntryPoint, MissingElementBuffersGiveStatusZeroAndTheBareLoads)
{
    // Supports, a prescribed displacement and springs that would all change
    // band and loads if any constraint step ran.
    std::vector<matrix> in = truss_matrix_form();
    in[4] = matrix(4, 2, {7, 8, 0, 2, 0, -1, 5, 6});
    in[5] = matrix(4, 2, {1, 1, 1, 1, 1, 1, 1, 1});
    in[7] = matrix(4, 2, {0, 0, 0, 0.5, 0, 0, 0, 0});
    for (int k : {12, 13}) {  // elem_ke, then elem_fe
        SCOPED_TRACE(k);
        hooks::reset();
        const int64_t before = hooks::live_blocks();
        hooks::fail_allocation(k);
        const call_result r = run_mekolit(in);
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_EQ(r.status, 0.0);
        EXPECT_EQ(r.band.m, 8u);
        EXPECT_EQ(r.band.values, std::vector<double>(r.band.m * r.band.n, 0.0));
        EXPECT_EQ(r.load.values, (std::vector<double>{7, 8, 0, 2, 0, -1, 5, 6}));
        EXPECT_EQ(hooks::live_blocks(), before);
        ASSERT_EQ(hooks::traces().size(), 1u) << "no assembly step ran";
        EXPECT_EQ(hooks::traces()[0].code, 400);
        EXPECT_EQ(hooks::traces()[0].a, 410);
    }
}

TEST_P(EntryPoint, UnusedKmPositionsMayHoldFillers)
{
    // n_enode = 3, the bar uses positions 0 and 1 (et field 1 = 2); the
    // filler 0 in position 2 is never read.
    const std::vector<matrix> in = {matrix(2, 2, {0, 0, 3, 4}), matrix(1, 3, {1, 2, 0}), matrix::scalar(10),
                                    matrix::zeros(2, 2), matrix::zeros(2, 2), matrix::zeros(2, 2),
                                    matrix::zeros(2, 2), matrix::zeros(2, 2), matrix(1, 5, {10, 2, 0, 0, 0})};
    const call_result r = run_clean(in);
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_EQ(first_diagonal(r), current == entry::mekolit_mass ? 0.0 : 2 * 0.6 * 0.6);  // a bar has no mass

    // The same filler in a position the bar uses, or that the band width
    // counts, is refused.
    std::vector<matrix> bad = in;
    bad[1] = matrix(1, 3, {1, 0, 2});
    EXPECT_EQ(run_clean(bad).message, "Element 1: Knotennummer 0 liegt nicht zwischen 1 und 2 (Koinzidenzmatrix km).");
    bad = in;
    bad[8] = matrix(1, 5, {10, 3, 0, 0, 0});
    EXPECT_EQ(run_clean(bad).message, "Element 1: Knotennummer 0 liegt nicht zwischen 1 und 2 (Koinzidenzmatrix km).");
    // Without a routine, only the positions the band width counts are used.
    bad = in;
    bad[8] = matrix(1, 5, {99, 2, 0, 0, 0});
    EXPECT_FALSE(run_clean(bad).failed);
    bad[8] = matrix(1, 5, {0, 0, 0, 0, 0});  // derived: all three positions
    EXPECT_EQ(run_clean(bad).message, "Element 1: Knotennummer 0 liegt nicht zwischen 1 und 2 (Koinzidenzmatrix km).");
}

TEST_F(BandEntryPoint, OutputsOfOneBar)
{
    // Nodes (0,0) and (3,4), EA = 10, nothing fixed: the band is the upper
    // triangle of the element matrix, row r holding (r, r+j) in column j.
    const call_result r = run_clean({matrix(2, 2, {0, 0, 3, 4}), matrix(1, 2, {1, 2}), matrix::scalar(10),
                                     matrix::zeros(2, 2), matrix(2, 2, {1, 2, 3, 4})});
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_EQ(r.status, 1.0);
    ASSERT_EQ(r.band.m, 4u);
    ASSERT_EQ(r.band.n, 4u);
    const double expected[4][4] = {{0.72, 0.96, -0.72, -0.96},
                                   {1.28, -0.96, -1.28, 0},
                                   {0.72, 0.96, 0, 0},
                                   {1.28, 0, 0, 0}};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j) EXPECT_NEAR(r.band(i, j), expected[i][j], 1e-15) << i << "," << j;
    EXPECT_EQ(r.load.values, (std::vector<double>{1, 2, 3, 4}));
}

TEST_F(BandEntryPoint, BandWidthOneIsASingleColumn)
{
    // Two nodes, one DOF each, no element.
    const call_result r = run_clean({matrix(2, 2, {0, 0, 1, 0}), matrix::zeros(0, 2), matrix::zeros(0, 0),
                                     matrix::zeros(2, 1), matrix(2, 1, {3, 4}), matrix(2, 1, {5, 6})});
    ASSERT_FALSE(r.failed) << r.message;
    EXPECT_EQ(r.band.m, 2u);
    EXPECT_EQ(r.band.n, 1u);
    EXPECT_EQ(r.band.values, (std::vector<double>{5, 6}));  // the springs alone
    EXPECT_EQ(r.load.values, (std::vector<double>{3, 4}));
}

TEST_P(EntryPoint, ListedTypesThatNeedMoreThanTheModelOffersAreRefused)
{
    // A plane model with two DOFs per node, two nodes per element and one
    // parameter: only the plane bar fits; the line beams need fewer
    // coordinates but more parameters.
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        const int32_t code = element_kinds()[k].code;
        SCOPED_TRACE(code);
        std::vector<matrix> in = truss_matrix_form();
        in[8] = matrix(3, 5, {0, 0, 0, 0, 0, double(code), 2, 0, 0, 0, 0, 0, 0, 0, 0});
        const call_result r = run_clean(in);
        if (code == 10) {
            EXPECT_FALSE(r.failed) << r.message;
        } else {
            EXPECT_EQ(r.message, "Element 2: Elementtyp " + std::to_string(code)
                                     + " passt nicht zu den Modelldimensionen.");
        }
    }
    // A code without a routine is not checked against the model.
    std::vector<matrix> in = truss_matrix_form();
    in[8] = matrix(3, 5, {0, 0, 0, 0, 0, 12345, 2, 0, 0, 0, 0, 0, 0, 0, 0});
    EXPECT_FALSE(run_clean(in).failed);
}
