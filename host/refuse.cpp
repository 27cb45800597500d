#include "host/refuse.h"

#include <cstdio>
#include <cstdlib>

#include "host/call_scope.h"

void refuse(const host_api& host, const refusal& why)
{
    call_end_failed();
    host.error(why.id, why.text);
    std::abort();  // not reached: the error exit does not return
}

void refuse_with(const host_api& host, const refusal& why, int32_t a, int32_t b, int32_t c)
{
    char text[256];  // the host copies the text before it leaves the call
    std::snprintf(text, sizeof text, why.text, static_cast<int>(a), static_cast<int>(b), static_cast<int>(c));
    refuse(host, {why.id, text});
}
