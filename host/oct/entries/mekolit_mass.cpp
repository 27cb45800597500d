// The oct-file mekolit_mass: the consistent mass matrix.
#include "host/oct/oct_host.h"

MEKOLIT_OCT_ENTRY(mekolit_mass, run_mass_call)
