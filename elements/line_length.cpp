#include <cstdio>

#include "elements/element.h"
#include "model/trace_point.h"

char elem_msg[320];

int32_t line_length_ok(int32_t e, double L)
{
    if (L >= 1e-8) return 1;
    std::snprintf(elem_msg, sizeof elem_msg, "Element%6ld hat die L\xE4nge%12.6g", static_cast<long>(e), L);
    trace_point("Element wird nicht verwendet!", elem_msg);
    return 0;
}
