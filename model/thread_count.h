// How many threads a call may use, and running one procedure on them.
#pragma once

#include <cstdint>

// The thread count of this call, read from the environment variable
// MEKOLIT_THREADS at every call: a positive number asks for that many
// threads (at most 1024); unset, empty, 0 or anything else means every core
// the process may run on. Always at least 1.
int32_t call_thread_count();

// Whether MEKOLIT_THREADS names a thread count (a positive number) rather
// than leaving the choice to the module: a procedure then uses that many
// threads even where the work seems too small to gain from them.
bool call_thread_count_given();

// Runs work(context, t, count) for t = 0 .. count-1, part t on its own thread
// (part 0 on the caller's), and returns when every part has ended. When a
// thread cannot be started its part runs on the caller's thread after the
// others, so every part runs exactly once whatever happens. work must not
// call the host, throw or touch another part's output. While the caller's
// thread waits for the others it asks call_interrupted() every 20 ms, so a
// part that asks it between its blocks of work stops soon after an
// interrupt.
void run_parts(int32_t count, void (*work)(void* context, int32_t t, int32_t count), void* context);
