// The MEX file mekolit_mass: the consistent mass matrix.
#include "host/mex/mex_host.h"

MEKOLIT_MEX_ENTRY(run_mass_call)
