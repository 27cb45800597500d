/*
 * Supplies the allocator, the trace points and the user element in a form that tests can steer and
 * observe. A test sets a failure or an answer through hooks, runs a call, then reads back the
 * counters and the recorded traces.
 */
#include "tests/support/test_hooks.h"

#include <atomic>
#include <cstdlib>
#include <mutex>
#include <unordered_set>

#include "elements/element.h"
#include "model/mem_alloc.h"
#include "model/trace_point.h"

namespace {

int fail_at = 0;
int calls = 0;
int64_t live = 0;
std::mutex lock;
std::unordered_set<void*> blocks;
int64_t released_at_end = 0;
std::vector<hooks::trace> recorded;
// Element routines may run on worker threads.
std::atomic<int> user_calls{0};
bool user_accepts = false;

}  // namespace

namespace hooks {

// Counts from the present: after 7 calls, k = 1 makes call 8 fail, and k = 0 cancels.
void fail_allocation(int k) { fail_at = calls + k; if (k == 0) fail_at = 0; }
int allocations() { return calls; }
int64_t live_blocks() { return live; }
int64_t leaks_released() { return released_at_end; }
const std::vector<trace>& traces() { return recorded; }
int user_element_calls() { return user_calls; }
void user_element_accepts(bool accept) { user_accepts = accept; }

// The live count, the block set and the released total are kept, since blocks still held must stay
// tracked.
void reset()
{
    fail_at = 0;
    calls = 0;
    recorded.clear();
    user_calls = 0;
    user_accepts = false;
}

}  // namespace hooks

void* mem_calloc(int32_t count, int32_t size)
{
    std::lock_guard<std::mutex> hold(lock);
    // Counted before the checks, so refused calls count too; as the number moves on, a planned
    // failure strikes once.
    ++calls;
    if (fail_at != 0 && calls == fail_at) return nullptr;
    if (count < 0 || size < 0) return nullptr;
    // A count of zero still requests one element.
    void* p = std::calloc(count > 0 ? static_cast<std::size_t>(count) : 1u, static_cast<std::size_t>(size));
    if (p != nullptr) {
        ++live;
        blocks.insert(p);
    }
    return p;
}

void mem_free(void* pointer)
{
    std::lock_guard<std::mutex> hold(lock);
    if (pointer != nullptr) {
        --live;
        blocks.erase(pointer);
    }
    std::free(pointer);
}

// As the module's: what a call left. The tests expect none (live_blocks()
// is 0 after every call), so what this releases shows in leaks_released().
int64_t mem_free_all()
{
    std::lock_guard<std::mutex> hold(lock);
    const int64_t count = static_cast<int64_t>(blocks.size());
    for (void* p : blocks) std::free(p);
    // Emptied so that a second call finds nothing to free and returns 0.
    blocks.clear();
    live -= count;
    released_at_end += count;
    return count;
}

// The three overloads fill one record type: numeric points leave the texts empty, text points
// leave the numbers 0.
void trace_point(int32_t code, int32_t a, int32_t b) { recorded.push_back({code, a, b, "", ""}); }
void trace_point(int32_t code, int32_t detail) { recorded.push_back({code, detail, 0, "", ""}); }
void trace_point(const char* text, const char* detail) { recorded.push_back({0, 0, 0, text, detail}); }

// Leaves the stiffness and load arrays as the caller passed them, even when it accepts.
MEKOLIT_ELEMENT_ROUTINE(user_element)
{
    (void)e, (void)xy, (void)km, (void)ep, (void)n_enode, (void)n_coord;
    (void)elem_ndof, (void)elem_nnode, (void)n_epar, (void)elem_ke, (void)elem_fe, (void)elem_msg;
    ++user_calls;
    return user_accepts ? 1 : 0;
}
