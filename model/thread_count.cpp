#include "model/thread_count.h"

#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <new>
#include <thread>
#include <vector>

#include "model/call_interrupt.h"

#if defined(__linux__)
#include <sched.h>
#endif

namespace {

int32_t cores_available()
{
#if defined(__linux__)
    cpu_set_t set;
    if (sched_getaffinity(0, sizeof(set), &set) == 0) {
        const int n = CPU_COUNT(&set);
        if (n > 0) return n;
    }
#endif
    const unsigned n = std::thread::hardware_concurrency();
    return n > 0 ? static_cast<int32_t>(n) : 1;
}

// The count MEKOLIT_THREADS asks for, or 0 when it asks for none.
int32_t asked_thread_count()
{
    const char* text = std::getenv("MEKOLIT_THREADS");
    if (text != nullptr && *text != '\0') {
        char* end = nullptr;
        const long n = std::strtol(text, &end, 10);
        if (*end == '\0' && n > 0) return n > 1024 ? 1024 : static_cast<int32_t>(n);
    }
    return 0;
}

// The parts still running on threads of their own, so that the caller's
// thread can keep asking for the host's interrupt while it waits.
struct running_parts {
    void (*work)(void* context, int32_t t, int32_t count);
    void* context;
    int32_t count;
    int32_t running = 0;
    std::mutex lock;
    std::condition_variable ended;
};

void run_one(running_parts* r, int32_t t)
{
    r->work(r->context, t, r->count);
    std::lock_guard<std::mutex> hold(r->lock);
    --r->running;
    r->ended.notify_one();
}

}  // namespace

int32_t call_thread_count()
{
    const int32_t asked = asked_thread_count();
    return asked > 0 ? asked : cores_available();
}

bool call_thread_count_given()
{
    return asked_thread_count() > 0;
}

void run_parts(int32_t count, void (*work)(void* context, int32_t t, int32_t count), void* context)
{
    if (count <= 1) {
        if (count == 1) work(context, 0, 1);
        return;
    }
    // Threads that could not be started leave their part to the caller.
    running_parts r;
    r.work = work;
    r.context = context;
    r.count = count;
    std::vector<std::thread> threads;
    std::vector<int32_t> left;
    try {
        threads.reserve(static_cast<std::size_t>(count - 1));
        left.reserve(static_cast<std::size_t>(count - 1));
    } catch (const std::bad_alloc&) {
        for (int32_t t = 0; t < count; ++t) work(context, t, count);
        return;
    }
    for (int32_t t = 1; t < count; ++t) {
        try {
            {
                std::lock_guard<std::mutex> hold(r.lock);
                ++r.running;
            }
            threads.emplace_back(run_one, &r, t);
        } catch (...) {
            std::lock_guard<std::mutex> hold(r.lock);
            --r.running;
            left.push_back(t);
        }
    }
    work(context, 0, count);
    // While the others run, the interrupt is asked for every 20 ms, so that
    // they see it at their next block.
    {
        std::unique_lock<std::mutex> hold(r.lock);
        while (r.running > 0)
            if (!r.ended.wait_for(hold, std::chrono::milliseconds(20), [&] { return r.running == 0; })) {
                hold.unlock();
                call_interrupted();
                hold.lock();
            }
    }
    for (std::thread& th : threads) th.join();
    for (int32_t t : left) work(context, t, count);
}
