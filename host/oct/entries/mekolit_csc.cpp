// The oct-file mekolit_csc: the system as a sparse matrix.
#include "host/oct/oct_host.h"

MEKOLIT_OCT_ENTRY(mekolit_csc, run_csc_call)
