// Calls that end early end cleanly: an interrupt at any ask of the host, on
// one thread or several, ends every entry point with the host's interrupt
// (no output) or lets it finish with the plain result; either way no call
// memory, no module memory and no store is left. A failed call gives the
// same for every held block, also the per-DOF lists of mekolit_csc.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "model/fem_model.h"
#include "tests/reliability/sound_model_call.h"
#include "tests/reliability/sound_models.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"
#include "tests/support/thread_env.h"

namespace {

bool store_empty()
{
    const fem_model& m = model;
    return !m.xy && !m.km && !m.et && !m.ep && !m.bk && !m.support_code && !m.sc && !m.skew_flag
        && !m.skew_data && !m.link_table && !m.pu;
}

bool same_bits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

// What a call gave, comparable bit for bit.
struct outcome {
    bool interrupted = false;
    std::string id;
    std::vector<double> values;
};

outcome run(entry e, const std::vector<matrix>& inputs)
{
    outcome o;
    const call_result r = run_entry(e, inputs);
    o.interrupted = r.failed && r.id == "interrupt";
    o.id = r.id;
    if (!r.failed) {
        o.values = r.band.values;
        o.values.insert(o.values.end(), r.K.values.begin(), r.K.values.end());
        o.values.insert(o.values.end(), r.load.values.begin(), r.load.values.end());
        o.values.push_back(r.status);
    }
    return o;
}

outcome run_results_of(const std::vector<matrix>& inputs)
{
    outcome o;
    const results_result r = run_results(inputs);
    o.interrupted = r.failed && r.id == "interrupt";
    o.id = r.id;
    for (const field_array& f : r.fields) o.values.insert(o.values.end(), f.values.begin(), f.values.end());
    return o;
}

}  // namespace

TEST(call_scope, an_interrupt_at_any_ask_ends_every_entry_point_cleanly)
{
    sound_models::model tri = sound_models::tri3_mesh(3, 24, 12);
    tri.kr = sound_models::holding_supports(tri);
    tri.bk.back() = 1.0;
    sound_models::model frame = sound_models::plane_frame(5, 10020, 600);
    frame.kr = sound_models::holding_supports(frame);
    const std::vector<matrix> tri_in = to_call(sound_models::inputs(tri, false));
    const std::vector<matrix> frame_in = to_call(sound_models::inputs(frame, false));
    std::vector<matrix> with_u = tri_in;
    with_u.insert(with_u.begin(), matrix::zeros(static_cast<std::size_t>(tri.n_node * tri.n_dof), 1));
    for (const char* threads : {"1", "2", "3", "7"}) {
        thread_env env(threads);
        struct row {
            const char* name;
            std::function<outcome()> call;
        };
        const row rows[] = {
            {"mekolit", [&] { return run(entry::mekolit, tri_in); }},
            {"mekolit_csc", [&] { return run(entry::mekolit_csc, tri_in); }},
            {"mekolit_mass", [&] { return run(entry::mekolit_mass, frame_in); }},
            {"mekolit_results", [&] { return run_results_of(with_u); }},
        };
        for (const row& r : rows) {
            SCOPED_TRACE(std::string(r.name) + " on " + threads + " threads");
            hooks::reset();
            const outcome plain = r.call();
            ASSERT_FALSE(plain.interrupted);
            ASSERT_TRUE(plain.id.empty());
            bool interrupted = false, finished = false;
            for (long polls : {0L, 1L, 2L, 3L, 5L, 8L, 13L, 40L, 200L, 100000L}) {
                SCOPED_TRACE("interrupt after " + std::to_string(polls) + " asks");
                mx_interrupt_after(polls);
                const outcome o = r.call();
                EXPECT_EQ(mx_live_blocks(), 0u);
                EXPECT_EQ(hooks::live_blocks(), 0);
                EXPECT_TRUE(store_empty());
                if (o.interrupted) {
                    interrupted = true;
                    EXPECT_TRUE(o.values.empty());
                } else {
                    finished = true;
                    EXPECT_TRUE(o.id.empty()) << o.id;
                    EXPECT_TRUE(same_bits(o.values, plain.values));
                }
            }
            EXPECT_TRUE(interrupted);
            EXPECT_TRUE(finished);
            // the next call runs as if nothing had happened
            EXPECT_TRUE(same_bits(r.call().values, plain.values));
            // the loops that stopped released their own buffers: nothing was
            // left for the end of the call to collect
            EXPECT_EQ(hooks::leaks_released(), 0);
        }
    }
}
