// Walks every cleanup path: for a valid model of each element family, fails
// the k-th mem_calloc of the call for k = 1, 2, ... until a call makes fewer
// than k allocations. Each failing call must end with the out-of-memory
// message, or, when the element buffers were what failed, with status 0, an
// all-zero band and the nodal loads; every call leaves an empty store and no
// memory behind. The call with no failure gives the result of a plain run.
// All of it in order and on three threads, whose pass has buffers of its own
// per thread, for mekolit and for mekolit_csc (whose other passes end with
// the out-of-memory message).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/fem_model.h"
#include "tests/reliability/sound_model_call.h"
#include "tests/reliability/sound_models.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"
#include "tests/support/thread_env.h"

namespace {

const char* const out_of_memory = "trawenk: Nicht genuegend Speicher fuer FEM-Modell.";

bool store_empty()
{
    const fem_model& m = model;
    return !m.xy && !m.km && !m.et && !m.ep && !m.bk && !m.support_code && !m.sc && !m.skew_flag
        && !m.skew_data && !m.link_table && !m.pu;
}

bool traced(int32_t code, int32_t detail)
{
    for (const hooks::trace& t : hooks::traces())
        if (t.code == code && t.a == detail) return true;
    return false;
}

// The models: one per family, with supports and a load; the plane truss also
// with ties, skew support, prescribed value and spring, in both call forms.
struct sweep_model {
    std::string name;
    std::vector<matrix> inputs;
    std::size_t bk;  // position of bk among the inputs
};

std::vector<sweep_model> sweep_models()
{
    std::vector<sweep_model> out;
    for (sound_models::model md : sound_models::every_family(7)) {
        md.kr = sound_models::holding_supports(md);
        md.bk.back() = 1.0;
        if (md.code == 10) {
            sound_models::model full = md;
            sound_models::add_options(full);
            out.push_back({full.name + " with every option, scalar form", to_call(sound_models::inputs(full, true)), 10});
            out.push_back({full.name + " with every option", to_call(sound_models::inputs(full, false)), 4});
        }
        out.push_back({md.name, to_call(sound_models::inputs(md, false)), 4});
    }
    return out;
}

bool same_system(const call_result& a, const call_result& b)
{
    return a.band.values == b.band.values && a.K.col_start == b.K.col_start && a.K.row_index == b.K.row_index
        && a.K.values == b.K.values && a.load.values == b.load.values;
}

class AllocationFailureSweep : public ::testing::TestWithParam<entry> {};

INSTANTIATE_TEST_SUITE_P(Entries, AllocationFailureSweep, ::testing::Values(entry::mekolit, entry::mekolit_csc),
                         [](const ::testing::TestParamInfo<entry>& info) { return std::string(entry_name(info.param)); });

TEST_P(AllocationFailureSweep, EveryFailedAllocationEndsCleanly)
{
    for (const char* threads : {"1", "3"})
    for (const sweep_model& model_case : sweep_models()) {
        SCOPED_TRACE(model_case.name + ", threads " + threads);
        const thread_env env(threads);
        const std::vector<matrix>& inputs = model_case.inputs;
        // The buffers of the assembly: in order, the block of element
        // matrices and its slots; on threads, the table of the threads'
        // blocks, each thread's two, the elements' keys, the parts and the
        // marks of failed elements.
        const int n_elem = static_cast<int>(inputs[model_case.bk - 3].m);
        const int on_threads = n_elem < 3 ? n_elem : 3;
        const int element_buffers = threads[0] == '1' || on_threads < 2 ? 2 : 4 + 2 * on_threads;
        hooks::reset();
        const call_result plain = run_entry(GetParam(), inputs);
        ASSERT_FALSE(plain.failed) << plain.message;
        ASSERT_EQ(plain.status, 1.0);
        const int total = hooks::allocations();
        ASSERT_GT(total, 11);  // the store's eleven arrays, then the element buffers

        // Node-major nodal loads, as the load output holds them after a failed assembly.
        const matrix& bk = inputs[model_case.bk];
        std::vector<double> loads;
        for (std::size_t r = 0; r < bk.m; ++r)
            for (std::size_t c = 0; c < bk.n; ++c) loads.push_back(bk(r, c));

        int element_buffer_failures = 0;
        for (int k = 1;; ++k) {
            SCOPED_TRACE("failing allocation " + std::to_string(k));
            hooks::reset();
            hooks::fail_allocation(k);
            const int64_t live = hooks::live_blocks();
            const call_result r = run_entry(GetParam(), inputs);
            const int made = hooks::allocations();
            EXPECT_EQ(hooks::live_blocks(), live) << "memory of the module left behind";
            EXPECT_EQ(mx_live_blocks(), 0u);
            EXPECT_TRUE(store_empty());
            if (made < k) {
                // nothing failed: the plain result
                ASSERT_FALSE(r.failed) << r.message;
                EXPECT_TRUE(same_system(r, plain));
                EXPECT_EQ(k, total + 1);
                break;
            }
            if (r.failed) {
                EXPECT_EQ(r.message, out_of_memory);
                continue;
            }
            // The element buffers: the call completes with status 0.
            ++element_buffer_failures;
            EXPECT_EQ(r.status, 0.0);
            EXPECT_TRUE(traced(400, 410));
            for (double v : r.band.values) EXPECT_EQ(v, 0.0);
            EXPECT_EQ(r.K.stored(), 0u);
            EXPECT_EQ(r.load.values, loads);
            EXPECT_EQ(made, k) << "no allocation after the element buffers failed";
        }
        EXPECT_EQ(element_buffer_failures, element_buffers);
    }
    hooks::reset();  // no failure armed for the tests that follow
}

// mekolit_results obtains the store (and the ties' scratch) with mem_calloc
// and all else from the host: every failure ends with the out-of-memory
// message and leaves nothing behind.
TEST(AllocationFailureSweep, ResultsEndCleanly)
{
    for (const sweep_model& model_case : sweep_models()) {
        SCOPED_TRACE(model_case.name);
        const matrix& bk = model_case.inputs[model_case.bk];
        std::vector<matrix> inputs = {node_major(std::vector<double>(bk.m * bk.n, 1e-3))};
        inputs.insert(inputs.end(), model_case.inputs.begin(), model_case.inputs.end());
        hooks::reset();
        const results_result plain = run_results(inputs);
        ASSERT_FALSE(plain.failed) << plain.message;
        const int total = hooks::allocations();
        for (int k = 1; k <= total + 1; ++k) {
            SCOPED_TRACE("failing allocation " + std::to_string(k));
            hooks::reset();
            hooks::fail_allocation(k);
            const int64_t live = hooks::live_blocks();
            const results_result r = run_results(inputs);
            EXPECT_EQ(hooks::live_blocks(), live) << "memory of the module left behind";
            EXPECT_EQ(mx_live_blocks(), 0u);
            EXPECT_TRUE(store_empty());
            if (k > total) {
                ASSERT_FALSE(r.failed) << r.message;
                EXPECT_EQ(r["reactions"].values, plain["reactions"].values);
            } else {
                EXPECT_TRUE(r.failed);
                EXPECT_EQ(r.message, out_of_memory);
            }
        }
    }
    hooks::reset();
}

// The same walk through mekolit_mass: each failure ends with the
// out-of-memory message, or for the element buffers with status 0 and an
// all-zero band, and leaves nothing behind.
TEST(AllocationFailureSweep, EveryFailedAllocationOfTheMassCallEndsCleanly)
{
    for (const char* threads : {"1", "3"})
    for (const sweep_model& model_case : sweep_models()) {
        SCOPED_TRACE(model_case.name + ", threads " + threads);
        const thread_env env(threads);
        const std::vector<matrix>& inputs = model_case.inputs;
        const int n_elem = static_cast<int>(inputs[model_case.bk - 3].m);
        const int on_threads = n_elem < 3 ? n_elem : 3;
        const int element_buffers = threads[0] == '1' || on_threads < 2 ? 2 : 4 + 2 * on_threads;
        hooks::reset();
        const call_result plain = run_mekolit_mass(inputs);
        ASSERT_FALSE(plain.failed) << plain.message;
        ASSERT_EQ(plain.status, 1.0);
        const int total = hooks::allocations();

        int element_buffer_failures = 0;
        for (int k = 1;; ++k) {
            SCOPED_TRACE("failing allocation " + std::to_string(k));
            hooks::reset();
            hooks::fail_allocation(k);
            const int64_t live = hooks::live_blocks();
            const call_result r = run_mekolit_mass(inputs);
            const int made = hooks::allocations();
            EXPECT_EQ(hooks::live_blocks(), live) << "memory of the module left behind";
            EXPECT_EQ(mx_live_blocks(), 0u);
            EXPECT_TRUE(store_empty());
            if (made < k) {
                ASSERT_FALSE(r.failed) << r.message;
                EXPECT_EQ(r.band.values, plain.band.values);
                EXPECT_EQ(k, total + 1);
                break;
            }
            if (r.failed) {
                EXPECT_EQ(r.id, "mekolit:memory");
                EXPECT_EQ(r.message, out_of_memory);
                continue;
            }
            ++element_buffer_failures;
            EXPECT_EQ(r.status, 0.0);
            EXPECT_TRUE(traced(400, 410));
            for (double v : r.band.values) EXPECT_EQ(v, 0.0);
            EXPECT_EQ(made, k) << "no allocation after the element buffers failed";
        }
        EXPECT_EQ(element_buffer_failures, element_buffers);
    }
    hooks::reset();
}

}  // namespace
