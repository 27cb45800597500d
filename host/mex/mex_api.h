// The host's extension interface for the MEX gateway: the real host's mex.h
// (MATLAB's, or Octave's MEX layer), or, for tests and fuzzing, the module's
// own small mx layer, which offers the same operations.
#pragma once

#ifdef MEKOLIT_OWN_MX
#include "host/own_mx/mx_layer.h"
#else
#include "mex.h"
#endif
