#include "tests/support/test_hooks.h"

#include <atomic>
#include <cstdlib>

#include "elements/element.h"
#include "model/mem_alloc.h"
#include "model/trace_point.h"

namespace {

int fail_at = 0;
int calls = 0;
int64_t live = 0;
std::vector<hooks::trace> recorded;
// Element routines may run on worker threads.
std::atomic<int> user_calls{0};
bool user_accepts = false;

}  // namespace

namespace hooks {

void fail_allocation(int k) { fail_at = calls + k; if (k == 0) fail_at = 0; }
int allocations() { return calls; }
int64_t live_blocks() { return live; }
const std::vector<trace>& traces() { return recorded; }
int user_element_calls() { return user_calls; }
void user_element_accepts(bool accept) { user_accepts = accept; }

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
    ++calls;
    if (fail_at != 0 && calls == fail_at) return nullptr;
    if (count < 0 || size < 0) return nullptr;
    void* p = std::calloc(count > 0 ? static_cast<std::size_t>(count) : 1u, static_cast<std::size_t>(size));
    if (p != nullptr) ++live;
    return p;
}

void mem_free(void* pointer)
{
    if (pointer != nullptr) --live;
    std::free(pointer);
}

void trace_point(int32_t code, int32_t a, int32_t b) { recorded.push_back({code, a, b, "", ""}); }
void trace_point(int32_t code, int32_t detail) { recorded.push_back({code, detail, 0, "", ""}); }
void trace_point(const char* text, const char* detail) { recorded.push_back({0, 0, 0, text, detail}); }

MEKOLIT_ELEMENT_ROUTINE(user_element)
{
    (void)e, (void)xy, (void)km, (void)ep, (void)n_enode, (void)n_coord;
    (void)elem_ndof, (void)elem_nnode, (void)n_epar, (void)elem_ke, (void)elem_fe, (void)elem_msg;
    ++user_calls;
    return user_accepts ? 1 : 0;
}
