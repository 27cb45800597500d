// Allocation routines of the module, over the standard library.
#pragma once

#include <cstdint>

// Zero-filled memory for count entries of size bytes each, or null when none
// can be had. count = 0 yields a valid (non-null) block, so that null always
// means "out of memory".
void* mem_calloc(int32_t count, int32_t size);

// Releases memory from mem_calloc; null is allowed.
void mem_free(void* pointer);

// Releases every block from mem_calloc not yet released, and returns how
// many there were. Nothing the module obtains outlives a call, so at the
// end of a call (host/call_scope.h) these are what a call that was cut
// short (an error exit of the host, an interrupt) still held.
int64_t mem_free_all();
