// The one way out of a call with a message: release the store, then the
// host's error exit, which does not return.
#pragma once

#include <cstdint>

[[noreturn]] void refuse(const char* text);

// refuse with a message formatted from a pattern with up to three %d.
[[noreturn]] void refuse_with(const char* pattern, int32_t a, int32_t b = 0, int32_t c = 0);
