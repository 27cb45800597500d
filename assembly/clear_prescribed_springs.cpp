/*
 * Zeroes sc at the representative of each DOF with nonzero pu; NaN counts as none.
 */
#include "assembly/assembly.h"
#include "assembly/representative.h"

void clear_prescribed_springs(double* sc, const double* pu, const int32_t* link_table, int32_t count)
{
    for (int32_t g = 0; g < count; ++g)
        if (pu[g] < 0.0 || pu[g] > 0.0) sc[representative(link_table, g)] = 0.0;
}
