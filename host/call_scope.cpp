#include "host/call_scope.h"

#include <cstdint>
#include <cstring>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "model/call_interrupt.h"
#include "model/fem_model.h"
#include "model/mem_alloc.h"
#include "model/thread_count.h"

namespace {

struct held_block {
    void* owner;
    void (*release)(void* owner);
};

constexpr int most_held = 8;
held_block held[most_held];

// One NaN for all: what Octave's and MATLAB's NaN is.
constexpr uint64_t canonical_nan = 0x7ff8000000000000ull;

struct nan_work {
    double* values;
    int64_t count;
};

void settle_values(double* values, int64_t count)
{
    for (int64_t k = 0; k < count; ++k) {
        uint64_t bits;
        std::memcpy(&bits, &values[k], 8);
        if ((bits & 0x7fffffffffffffffull) > 0x7ff0000000000000ull && bits != canonical_nan)
            std::memcpy(&values[k], &canonical_nan, 8);
    }
}

void settle_part(void* context, int32_t t, int32_t parts)
{
    const nan_work& w = *static_cast<const nan_work*>(context);
    const int64_t lo = w.count * t / parts;
    const int64_t hi = w.count * (t + 1) / parts;
    // A block of 8 values looked at as a whole (x != x only for a NaN),
    // the few blocks with a NaN value by value.
    int64_t k = lo;
    for (; k + 8 <= hi; k += 8) {
        const double* x = w.values + k;
        bool any = false;
        for (int j = 0; j < 8; ++j) any |= x[j] != x[j];
        if (any) settle_values(w.values + k, 8);
    }
    settle_values(w.values + k, hi - k);
}

void settle(double* values, int64_t count)
{
    if (values == nullptr || count <= 0) return;
    nan_work w = {values, count};
    // Threads for large arrays only: about 8 MiB of values each at least.
    int64_t parts = count >> 20;
    const int64_t threads = call_thread_count();
    if (parts > threads) parts = threads;
    run_parts(parts > 1 ? static_cast<int32_t>(parts) : 1, settle_part, &w);
}

}  // namespace

void call_hold(void* owner, void (*release)(void* owner))
{
    for (held_block& h : held)
        if (h.owner == nullptr) {
            h = {owner, release};
            return;
        }
    release(owner);  // not reached: a protocol holds only a few at a time
}

void call_let_go(void* owner)
{
    for (held_block& h : held)
        if (h.owner == owner) {
            const held_block now = h;
            h = {nullptr, nullptr};
            now.release(now.owner);
        }
}

void call_end()
{
    for (held_block& h : held)
        if (h.owner != nullptr) {
            const held_block now = h;
            h = {nullptr, nullptr};
            now.release(now.owner);
        }
    model_free();
    mem_free_all();  // whatever else a call cut short still held
}

void call_end_failed()
{
    call_end();
#if defined(__GLIBC__)
    // What the call gave back may lie inside the C library's heap, where it
    // would stay resident: handed back to the system.
    malloc_trim(0);
#endif
}

void stop_if_interrupted(const host_api& host)
{
    if (!call_interrupted() || host.interrupt == nullptr) return;
    call_end_failed();
    host.interrupt();
}

void settle_outputs(const call_outputs& out)
{
    for (int k = 0; k < out.count; ++k) {
        const output_array& a = out.array[k];
        if (a.layout == layout_text) continue;
        const int64_t count = a.layout == layout_sparse ? a.col_start[a.cols] : a.rows * a.cols * a.pages;
        settle(a.values, count);
    }
}
