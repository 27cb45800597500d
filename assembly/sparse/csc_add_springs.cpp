#include "assembly/sparse/csc.h"

void csc_add_springs(const csc_matrix& K, const double* sc)
{
    for (int32_t g = 0; g < K.n; ++g) {
        if (sc[g] == 0.0) continue;  // adding 0.0 changes no diagonal but a -0
        double& d = K.values[csc_find(K.col_start, K.row_index, g, g)];
        d = d + sc[g];
    }
}
