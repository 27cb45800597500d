// The input conversions: accepted shapes, the order each input is stored in,
// the integer conversion and the support codes. The conversions are called
// directly on host arrays; refusals are checked through whole calls, where the
// message reaches the caller.
#include <gtest/gtest.h>

#include <cstdint>
#include <type_traits>
#include <vector>

#include "host/input_matrices.h"
#include "host/mex/mex_host.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"

namespace {

// A host double matrix given row by row; released with the guard.
struct host_matrix {
    mxArray* a;
    host_matrix(std::size_t rows, std::size_t cols, std::initializer_list<double> row_major)
    {
        const matrix x(rows, cols, row_major);
        a = mx_double(rows, cols, x.values.data());
    }
    ~host_matrix() { mx_destroy(a); }
};

template <typename T>
std::vector<T> converted_doubles(const host_matrix& in, int32_t rows, int32_t cols)
{
    std::vector<T> store(static_cast<std::size_t>(rows) * cols, T(-99));
    if constexpr (std::is_same_v<T, double>)
        convert_doubles(mex_host(), mex_input(in.a), 1, store.data(), rows, cols, msg::xy);
    else
        convert_integers(mex_host(), mex_input(in.a), 1, store.data(), rows, cols, msg::km);
    return store;
}

std::vector<int32_t> codes_of(const host_matrix& kr, int32_t n_node, int32_t n_dof)
{
    std::vector<int32_t> code(n_node, -1);
    convert_supports(mex_host(), mex_input(kr.a), 4, code.data(), n_node, n_dof);
    return code;
}

}  // namespace

TEST(InputMatrices, MatrixIsStoredRowByRowAndAVectorAsItStands)
{
    // Three nodes (1,2), (3,4), (5,6).
    const std::vector<double> node_major = {1, 2, 3, 4, 5, 6};
    EXPECT_EQ(converted_doubles<double>(host_matrix(3, 2, {1, 2, 3, 4, 5, 6}), 3, 2), node_major);
    EXPECT_EQ(converted_doubles<double>(host_matrix(1, 6, {1, 2, 3, 4, 5, 6}), 3, 2), node_major);
    EXPECT_EQ(converted_doubles<double>(host_matrix(6, 1, {1, 2, 3, 4, 5, 6}), 3, 2), node_major);
    // A square matrix given transposed passes the shape test and is read as
    // it lies.
    EXPECT_EQ(converted_doubles<double>(host_matrix(2, 2, {1, 3, 2, 4}), 2, 2), (std::vector<double>{1, 3, 2, 4}));
    // A 1 x 1 input is a vector; empty inputs are accepted when nothing is needed.
    EXPECT_EQ(converted_doubles<double>(host_matrix(1, 1, {7}), 1, 1), std::vector<double>{7});
    EXPECT_TRUE(converted_doubles<double>(host_matrix(0, 0, {}), 3, 0).empty());
    EXPECT_TRUE(converted_doubles<double>(host_matrix(3, 0, {}), 3, 0).empty());
}

TEST(InputMatrices, IntegerConversionAddsOneTenthAndTruncates)
{
    const host_matrix km(1, 7, {1.0, 2.95, 2.85, -1.0, -2.0, 3.0, -0.15});
    EXPECT_EQ(converted_doubles<int32_t>(km, 1, 7), (std::vector<int32_t>{1, 3, 2, 0, -1, 3, 0}));
    const host_matrix extremes(1, 2, {2147483647.0, -2147483648.0});
    EXPECT_EQ(converted_doubles<int32_t>(extremes, 1, 2), (std::vector<int32_t>{2147483647, -2147483647}));
}

TEST(InputMatrices, LinkLabelsKeepTheHostsOrder)
{
    // Two nodes, two DOFs: rows (7, 0), (7, 0) tie DOF 0 of both nodes.
    std::vector<int32_t> store(4, -1);
    convert_integers_in_order(mex_host(), mex_input(host_matrix(2, 2, {7, 0, 7, 0}).a), 7, store.data(), 2, 2, msg::li);
    EXPECT_EQ(store, (std::vector<int32_t>{7, 7, 0, 0}));
    // The vector (7, 0, 7, 0) runs DOF by DOF: DOF 0 and DOF 1 of node 1.
    convert_integers_in_order(mex_host(), mex_input(host_matrix(1, 4, {7, 0, 7, 0}).a), 7, store.data(), 2, 2, msg::li);
    EXPECT_EQ(store, (std::vector<int32_t>{7, 0, 7, 0}));
    convert_integers_in_order(mex_host(), mex_input(host_matrix(4, 1, {7, 0, 7, 0}).a), 7, store.data(), 2, 2, msg::li);
    EXPECT_EQ(store, (std::vector<int32_t>{7, 0, 7, 0}));
}

TEST(InputMatrices, SupportCodesNameTheFixedDofsInAscendingOrder)
{
    struct row {
        const char* name;
        std::vector<double> marks;  // one node, n_dof = 3
        int32_t code;
    } rows[] = {
        {"1 0 1", {1, 0, 1}, 13},       {"0 1 1", {0, 1, 1}, 23},          {"1 1 1", {1, 1, 1}, 123},
        {"0 0 1", {0, 0, 1}, 3},        {"1 0 0", {1, 0, 0}, 1},           {"2 0 0.5", {2, 0, 0.5}, 0},
        {"0.9999999", {0.9999999, 0.9999999, 0.9999999}, 0},               {"-1 and 1.0000001", {-1, 1.0000001, 1}, 3},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(codes_of(host_matrix(1, 3, {c.marks[0], c.marks[1], c.marks[2]}), 1, 3),
                  std::vector<int32_t>{c.code});
    }
    // A matrix is read row = node; a vector node by node; a longer vector's
    // extra values are not read.
    const std::vector<int32_t> expected = {13, 23};
    EXPECT_EQ(codes_of(host_matrix(2, 3, {1, 0, 1, 0, 1, 1}), 2, 3), expected);
    EXPECT_EQ(codes_of(host_matrix(1, 6, {1, 0, 1, 0, 1, 1}), 2, 3), expected);
    EXPECT_EQ(codes_of(host_matrix(7, 1, {1, 0, 1, 0, 1, 1, 1}), 2, 3), expected);
    // Nine DOFs: every digit in use.
    EXPECT_EQ(codes_of(host_matrix(1, 9, {1, 1, 1, 1, 1, 1, 1, 1, 1}), 1, 9), std::vector<int32_t>{123456789});
}

TEST(InputMatrices, SupportShapesThatAreRefused)
{
    // Through whole calls: two nodes, two DOFs, one bar.
    const auto with_kr = [](const matrix& kr) {
        return run_mekolit({matrix(2, 2, {0, 0, 3, 4}), matrix(1, 2, {1, 2}), matrix::scalar(10), kr,
                            matrix::zeros(2, 2)});
    };
    const char* const message = "Falsche Dimension der Randbedingungsmatrix kr.";
    hooks::reset();
    EXPECT_EQ(with_kr(matrix::zeros(1, 3)).message, message);
    EXPECT_EQ(with_kr(matrix::zeros(3, 1)).message, message);
    EXPECT_FALSE(with_kr(matrix::zeros(1, 5)).failed);
    EXPECT_EQ(with_kr(matrix::zeros(2, 3)).message, message);
    EXPECT_EQ(with_kr(matrix::zeros(3, 2)).message, message);
    EXPECT_EQ(with_kr(matrix::zeros(0, 0)).message, message);

    // Three nodes, two DOFs: kr given as 2 x 3 (n_dof x n_node).
    const call_result r = run_mekolit({matrix(3, 2, {0, 0, 3, 4, 6, 0}), matrix(2, 2, {1, 2, 2, 3}),
                                       matrix(2, 1, {10, 10}), matrix::zeros(2, 3), matrix::zeros(3, 2)});
    EXPECT_EQ(r.message, message);
}

TEST(InputMatrices, CoordinatesAsARowVectorGiveTheMatrixResult)
{
    const std::vector<matrix> as_matrix = {matrix(3, 2, {0, 0, 3, 4, 6, 0}), matrix(2, 2, {1, 2, 2, 3}),
                                           matrix(2, 1, {10, 20}), matrix(3, 2, {1, 1, 0, 0, 0, 1}),
                                           matrix(3, 2, {0, 0, 0, -1, 0, 0})};
    // The same model in the scalar form, every input as a vector in store
    // order (node by node, element by element).
    std::vector<matrix> as_vectors = {matrix::scalar(2), matrix::scalar(2), matrix::scalar(2),
                                      matrix::scalar(1), matrix::scalar(2), matrix::scalar(3),
                                      matrix(1, 6, {0, 0, 3, 4, 6, 0}),  matrix(4, 1, {1, 2, 2, 3}),
                                      matrix(1, 2, {10, 20}),            matrix(1, 6, {1, 1, 0, 0, 0, 1}),
                                      matrix(6, 1, {0, 0, 0, -1, 0, 0})};
    // And in the scalar form with the matrices.
    std::vector<matrix> scalar(as_vectors.begin(), as_vectors.begin() + 6);
    for (const matrix& x : as_matrix) scalar.push_back(x);

    hooks::reset();
    const call_result a = run_mekolit(as_matrix);
    const call_result b = run_mekolit(as_vectors);
    const call_result c = run_mekolit(scalar);
    ASSERT_FALSE(a.failed) << a.message;
    ASSERT_FALSE(b.failed) << b.message;
    ASSERT_FALSE(c.failed) << c.message;
    EXPECT_EQ(a.band.values, b.band.values);
    EXPECT_EQ(a.load.values, b.load.values);
    EXPECT_EQ(a.band.values, c.band.values);
    EXPECT_EQ(a.load.values, c.load.values);
}

TEST(InputMatrices, SquareParametersGivenTransposedAreReadAsTheyLie)
{
    // Two bars of type 10 with two parameters each (the second unused):
    // intended ep rows (10, 77), (20, 88). Given transposed, the rows are
    // (10, 20) and (77, 88): the second bar gets EA = 77.
    const auto run = [](const matrix& ep) {
        return run_mekolit({matrix(3, 2, {0, 0, 3, 4, 6, 0}), matrix(2, 2, {1, 2, 2, 3}), ep, matrix::zeros(3, 2),
                            matrix::zeros(3, 2), matrix::zeros(3, 2), matrix::zeros(3, 2), matrix::zeros(3, 2),
                            matrix(2, 5, {10, 2, 0, 0, 0, 10, 2, 0, 0, 0})});
    };
    hooks::reset();
    const call_result transposed = run(matrix(2, 2, {10, 20, 77, 88}));
    const call_result as_lying = run(matrix(2, 2, {10, 0, 77, 0}));
    ASSERT_FALSE(transposed.failed) << transposed.message;
    ASSERT_FALSE(as_lying.failed) << as_lying.message;
    EXPECT_EQ(transposed.band.values, as_lying.band.values);
}

namespace {

// One bar (0,0)-(3,4) pinned at node 1, node 2 loaded; skew inputs appended.
std::vector<matrix> bar_with_skew(const matrix& flags, const matrix& angles)
{
    return {matrix(2, 2, {0, 0, 3, 4}), matrix(1, 2, {1, 2}), matrix::scalar(10), matrix(2, 2, {1, 1, 0, 0}),
            matrix(2, 2, {0, 0, 1, 2}), matrix::zeros(2, 2), matrix::zeros(2, 2), matrix::zeros(2, 2),
            matrix::zeros(1, 5), flags, angles};
}

}  // namespace

TEST(InputMatrices, SkewFlagsAndAngles)
{
    hooks::reset();
    const call_result none = run_mekolit(bar_with_skew(matrix::zeros(2, 1), matrix(2, 3, {0, 0, 0, 30, 0, 0})));
    const call_result flagged = run_mekolit(bar_with_skew(matrix(2, 1, {0, 1}), matrix(2, 3, {0, 0, 0, 30, 0, 0})));
    ASSERT_FALSE(none.failed) << none.message;
    ASSERT_FALSE(flagged.failed) << flagged.message;
    EXPECT_NE(none.band.values, flagged.band.values);
    // 0.95 becomes 1; any shape; n_node angles suffice (the rest are 0);
    // values after the first n_node flags and 3*n_node angles are not read.
    const std::vector<std::pair<const char*, std::vector<matrix>>> same = {
        {"flag 0.95", bar_with_skew(matrix(2, 1, {0, 0.95}), matrix(2, 3, {0, 0, 0, 30, 0, 0}))},
        {"flags as a row, angles as a column", bar_with_skew(matrix(1, 2, {0, 1}), matrix(6, 1, {0, 30, 0, 0, 0, 0}))},
        {"n_node angles only", bar_with_skew(matrix(2, 1, {0, 1}), matrix(1, 2, {0, 30}))},
        {"extra flags and angles", bar_with_skew(matrix(1, 3, {0, 1, 1}), matrix(1, 7, {0, 30, 0, 0, 0, 0, 45}))},
    };
    for (const auto& [name, in] : same) {
        SCOPED_TRACE(name);
        const call_result r = run_mekolit(in);
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_EQ(r.band.values, flagged.band.values);
        EXPECT_EQ(r.load.values, flagged.load.values);
    }
}

TEST(InputMatrices, SkewInputsOfASpaceModelAreReadButChangeNothing)
{
    // Space bar along x from (0,0,0) to (2,0,0), node 1 fixed.
    const auto run = [](std::size_t count, const matrix& flags) {
        std::vector<matrix> in = {matrix(2, 3, {0, 0, 0, 2, 0, 0}), matrix(1, 2, {1, 2}), matrix::scalar(4),
                                  matrix(2, 3, {1, 1, 1, 0, 0, 0}), matrix(2, 3, {0, 0, 0, 1, 0, 0}),
                                  matrix::zeros(2, 3), matrix::zeros(2, 3), matrix::zeros(2, 3),
                                  matrix::zeros(1, 5), flags, matrix(2, 3, {45, 0, 0, 45, 0, 0})};
        in.resize(count);
        return run_mekolit(in);
    };
    hooks::reset();
    const call_result plain = run(9, matrix::zeros(2, 1));
    const call_result skew = run(11, matrix(2, 1, {1, 1}));
    ASSERT_FALSE(skew.failed) << skew.message;
    EXPECT_EQ(skew.band.values, plain.band.values);
    EXPECT_EQ(skew.load.values, plain.load.values);
    // The presence rule still applies.
    EXPECT_EQ(run(10, matrix(2, 1, {1, 1})).message, "Ein Input-Parameter fehlt.");
    // And so does the class test.
    EXPECT_EQ(run(11, matrix(2, 1, {1, 1}).as(mxCHAR_CLASS)).message,
              "Eingabewert Nr. 10 von trawenk ist keine reelle numerische Matrix.");
}

TEST(InputMatrices, MatrixFormMeasuresEveryInputAgainstXyKmEpAndBk)
{
    const char* const bk_count = "Anzahl der Elemente der Belastungsmatrix bk ist nicht korrekt.";
    const char* const ep_count = "Anzahl der Elemente der Elementparametermatrix ep ist nicht korrekt.";
    const char* const kr_dim = "Falsche Dimension der Randbedingungsmatrix kr.";
    struct row {
        const char* name;
        int position;
        matrix value;
        const char* message;  // null: runs
    };
    const row rows[] = {
        {"ep with a row fewer than km", 2, matrix(1, 1, {10}), ep_count},
        {"ep with two columns", 2, matrix(2, 2, {10, 0, 10, 0}), nullptr},
        {"bk with a row fewer than xy", 4, matrix::zeros(2, 2), bk_count},
        {"bk with three columns: three DOFs per node, kr too narrow", 4, matrix::zeros(3, 3), kr_dim},
        {"kr as a matrix of the rows of xy and the columns of bk", 3, matrix::zeros(3, 2), nullptr},
        {"kr a row short", 3, matrix::zeros(2, 2), kr_dim},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        std::vector<matrix> in = {matrix(3, 2, {0, 0, 3, 4, 6, 0}), matrix(2, 2, {1, 2, 2, 3}),
                                  matrix(2, 1, {10, 10}), matrix::zeros(3, 2), matrix::zeros(3, 2)};
        in[c.position] = c.value;
        hooks::reset();
        const call_result r = run_mekolit(in);
        if (c.message == nullptr) {
            EXPECT_FALSE(r.failed) << r.message;
        } else {
            EXPECT_EQ(r.message, c.message);
        }
    }
}
