// The MEX file mekolit_node_order: the numbering of mekolit_renumber.
#include "host/mex/mex_host.h"

MEKOLIT_MEX_ENTRY(run_node_order_call)
