// apply_supports in the same order, with the same mean taken before any
// change: per node its nonzero prescribed values, then its supports from
// the highest digit down; last every tied DOF.
#include "assembly/band_index.h"
#include "assembly/sparse/csc.h"

void csc_apply_supports(const csc_matrix& K, double* load_vector, unsigned char* cleared,
                        const int32_t* support_code, int32_t n_node, int32_t n_dof, const int32_t* link_table,
                        const double* pu)
{
    const int32_t N = n_node * n_dof;
    const double M = csc_mean_abs_diagonal(K);
    for (int32_t i = 0; i < n_node; ++i) {
        const int32_t d0 = i * n_dof;
        for (int32_t a = 0; a < n_dof; ++a) {
            const int32_t g = d0 + a;
            if (pu[g] < 0.0 || pu[g] > 0.0)
                csc_eliminate_dof(K, load_vector, cleared, representative(link_table, g), pu[g], M);
        }
        for (int32_t code = support_code[i]; code > 0; code /= 10) {
            const int32_t digit = code % 10;
            if (digit >= 1 && digit <= n_dof)
                csc_eliminate_dof(K, load_vector, cleared, representative(link_table, d0 + digit - 1), 0.0, M);
        }
    }
    for (int32_t g = 0; g < N; ++g)
        if (link_table[g] > g) csc_eliminate_dof(K, load_vector, cleared, g, 0.0, M);
}
