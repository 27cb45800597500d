// What a call says besides its outputs: the identifier of every kind of
// refusal, and the warnings about model parts that add nothing (each with
// its trigger), raised once per call after the outputs are complete.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

// Two bars 1-3 and 2-3 meeting at node 3, nodes 1 and 2 pinned.
std::vector<matrix> two_bars()
{
    // The inputs stand in the order xy, km, ep, kr, bk, and the tests address them by these
    // 0-based positions 0 to 4. Both bars have the parameter 1; node 3 is free and carries the
    // load (10, -20).
    return {matrix(3, 2, {0, 0, 4, 0, 2, 3}), matrix(2, 2, {1, 3, 2, 3}), matrix(2, 1, {1, 1}),
            matrix(3, 2, {1, 1, 1, 1, 0, 0}), matrix(3, 2, {0, 0, 0, 0, 10, -20})};
}

// The list is taken by value, so the changes stay in the returned copy.
std::vector<matrix> with(std::vector<matrix> in, std::size_t position, const matrix& value)
{
    // A position past the end first grows the list: position 5 on the five inputs of two_bars
    // makes six, and the new one is overwritten at once. Gaps would be filled with 3 x 2 zeros, a
    // shape that fits sc, li and pu of this model but not the inputs after them.
    if (in.size() <= position) in.resize(position + 1, matrix::zeros(3, 2));
    in[position] = value;
    return in;
}

// The two bars with sc, li and pu zero and the type rows et.
std::vector<matrix> with_et(const matrix& et)
{
    std::vector<matrix> in = two_bars();
    // The three zero matrices fill positions 5 to 7, so that et lands at position 8, where the
    // matrix form reads it.
    for (int k = 0; k < 3; ++k) in.push_back(matrix::zeros(3, 2));
    in.push_back(et);
    return in;
}

bool contains(const std::string& text, const std::string& part)
{
    return text.find(part) != std::string::npos;
}

}  // namespace

// Runs one faulty call per row and compares the identifier; a refused call must also raise no
// warning.
TEST(Refusals, EveryKindCarriesItsIdentifier)
{
    struct row {
        const char* name;
        std::vector<matrix> inputs;
        int nlhs;
        const char* id;
    };
    // A 1 x 1 first input selects the scalar form, so the NAN there is read as a dimension and not
    // as a coordinate. The row with skew flags has ten inputs, flags at position 9 and no angles
    // after them. In the last row bk has one column, hence one DOF per node, while node 1 is
    // flagged as skew.
    const std::vector<row> rows = {
        {"two outputs", two_bars(), 2, "mekolit:outputs"},
        {"four inputs", {two_bars()[0], two_bars()[1], two_bars()[2], two_bars()[3]}, 3, "mekolit:inputs"},
        {"complex xy", with(two_bars(), 0, [] { matrix x(3, 2, {0, 0, 4, 0, 2, 3}); x.complex = true; return x; }()),
         3, "mekolit:inputClass"},
        {"dimension not finite",
         {matrix::scalar(NAN), matrix::scalar(2), matrix::scalar(2), matrix::scalar(1), matrix::scalar(2),
          matrix::scalar(3), matrix::zeros(3, 2), matrix::zeros(2, 2), matrix::zeros(2, 1), matrix::zeros(3, 2),
          matrix::zeros(3, 2)},
         3, "mekolit:dimensions"},
        {"ep of the wrong count", with(two_bars(), 2, matrix(3, 1, {1, 1, 1})), 3, "mekolit:inputSize"},
        {"km value not a number", with(two_bars(), 1, matrix(2, 2, {1, 3, NAN, 3})), 3, "mekolit:inputValue"},
        {"node number out of range", with(two_bars(), 1, matrix(2, 2, {1, 3, 2, 4})), 3, "mekolit:element"},
        {"skew flags without angles", with(with_et(matrix::zeros(2, 5)), 9, matrix::zeros(3, 1)), 3,
         "mekolit:inputs"},
        {"skew on one DOF per node",
         {matrix(2, 2, {0, 0, 1, 0}), matrix::zeros(0, 2), matrix::zeros(0, 0), matrix::zeros(2, 1),
          matrix::zeros(2, 1), matrix::zeros(2, 1), matrix::zeros(2, 1), matrix::zeros(2, 1), matrix::zeros(0, 5),
          matrix(2, 1, {1, 0}), matrix::zeros(2, 3)},
         3, "mekolit:skew"},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        const call_result r = run_mekolit(c.inputs, c.nlhs);
        ASSERT_TRUE(r.failed);
        EXPECT_EQ(r.id, c.id) << r.message;
        EXPECT_TRUE(r.warnings.empty());
    }
    // Out of memory: the store cannot be had.
    hooks::reset();
    hooks::fail_allocation(1);
    const call_result r = run_mekolit(two_bars());
    EXPECT_EQ(r.id, "mekolit:memory");
    EXPECT_EQ(r.message, "trawenk: Nicht genuegend Speicher fuer FEM-Modell.");
    // Leaves no requested allocation failure behind for a later test.
    hooks::reset();
}

// Each faulty row must still succeed with status 1 and raise exactly one warning; the sound model
// shows that none comes without a trigger.
TEST(Warnings, EachTriggerRaisesItsWarningOnceAndChangesNoOutput)
{
    const double inf = INFINITY;
    struct row {
        const char* name;
        std::vector<matrix> inputs;
        const char* id;       // the one warning expected, or null for none
        std::string part;     // a piece of its text
    };
    // Most rows spoil one input of the two bars. Bar (3, 3) joins node 3 to itself and so has
    // length 0; a NAN at node 2 reaches only element 2, because bar 1-3 does not use that node.
    // The triangle's corners (0,0), (1,0), (2,0) lie on one line. In et the zero first row leaves
    // element 1 to be derived from the column counts, so only code 12345 is reported. Nodes,
    // elements and columns in the texts count from 1.
    const std::vector<row> rows = {
        {"a sound model", two_bars(), nullptr, ""},
        {"a bar of length 0", with(two_bars(), 1, matrix(2, 2, {1, 3, 3, 3})), "mekolit:elementSkipped",
         // the element's Latin-1 message reaches the host as UTF-8
         "1 Element traegt nichts bei: Element 2 (Element     2 hat die L\xC3\xA4nge           0. Element wird nicht "
         "verwendet!)."},
        {"a coordinate not a number", with(two_bars(), 0, matrix(3, 2, {0, 0, NAN, 0, 2, 3})),
         "mekolit:elementSkipped", "Element 2 (eine Koordinate ist nicht endlich)"},
        {"a triangle of zero area",
         {matrix(3, 2, {0, 0, 1, 0, 2, 0}), matrix(1, 3, {1, 2, 3}), matrix(1, 3, {1, 1, 0.3}), matrix::zeros(3, 2),
          matrix::zeros(3, 2)},
         "mekolit:elementSkipped", "Element 1 (Flaeche null"},
        {"column counts that fit no type", with(two_bars(), 2, matrix(2, 2, {1, 1, 1, 1})), "mekolit:noElementType",
         "xy 2, bk 2, km 2, ep 2"},
        {"a listed code without a routine", with_et(matrix(2, 5, {0, 0, 0, 0, 0, 12345, 2, 0, 0, 0})),
         "mekolit:noElementType", "1 Element ohne Elementtyp traegt nichts bei: Element 2 (Elementtyp 12345)."},
        {"an infinite load", with(two_bars(), 4, matrix(3, 2, {0, 0, 0, 0, inf, -20})), "mekolit:nonFinite",
         "bk: 1 (zuerst Knoten 3, Spalte 1)"},
        {"a parameter not a number", with(two_bars(), 2, matrix(2, 1, {1, NAN})), "mekolit:nonFinite",
         "ep: 1 (zuerst Element 2, Spalte 1)"},
        {"a spring not a number", with(two_bars(), 5, matrix(3, 2, {0, 0, 0, 0, NAN, 0})), "mekolit:nonFinite",
         "sc: 1 (zuerst Knoten 3, Spalte 1)"},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        const call_result r = run_mekolit(c.inputs);
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_EQ(r.status, 1.0);
        if (c.id == nullptr) {
            EXPECT_TRUE(r.warnings.empty());
            // The sound model has no warning to index, so the checks below are skipped.
            continue;
        }
        // Asserted, not just expected, because the next lines read warnings[0].
        ASSERT_EQ(r.warnings.size(), 1u);
        EXPECT_EQ(r.warnings[0].id, c.id);
        EXPECT_TRUE(contains(r.warnings[0].text, c.part)) << r.warnings[0].text;
    }
}

TEST(Warnings, SkippedElementsAreCountedAndTheFirstThreeNamed)
{
    // Five bars of length 0 among sound ones: elements 2, 3, 5, 6, 7.
    hooks::reset();
    const matrix xy(3, 2, {0, 0, 4, 0, 2, 3});
    // Read in pairs, the rows are (1,3), (3,3), (2,2), (2,3), (1,1), (2,2), (3,3): only elements 1
    // and 4 join two different nodes.
    const matrix km(7, 2, {1, 3, 3, 3, 2, 2, 2, 3, 1, 1, 2, 2, 3, 3});
    const call_result r =
        run_mekolit({xy, km, matrix(7, 1, {1, 1, 1, 1, 1, 1, 1}), matrix(3, 2, {1, 1, 1, 1, 0, 0}),
                     matrix::zeros(3, 2)});
    ASSERT_FALSE(r.failed) << r.message;
    ASSERT_EQ(r.warnings.size(), 1u);
    const std::string& text = r.warnings[0].text;
    // Searching backwards from position 0 can match only at the start, so the result 0 means that
    // the text begins with this piece.
    EXPECT_EQ(text.rfind("5 Elemente tragen nichts bei: Element 2 (", 0), 0u) << text;
    EXPECT_TRUE(contains(text, "Element 3 (")) << text;
    EXPECT_TRUE(contains(text, "Element 5 (")) << text;
    EXPECT_FALSE(contains(text, "Element 6 (")) << text;
    EXPECT_TRUE(contains(text, ", ....")) << text;
    // The report of each reaches the trace point on the scatter side, in
    // element order.
    std::vector<std::string> reported;
    // The first 13 characters are "Element" and the number right-aligned in six places; the rest
    // of the detail is cut off so that the comparison rests on the element alone.
    for (const hooks::trace& t : hooks::traces())
        if (t.text == "Element wird nicht verwendet!") reported.push_back(t.detail.substr(0, 13));
    // Comparing whole lists also catches a repeated, absent or misplaced report. Elements 6 and 7
    // must appear here although the warning names only the first three.
    EXPECT_EQ(reported, (std::vector<std::string>{"Element     2", "Element     3", "Element     5",
                                                  "Element     6", "Element     7"}));
}
