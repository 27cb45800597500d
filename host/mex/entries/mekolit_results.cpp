// The MEX file mekolit_results: reactions, member forces, stresses and
// gradients after the solve.
#include "host/mex/mex_host.h"

MEKOLIT_MEX_ENTRY(run_results_call)
