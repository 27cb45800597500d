// The whole call gives the same outputs to the last bit and the same
// warnings for every thread count: random models of every family with
// supports, loads, ties, prescribed values, springs and skew rollers, in both
// call forms, with their elements in mesh order and shuffled, and with
// degenerate elements that the call reports.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "elements/element_table.h"
#include "tests/reliability/sound_model_call.h"
#include "tests/reliability/sound_models.h"
#include "tests/support/call.h"
#include "tests/support/test_hooks.h"
#include "tests/support/thread_env.h"

namespace {

struct identity_case {
    std::string name;
    std::vector<matrix> inputs;
};

bool same_bits(const std::vector<double>& a, const std::vector<double>& b)
{
    return a.size() == b.size() && (a.empty() || std::memcmp(a.data(), b.data(), a.size() * sizeof(double)) == 0);
}

std::vector<identity_case> cases()
{
    std::vector<identity_case> out;
    unsigned seed = 40;
    for (int32_t k = 0; k < element_kind_count(); ++k) {
        sound_models::model md = sound_models::of_type_sized(++seed, element_kinds()[k].code, 150);
        if (md.code == 0) continue;
        md.kr = sound_models::holding_supports(md);
        for (std::size_t g = 0; g < md.bk.size(); g += 3) md.bk[g] = 1.0 + static_cast<double>(g % 5);
        sound_models::add_options(md);
        out.push_back({md.name + ", every option", to_call(sound_models::inputs(md, false))});
        out.push_back({md.name + ", every option, scalar form", to_call(sound_models::inputs(md, true))});
        sound_models::shuffle_elements(md, seed);
        out.push_back({md.name + ", every option, shuffled", to_call(sound_models::inputs(md, false))});
    }
    // Degenerate bars (nodes on top of each other) at several places: the
    // warning lists the first of them in element order.
    sound_models::model truss = sound_models::plane_truss(9, 60);
    truss.kr = sound_models::holding_supports(truss);
    for (int32_t node : {7, 30, 31, 90})
        for (int32_t a = 0; a < 2; ++a)
            truss.xy[static_cast<std::size_t>(node * 2 + a)] = truss.xy[static_cast<std::size_t>((node - 1) * 2 + a)];
    sound_models::shuffle_elements(truss, 5);
    out.push_back({"plane truss with degenerate bars, shuffled", to_call(sound_models::inputs(truss, false))});
    return out;
}

TEST(ThreadIdentity, EveryThreadCountGivesTheSameCall)
{
    for (const identity_case& c : cases()) {
        SCOPED_TRACE(c.name);
        thread_env env("1");
        hooks::reset();
        const call_result in_order = run_mekolit(c.inputs);
        const std::vector<hooks::trace> traces_in_order = hooks::traces();
        ASSERT_FALSE(in_order.failed) << in_order.message;
        ASSERT_EQ(in_order.status, 1.0);
        if (c.name.find("degenerate") != std::string::npos) {
            ASSERT_FALSE(in_order.warnings.empty());
        }
        for (const char* threads : {"2", "3", "7", "0"}) {
            SCOPED_TRACE(std::string("threads ") + threads);
            env.set(threads);
            hooks::reset();
            const call_result r = run_mekolit(c.inputs);
            ASSERT_FALSE(r.failed) << r.message;
            EXPECT_EQ(r.status, in_order.status);
            EXPECT_TRUE(same_bits(r.band.values, in_order.band.values));
            EXPECT_TRUE(same_bits(r.load.values, in_order.load.values));
            ASSERT_EQ(r.warnings.size(), in_order.warnings.size());
            for (std::size_t i = 0; i < r.warnings.size(); ++i) {
                EXPECT_EQ(r.warnings[i].id, in_order.warnings[i].id);
                EXPECT_EQ(r.warnings[i].text, in_order.warnings[i].text);
            }
            // The reports of degenerate elements, in the same order.
            std::vector<std::string> texts, texts_in_order;
            for (const hooks::trace& t : hooks::traces())
                if (!t.text.empty()) texts.push_back(t.detail);
            for (const hooks::trace& t : traces_in_order)
                if (!t.text.empty()) texts_in_order.push_back(t.detail);
            EXPECT_EQ(texts, texts_in_order);
        }
    }
    hooks::reset();
}

}  // namespace
