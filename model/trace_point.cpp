/*
 * Gives the trace_point overloads empty bodies, so calls change nothing.
 */
#include "model/trace_point.h"

void trace_point(int32_t, int32_t, int32_t) {}
void trace_point(int32_t, int32_t) {}
void trace_point(const char*, const char*) {}
