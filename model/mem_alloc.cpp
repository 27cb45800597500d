#include "model/mem_alloc.h"

#include <cstdlib>

void* mem_calloc(int32_t count, int32_t size)
{
    if (count < 0 || size < 0) return nullptr;
    // calloc(0, size) may return null on some C libraries; one entry keeps
    // an empty array distinguishable from a failed allocation.
    return std::calloc(count > 0 ? static_cast<std::size_t>(count) : 1u, static_cast<std::size_t>(size));
}

void mem_free(void* pointer)
{
    std::free(pointer);
}
