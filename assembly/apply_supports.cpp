// Known displacements on the assembled band system, with one mean absolute
// diagonal M taken before any change: per node its nonzero prescribed values,
// then its supports; last every tied DOF, whose row received nothing from the
// elements, gets M*x = 0. Values and supports act on representatives, since a
// tied DOF's stiffness sits on the DOF it is tied to. Where several rules meet
// one DOF, the last elimination decides its right-hand side.
#include "assembly/assembly.h"
#include "assembly/band_index.h"

void apply_supports(double* band_matrix, double* load_vector, int32_t band_width, const int32_t* support_code,
                    int32_t n_node, int32_t n_dof, const int32_t* link_table, const double* pu)
{
    const int32_t N = n_node * n_dof;
    const double M = mean_abs_diagonal(band_matrix, N, band_width, N);
    for (int32_t i = 0; i < n_node; ++i) {
        const int32_t d0 = i * n_dof;
        for (int32_t a = 0; a < n_dof; ++a) {
            const int32_t g = d0 + a;
            // a value that is not a number is neither below nor above zero: no prescription
            if (pu[g] < 0.0 || pu[g] > 0.0)
                eliminate_dof(band_matrix, load_vector, band_width, representative(link_table, g), pu[g], N, M);
        }
        // least significant digit first: the node's fixed DOFs from the highest down
        for (int32_t code = support_code[i]; code > 0; code /= 10) {
            const int32_t digit = code % 10;
            if (digit >= 1 && digit <= n_dof)
                eliminate_dof(band_matrix, load_vector, band_width, representative(link_table, d0 + digit - 1),
                              0.0, N, M);
        }
    }
    // A tied DOF received nothing from the elements: give it M*x = 0.
    for (int32_t g = 0; g < N; ++g)
        if (link_table[g] > g) eliminate_dof(band_matrix, load_vector, band_width, g, 0.0, N, M);
}
