// The MEX file mekolit: the band system.
#include "host/mex/mex_host.h"

MEKOLIT_MEX_ENTRY(run_call)
