// The warnings of a call: what the model holds that cannot give a sound
// result, although the call goes through (the outputs stay as they are).
//   mekolit:nonFinite       a parameter, load, spring or prescribed value that
//                           the call reads is not finite
//   mekolit:elementSkipped  elements that add nothing: too short, with a
//                           coordinate that is not finite, zero area or folded
//   mekolit:noElementType   elements whose type has no routine, above all
//                           when the column counts of xy, km, ep and bk fit
//                           no element type
// The texts are made while the store is there and given to the host after
// it is released, so that a warning the caller turned into an error leaves
// nothing behind.
#pragma once

#include <cstddef>

#include "assembly/skipped_elements.h"
#include "host/host_call.h"
#include "model/fem_model.h"

struct call_warnings {
    char non_finite[512];
    char skipped[1280];
    char untyped[1024];
    char quad_order[640] = "";  // host/mesh_warnings.h
    char midside[640] = "";
    char orientation[640] = "";
    char coincident[640] = "";
    char elastic[640] = "";
};

// The values of ep (the parameters each element's type reads), bk, sc and pu
// that are not finite; bk and sc only when loads_and_springs (a call that
// reads neither leaves them out).
void note_non_finite(const fem_model& m, call_warnings* warnings, bool loads_and_springs = true);

// The elements the assembly skipped.
void note_skipped_elements(const fem_model& m, const skipped_elements& skipped, call_warnings* warnings);

// Hands every text that was made to the host's warning, as UTF-8.
void issue_warnings(const host_api& host, const call_warnings& warnings);

// The single-byte (Latin-1) text as UTF-8 into out (size bytes, cut off at
// a whole character); returns out.
const char* latin1_to_utf8(const char* latin1, char* out, std::size_t size);
