// The interrupt as the module's loops see it: asked of the host on the
// call's thread only, seen by every worker of run_parts, also while the
// call's thread waits for them, and forgotten at the next call.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "model/call_interrupt.h"
#include "model/thread_count.h"

namespace {

std::atomic<int> asks{0};
std::atomic<bool> foreign_ask{false};
std::thread::id call_thread;
int pending_after = 0;  // the host reports an interrupt from this ask on

bool pending()
{
    if (std::this_thread::get_id() != call_thread) foreign_ask = true;
    return ++asks > pending_after;
}

struct spin_work {
    bool caller_returns_at_once;
    std::atomic<int> stopped{0};
    std::atomic<int> timed_out{0};
};

// Each part spins until it sees the interrupt (at most 10 s); part 0 may
// return at once, leaving the asking to run_parts' wait.
void spin(void* context, int32_t t, int32_t)
{
    spin_work& w = *static_cast<spin_work*>(context);
    if (t == 0 && w.caller_returns_at_once) return;
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (!call_interrupted()) {
        if (std::chrono::steady_clock::now() > until) {
            ++w.timed_out;
            return;
        }
        std::this_thread::yield();
    }
    ++w.stopped;
}

}  // namespace

TEST(call_interrupt, every_part_stops_whoever_asks_the_host)
{
    struct row {
        const char* name;
        int32_t parts;
        bool caller_returns_at_once;
        int pending_after;
    };
    const row rows[] = {
        {"one part, at the first ask", 1, false, 0},
        {"four parts, the caller asking", 4, false, 50},
        {"four parts, the caller waiting", 4, true, 0},
        {"seven parts, the caller waiting, late", 7, true, 3},
    };
    for (const row& r : rows) {
        SCOPED_TRACE(r.name);
        asks = 0;
        foreign_ask = false;
        call_thread = std::this_thread::get_id();
        pending_after = r.pending_after;
        call_interrupt_begin(pending);
        spin_work w;
        w.caller_returns_at_once = r.caller_returns_at_once;
        run_parts(r.parts, spin, &w);
        EXPECT_EQ(w.timed_out.load(), 0);
        EXPECT_EQ(w.stopped.load(), r.parts - (r.caller_returns_at_once ? 1 : 0));
        EXPECT_FALSE(foreign_ask.load());  // only the call's thread asks the host
        EXPECT_TRUE(call_interrupted());
        call_interrupt_end();
    }
}

TEST(call_interrupt, a_new_call_starts_uninterrupted_and_a_host_that_cannot_tell_never_interrupts)
{
    call_thread = std::this_thread::get_id();
    asks = 0;
    pending_after = 0;
    call_interrupt_begin(pending);
    EXPECT_TRUE(call_interrupted());
    call_interrupt_end();
    call_interrupt_begin(nullptr);
    EXPECT_FALSE(call_interrupted());
    call_interrupt_end();
    EXPECT_FALSE(call_interrupted());
}
