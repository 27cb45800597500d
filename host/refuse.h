// The one way out of a call with a message: release the store and every
// block the module holds (call_end_failed), then the host's error exit, which does
// not return.
#pragma once

#include <cstdint>

#include "host/host_call.h"
#include "host/messages.h"

[[noreturn]] void refuse(const host_api& host, const refusal& why);

// refuse with a text formatted from the refusal's pattern with up to three %d.
[[noreturn]] void refuse_with(const host_api& host, const refusal& why, int32_t a, int32_t b = 0, int32_t c = 0);
