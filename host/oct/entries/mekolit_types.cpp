// The oct-file mekolit_types: the element table, one record per type.
#include "host/oct/oct_host.h"

MEKOLIT_OCT_ENTRY(mekolit_types, run_types_call)
