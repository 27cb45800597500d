// How a call ends, whatever ends it: its outputs, an error, a failed
// allocation or the host's interrupt. The store and every block the module
// holds for the call are released at the end (call_end), so that nothing
// outlives a call; the host's own call memory goes with the host.
//
// A protocol that holds module memory (mem_calloc) while it calls the host
// (whose operations may end the call) may name it with call_hold, and let it
// go with call_let_go, so that its own release runs; whatever else of
// mem_calloc is still alive at the end is released all the same. The gateways call call_end after every run, however
// it ended, and refuse (refuse.h) before every error exit.
#pragma once

#include "host/host_call.h"

// Keeps owner until call_let_go or call_end, which call release(owner).
// At most a handful at a time.
void call_hold(void* owner, void (*release)(void* owner));

// Releases owner now (release(owner)) and forgets it.
void call_let_go(void* owner);

// Releases the store, everything held and every other block of mem_calloc
// still alive (mem_free_all); safe to call any number of times.
void call_end();

// call_end for a call that did not get its outputs: the memory it gave back
// is also handed back to the system (the C library's heap would keep it
// resident otherwise).
void call_end_failed();

// When the host's interrupt is pending (model/call_interrupt.h): releases
// everything (call_end) and raises the host's interrupt, which does not
// return. Otherwise returns.
void stop_if_interrupted(const host_api& host);

// The values of every output that are not a number, as one quiet NaN
// (positive, payload 0): the same bits for every thread count and storage.
void settle_outputs(const call_outputs& out);
