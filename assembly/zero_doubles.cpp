/*
 * Writes zero bytes over doubles; a count below one writes nothing.
 */
#include <cstring>

#include "assembly/assembly.h"

void zero_doubles(double* array, int32_t count)
{
    if (count > 0) std::memset(array, 0, static_cast<std::size_t>(count) * sizeof(double));
}
