/*
 * Accepts lengths from 1e-8 up; a shorter one or a NaN gets a message and 0.
 */
#include <cstdio>

#include "elements/element.h"

int32_t line_length_ok(int32_t e, double L, char* elem_msg)
{
    if (L >= 1e-8) return 1;
    std::snprintf(elem_msg, elem_msg_size, "Element%6ld hat die L\xE4nge%12.6g", static_cast<long>(e), L);
    return 0;
}
