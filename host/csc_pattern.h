// The pattern of the compressed columns for a model read (read_model.h).
#pragma once

#include <cstdint>

#include "assembly/sparse/csc.h"
#include "host/host_call.h"
#include "model/fem_model.h"

// K's column starts and rows (csc.h, K->n = m.n_eq) in the host's memory;
// key_span and key_of for the value pass (assemble_csc): key_of in the
// host's memory or null, released by the caller after that pass. Ends the
// call when memory is short or the call is interrupted.
void csc_pattern(const host_api& host, const fem_model& m, csc_matrix* K, int32_t* key_span, int32_t** key_of);
