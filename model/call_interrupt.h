// The host's interrupt (Ctrl-C) as the module's long loops see it.
//
// The gateway names, at the start of a call, how its host tells that an
// interrupt is pending (call_interrupt_begin, on the thread that runs the
// call). Loops of the module ask call_interrupted() between blocks of work:
// on the call's thread it asks the host, on every other thread (the workers
// of run_parts) it reads what the call's thread last saw, so that workers
// stop at their next block. A loop that sees it stops early and returns; the
// call then ends through the host's interrupt (host/call_scope.h), with
// everything it obtained released. Where a host cannot tell (the MEX API has
// no documented way), call_interrupted() is always false.
#pragma once

// pending: whether the host holds an interrupt for this call; null when the
// host cannot tell. Clears what an earlier call saw.
void call_interrupt_begin(bool (*pending)());

// The call has ended: nothing is asked any more.
void call_interrupt_end();

// Whether the call was interrupted; cheap enough for every block of work.
// Once true it stays true until the next call_interrupt_begin.
bool call_interrupted();
