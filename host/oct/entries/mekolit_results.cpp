// The oct-file mekolit_results: reactions, member forces, stresses and
// gradients after the solve.
#include "host/oct/oct_host.h"

MEKOLIT_OCT_ENTRY(mekolit_results, run_results_call)
