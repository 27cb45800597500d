// The oct-file mekolit: the band system.
#include "host/oct/oct_host.h"

MEKOLIT_OCT_ENTRY(mekolit, run_call)
