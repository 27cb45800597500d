#include "model/mem_alloc.h"

#include <cstdlib>
#include <mutex>
#include <unordered_set>

namespace {

// Every block not yet released, so that the end of a call can release what
// a call cut short still held (mem_free_all).
std::mutex lock;
std::unordered_set<void*>& live()
{
    static std::unordered_set<void*> blocks;
    return blocks;
}

}  // namespace

void* mem_calloc(int32_t count, int32_t size)
{
    if (count < 0 || size < 0) return nullptr;
    // calloc(0, size) may return null on some C libraries; one entry keeps
    // an empty array distinguishable from a failed allocation.
    void* p = std::calloc(count > 0 ? static_cast<std::size_t>(count) : 1u, static_cast<std::size_t>(size));
    if (p == nullptr) return nullptr;
    try {
        std::lock_guard<std::mutex> hold(lock);
        live().insert(p);
    } catch (...) {
        std::free(p);  // no room to keep it: as good as no memory
        return nullptr;
    }
    return p;
}

void mem_free(void* pointer)
{
    if (pointer == nullptr) return;
    {
        std::lock_guard<std::mutex> hold(lock);
        live().erase(pointer);
    }
    std::free(pointer);
}

int64_t mem_free_all()
{
    std::lock_guard<std::mutex> hold(lock);
    const int64_t count = static_cast<int64_t>(live().size());
    for (void* p : live()) std::free(p);
    live().clear();
    return count;
}
