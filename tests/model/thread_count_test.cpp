/*
 * Checks that call_thread_count follows MEKOLIT_THREADS as it changes within one process, and that
 * run_parts runs each part once.
 */
#include "model/thread_count.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Restores the variable on scope exit; had tells an unset variable from an empty one.
struct env_guard {
    std::string saved;
    bool had;
    env_guard() : had(std::getenv("MEKOLIT_THREADS") != nullptr)
    {
        if (had) saved = std::getenv("MEKOLIT_THREADS");
    }
    ~env_guard()
    {
        if (had)
            setenv("MEKOLIT_THREADS", saved.c_str(), 1);
        else
            unsetenv("MEKOLIT_THREADS");
    }
};

TEST(CallThreadCount, ReadsTheEnvironmentAtEveryCall)
{
    env_guard guard;
    unsetenv("MEKOLIT_THREADS");
    const int32_t all = call_thread_count();
    EXPECT_GE(all, 1);
    struct row {
        const char* text;
        int32_t expected;
    };
    // "4x" is rejected whole rather than read as 4, and 99999 is capped at 1024.
    const row rows[] = {{"1", 1}, {"3", 3}, {"0", all}, {"", all}, {"-2", all}, {"4x", all}, {"abc", all},
                        {"99999", 1024}};
    for (const row& r : rows) {
        SCOPED_TRACE(r.text);
        setenv("MEKOLIT_THREADS", r.text, 1);
        EXPECT_EQ(call_thread_count(), r.expected);
    }
}

void mark(void* context, int32_t t, int32_t count)
{
    std::vector<int32_t>& seen = *static_cast<std::vector<int32_t>*>(context);
    // Each part adds to its own slot, so no lock is needed, and a part run twice shows: 4 instead
    // of 2 for count 2.
    seen[static_cast<std::size_t>(t)] += count;
}

TEST(RunParts, EveryPartRunsOnceWithTheCount)
{
    for (int32_t count : {0, 1, 2, 7}) {
        SCOPED_TRACE(count);
        std::vector<int32_t> seen(8, 0);
        run_parts(count, mark, &seen);
        for (int32_t t = 0; t < 8; ++t) EXPECT_EQ(seen[static_cast<std::size_t>(t)], t < count ? count : 0);
    }
}

}  // namespace
