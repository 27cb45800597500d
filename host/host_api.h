// The host's extension interface. The module is built against the real host
// (Octave's or MATLAB's mex.h), and, for tests and fuzzing, against the
// module's own small mx layer, which offers the same operations.
#pragma once

#ifdef MEKOLIT_OWN_MX
#include "host/own_mx/mx_layer.h"
#else
#include "mex.h"
#endif
