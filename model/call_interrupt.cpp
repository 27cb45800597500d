#include "model/call_interrupt.h"

#include <atomic>

namespace {

bool (*host_pending)() = nullptr;
std::atomic<bool> seen{false};
// Set on the thread that runs the call: only it asks the host.
thread_local bool call_thread = false;

}  // namespace

void call_interrupt_begin(bool (*pending)())
{
    seen.store(false, std::memory_order_relaxed);
    host_pending = pending;
    call_thread = true;
}

void call_interrupt_end()
{
    host_pending = nullptr;
    call_thread = false;
}

bool call_interrupted()
{
    if (seen.load(std::memory_order_relaxed)) return true;
    if (call_thread && host_pending != nullptr && host_pending()) {
        seen.store(true, std::memory_order_relaxed);
        return true;
    }
    return false;
}
