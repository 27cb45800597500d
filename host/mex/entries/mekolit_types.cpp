// The MEX file mekolit_types: the element table, one record per type.
#include "host/mex/mex_host.h"

MEKOLIT_MEX_ENTRY(run_types_call)
