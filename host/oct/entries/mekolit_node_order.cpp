// The oct-file mekolit_node_order: the numbering of mekolit_renumber.
#include "host/oct/oct_host.h"

MEKOLIT_OCT_ENTRY(mekolit_node_order, run_node_order_call)
