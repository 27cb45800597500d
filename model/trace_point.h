// Diagnostic hook: called at fixed points of a run with a few numbers or texts.
// The module's own implementation does nothing; tests link a recording one.
//
//   (0, 0, 0)            assembly starts
//   (10, N_i, N_j)       after each node pair of an element
//   (20, N_i, N_last)    after a node's share of the element vector
//                        (these two only from the assembly on one thread;
//                        worker threads never call trace_point)
//   (1000, 0, 0)         assembly ends
//   (400, 410)           element buffers not available
//   (400, 404)           link processing out of memory
//   ("Element wird nicht verwendet!", elem_msg)   degenerate line element
#pragma once

#include <cstdint>

void trace_point(int32_t code, int32_t a, int32_t b);
void trace_point(int32_t code, int32_t detail);
void trace_point(const char* text, const char* detail);
