// The element dispatch: the type code from et or from the model dimensions,
// the offers to user_element, and the table of derived types.
#include <gtest/gtest.h>

#include <vector>

#include "elements/element_table.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"
#include "tests/support/thread_env.h"

TEST(ElementTypeOf, TheTableOfDerivedTypes)
{
    struct row {
        int32_t n_coord, n_dof, n_enode, n_epar, code;
    } rows[] = {
        {1, 2, 2, 3, 15},   {1, 2, 2, 4, 17},   {1, 2, 2, 2, 10015}, {2, 2, 2, 1, 10},
        {2, 2, 3, 3, 1036}, {2, 2, 8, 3, 1416}, {2, 3, 2, 4, 20},    {2, 3, 2, 3, 10020},
        {2, 1, 6, 0, 2036}, {3, 3, 2, 1, 110},  {3, 6, 2, 6, 120},   {3, 6, 2, 7, 121},
        {2, 2, 2, 3, 11},   {2, 3, 2, 7, 21},   {2, 3, 2, 9, 22},    {2, 3, 2, 6, 23},
        {2, 3, 2, 13, 24},  {3, 3, 2, 3, 111},  {3, 6, 2, 14, 122},  {3, 6, 2, 16, 123},
        {3, 6, 2, 13, 124}, {3, 6, 2, 22, 125}, {2, 3, 2, 8, 0},     {3, 6, 2, 15, 0},
        // The plane family: elastic with 3 (plane stress), 4 (the state: a
        // code of its own) or 6 (alpha, dT: another) parameters, scalar
        // with k and s.
        {2, 2, 3, 4, 11036}, {2, 2, 3, 6, 13036}, {2, 2, 4, 3, 1044}, {2, 2, 4, 4, 11044},
        {2, 2, 4, 6, 13044}, {2, 2, 6, 3, 1066}, {2, 2, 6, 4, 11066}, {2, 2, 6, 6, 13066},
        {2, 2, 8, 4, 11416}, {2, 2, 8, 6, 13416}, {2, 1, 3, 2, 2033},  {2, 1, 4, 2, 2044},
        {2, 1, 6, 2, 2066}, {2, 1, 8, 2, 2088}, {2, 2, 3, 5, 0},     {2, 2, 8, 5, 0},
        {2, 2, 4, 7, 0},    {2, 1, 4, 3, 0},    {2, 2, 6, 2, 0},
        {3, 3, 4, 2, 3004}, {3, 3, 8, 2, 3008}, {3, 3, 10, 2, 3010}, {3, 3, 20, 2, 3020},
        {3, 1, 4, 1, 3104}, {3, 1, 10, 1, 3110}, {3, 3, 4, 1, 0},    {3, 1, 10, 2, 0},
        {3, 3, 4, 4, 13004}, {3, 3, 8, 4, 13008}, {3, 3, 10, 4, 13010}, {3, 3, 20, 4, 13020}, {3, 3, 8, 3, 0},
        {2, 3, 8, 2, 0},    {3, 3, 20, 3, 0},
        // Plates (w, theta_x, theta_y) and flat shells (six DOFs).
        {2, 3, 3, 3, 4003}, {2, 3, 4, 3, 4004}, {3, 6, 3, 3, 5003},  {3, 6, 4, 3, 5004},
        {2, 3, 3, 5, 14003}, {2, 3, 4, 5, 14004}, {3, 6, 3, 6, 15003}, {3, 6, 4, 6, 15004},
        {2, 3, 3, 4, 0},    {3, 6, 4, 4, 0},    {3, 3, 3, 3, 0},
        // Near misses: one dimension off.
        {2, 2, 2, 2, 0},    {2, 2, 2, 0, 0},    {3, 2, 2, 1, 0},     {1, 2, 2, 1, 0},
        {2, 2, 3, 1, 0},    {2, 1, 6, 1, 0},    {3, 6, 2, 5, 0},     {3, 6, 2, 8, 0},
        {2, 6, 2, 7, 0},    {3, 6, 3, 7, 0},    {0, 0, 0, 0, 0},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(::testing::Message() << c.n_coord << " " << c.n_dof << " " << c.n_enode << " " << c.n_epar);
        EXPECT_EQ(element_type_of(c.n_coord, c.n_dof, c.n_enode, c.n_epar), c.code);
    }
    // Every type of the table has its row here, with the needs of its row.
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        const element_kind& kind = element_kinds()[k];
        SCOPED_TRACE(kind.code);
        bool listed = false;
        for (const row& c : rows)
            listed = listed
                || (c.code == kind.code && c.n_coord == kind.ncoord && c.n_dof == kind.ndof && c.n_enode == kind.nnode
                    && c.n_epar == kind.nepar);
        EXPECT_TRUE(listed) << "no row of expected needs for this type";
    }
}

namespace {

struct dispatch_result {
    int32_t result, ndof, nnode;
    std::vector<double> ke;
};

// Element 2 of a plane model with two bars 1-2, 1-2 at (0,0)-(3,4), EA = 10.
dispatch_result dispatch(int32_t code, int32_t n_dof, int32_t n_epar = 1)
{
    const std::vector<double> xy = {0, 0, 3, 4};
    const std::vector<int32_t> km = {1, 2, 1, 2};
    const std::vector<int32_t> et = {0, 0, 0, 0, 0, code, 2, 0, 0, 0};
    const std::vector<double> ep(2 * n_epar, 10.0);
    const int32_t n = n_dof * 2;
    dispatch_result r{0, n_dof, 2, std::vector<double>(n * n, 0.0)};
    std::vector<double> fe(n, 0.0);
    char msg[elem_msg_size] = {};
    r.result = element_matrices(2, xy.data(), km.data(), et.data(), ep.data(), 2, 2, &r.ndof, &r.nnode, n_epar,
                                r.ke.data(), fe.data(), msg);
    return r;
}

}  // namespace

TEST(ElementMatrices, OffersToTheUserElement)
{
    struct row {
        const char* name;
        int32_t code, n_dof, n_epar;
        int calls;
        int32_t result;
    } rows[] = {
        {"derived bar", 0, 2, 1, 1, 1},
        {"bar named in et", 10, 2, 1, 0, 1},
        {"unlisted code 99", 99, 2, 1, 2, 0},
        {"code 0, dimensions not in the table", 0, 2, 2, 1, 0},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        const dispatch_result r = dispatch(c.code, c.n_dof, c.n_epar);
        EXPECT_EQ(r.result, c.result);
        EXPECT_EQ(hooks::user_element_calls(), c.calls);
        if (c.result == 0) {
            EXPECT_EQ(r.ke, std::vector<double>(r.ke.size(), 0.0));
        }
    }
}

TEST(ElementMatrices, AnAcceptingUserElementEndsTheDispatch)
{
    for (int32_t code : {0, 99}) {
        SCOPED_TRACE(code);
        hooks::reset();
        hooks::user_element_accepts(true);
        const dispatch_result r = dispatch(code, 2);
        EXPECT_EQ(r.result, 1);
        EXPECT_EQ(hooks::user_element_calls(), 1);
        EXPECT_EQ(r.ke, std::vector<double>(16, 0.0));  // the bar did not run
        hooks::reset();
    }
}

TEST(ElementMatrices, BarInAThreeDofModelFillsTheBufferWithItsOwnRowLength)
{
    hooks::reset();
    const dispatch_result r = dispatch(10, 3);
    EXPECT_EQ(r.result, 1);
    EXPECT_EQ(r.ndof, 2);
    EXPECT_EQ(r.nnode, 2);
    // Row length 4 in the first 16 of 36 doubles.
    EXPECT_NEAR(r.ke[5], 1.28, 1e-15);
    EXPECT_NEAR(r.ke[15], 1.28, 1e-15);
    for (std::size_t i = 16; i < 36; ++i) EXPECT_EQ(r.ke[i], 0.0) << i;
}

namespace {

// Two bars 1-2 and 2-3 in the matrix form, with et and, optionally, two
// parameters per bar.
std::vector<matrix> two_bars(const matrix& et, std::size_t n_epar = 1)
{
    return {matrix(3, 2, {0, 0, 3, 4, 6, 0}), matrix(2, 2, {1, 2, 2, 3}), matrix::zeros(2, n_epar),
            matrix::zeros(3, 2), matrix(3, 2, {1, 2, 3, 4, 5, 6}), matrix::zeros(3, 2), matrix::zeros(3, 2),
            matrix::zeros(3, 2), et};
}

}  // namespace

TEST(ElementMatrices, CallsPerElementInAWholeCall)
{
    // The count of the assembly in order; on threads an element may be
    // computed by more than one of them.
    const thread_env sequential("1");
    struct row {
        const char* name;
        matrix et;
        std::size_t n_epar;
        int calls;
    };
    const row rows[] = {
        {"derived types: one offer per element", matrix::zeros(2, 5), 1, 2},
        {"listed code in et: no offer", matrix(2, 5, {10, 2, 0, 0, 0, 10, 2, 0, 0, 0}), 1, 0},
        {"code 99 for one element: two offers", matrix(2, 5, {10, 2, 0, 0, 0, 99, 2, 0, 0, 0}), 1, 2},
        {"code 0, no derived type", matrix::zeros(2, 5), 2, 2},
    };
    for (const row& c : rows) {
        SCOPED_TRACE(c.name);
        hooks::reset();
        const call_result r = run_mekolit(two_bars(c.et, c.n_epar));
        ASSERT_FALSE(r.failed) << r.message;
        EXPECT_EQ(r.status, 1.0);
        EXPECT_EQ(hooks::user_element_calls(), c.calls);
    }
    // Without a derived type nothing is assembled: zero band, the loads alone.
    hooks::reset();
    const call_result none = run_mekolit(two_bars(matrix::zeros(2, 5), 2));
    EXPECT_EQ(none.band.values, std::vector<double>(none.band.values.size(), 0.0));
    EXPECT_EQ(none.load.values, (std::vector<double>{1, 2, 3, 4, 5, 6}));
}
