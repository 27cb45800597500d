#include "assembly/assembly.h"

void fold_onto_representatives(double* values, const int32_t* link_table, int32_t count)
{
    for (int32_t g = 0; g < count; ++g) {
        // zero entries are left alone, so models without such values keep every bit
        if (link_table[g] > g && values[g] != 0.0) {
            values[link_table[g]] += values[g];
            values[g] = 0.0;
        }
    }
}
