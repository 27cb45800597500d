#include "model/fresh_block.h"

#include <cstdint>
#include <cstring>

#include "model/call_interrupt.h"
#include "model/thread_count.h"

#if defined(__linux__)
#include <sys/mman.h>
#endif

namespace {

constexpr std::uintptr_t huge_page = std::uintptr_t{2} << 20;

struct zero_parts {
    unsigned char* begin;
    unsigned char* end;
};

// Part t of count: whole huge pages of the block (relative to the block's
// first 2 MiB boundary), the first part taking the unaligned head, the last
// the tail.
void zero_part(void* context, int32_t t, int32_t count)
{
    const zero_parts& z = *static_cast<const zero_parts*>(context);
    const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(z.begin);
    const std::uintptr_t last = reinterpret_cast<std::uintptr_t>(z.end);
    const std::uintptr_t aligned = (first + huge_page - 1) & ~(huge_page - 1);
    const std::uintptr_t pages = aligned < last ? (last - aligned) / huge_page : 0;
    const std::uintptr_t from_page = pages * static_cast<std::uintptr_t>(t) / static_cast<std::uintptr_t>(count);
    const std::uintptr_t to_page = pages * static_cast<std::uintptr_t>(t + 1) / static_cast<std::uintptr_t>(count);
    std::uintptr_t from = t == 0 ? first : aligned + from_page * huge_page;
    std::uintptr_t to = t == count - 1 ? last : aligned + to_page * huge_page;
    if (from > last) from = last;
    if (to > last) to = last;
    // In pieces of 64 MiB, so that an interrupt stops the zeroing soon (the
    // block is then released unused).
    constexpr std::uintptr_t piece = std::uintptr_t{64} << 20;
    while (to > from && !call_interrupted()) {
        const std::uintptr_t n = to - from < piece ? to - from : piece;
        std::memset(reinterpret_cast<void*>(from), 0, n);
        from += n;
    }
}

}  // namespace

void zero_fresh_block(void* block, std::size_t bytes)
{
    if (block == nullptr || bytes == 0) return;
    unsigned char* begin = static_cast<unsigned char*>(block);
    if (bytes < fresh_block_threshold) {
        std::memset(begin, 0, bytes);
        return;
    }
#if defined(__linux__) && defined(MADV_HUGEPAGE)
    {
        const std::uintptr_t first = reinterpret_cast<std::uintptr_t>(begin);
        const std::uintptr_t from = (first + huge_page - 1) & ~(huge_page - 1);
        const std::uintptr_t to = (first + bytes) & ~(huge_page - 1);
        if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);  // advice only
    }
#endif
    const std::size_t most = bytes / (std::size_t{4} << 20);
    int32_t count = call_thread_count();
    if (static_cast<std::size_t>(count) > most) count = static_cast<int32_t>(most > 0 ? most : 1);
    zero_parts z = {begin, begin + bytes};
    run_parts(count, zero_part, &z);
}
