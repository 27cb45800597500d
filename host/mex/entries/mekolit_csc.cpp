// The MEX file mekolit_csc: the sparse system.
#include "host/mex/mex_host.h"

MEKOLIT_MEX_ENTRY(run_csc_call)
