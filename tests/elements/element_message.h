// The message buffer that the element tests hand to the routines they call
// directly; a routine writes its report of a degenerate element into it.
#pragma once

#include "elements/element.h"

inline char elem_msg[elem_msg_size];
