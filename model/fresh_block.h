// First write of a large block of fresh memory: huge pages where the system
// offers them, and the zeros written from several threads.
#pragma once

#include <cstddef>

// Bytes from which a block is worth the threads and the huge pages; smaller
// blocks are zeroed by the caller's thread alone.
inline constexpr std::size_t fresh_block_threshold = std::size_t{4} << 20;

// Zero-fills bytes bytes at block, memory just obtained and not yet written
// (its pages need not be mapped yet). On Linux the 2 MiB-aligned interior of
// a block of at least fresh_block_threshold bytes is first marked
// madvise(MADV_HUGEPAGE), so that its first touch maps huge pages (a no-op
// where the kernel refuses or the system has none); the block is then
// zeroed in parts of whole 2 MiB pages on call_thread_count() threads (at
// most one per 4 MiB), each part's pages first touched by its own thread.
// Never calls the host; safe for any block, fresh or not. After an interrupt
// of the call (call_interrupted) the zeros stop: the block is then not
// zero-filled and must not be used.
void zero_fresh_block(void* block, std::size_t bytes);
