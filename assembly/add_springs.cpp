// Nodal springs onto the diagonal, after the supports: a spring on an
// eliminated DOF adds to its diagonal there, one on a tied DOF to the tied
// DOF's own decoupled equation.
#include "assembly/assembly.h"

void add_springs(double* band_matrix, int32_t band_width, const double* sc, int32_t n_node, int32_t n_dof)
{
    const int32_t N = n_node * n_dof;
    for (int32_t g = 0; g < N; ++g) band_matrix[g * band_width] = band_matrix[g * band_width] + sc[g];
}
