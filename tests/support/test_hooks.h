// Test versions of the module's hooks: an allocator that can fail the k-th
// allocation, a recording trace_point and a countable user_element.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace hooks {

// Fail the k-th mem_calloc from now on (1-based); 0 never fails.
void fail_allocation(int k);
int allocations();         // mem_calloc calls since reset()
int64_t live_blocks();     // mem_calloc blocks not yet released
int64_t leaks_released();  // blocks mem_free_all released at the end of calls
// Whether the last recorded trace text pair or numbers contain this code.
struct trace {
    int32_t code, a, b;
    std::string text, detail;
};
const std::vector<trace>& traces();
int user_element_calls();
// When nonzero, user_element reports success without writing anything.
void user_element_accepts(bool accept);

// Clears all counters and switches; call at the start of every test.
void reset();

}  // namespace hooks
