// Nodal springs onto the diagonal, after the supports: a spring on an
// eliminated DOF adds to its diagonal there, one on a tied DOF to the tied
// DOF's own decoupled equation.
#include "assembly/assembly.h"
#include "assembly/band_index.h"

void add_springs(double* band_matrix, int32_t band_width, const double* sc, int32_t n_node, int32_t n_dof)
{
    const int32_t N = n_node * n_dof;
    for (int32_t g = 0; g < N; ++g) {
        const int64_t d = band_diagonal(g, N, band_width);
        band_matrix[d] = band_matrix[d] + sc[g];
    }
}
