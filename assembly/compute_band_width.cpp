/*
 * Finds the largest node-number distance within an element, counting also the nodes its tied DOFs
 * are linked to, and turns it into a width in equations.
 */
#include <cstdlib>

#include "assembly/assembly.h"

namespace {

inline int32_t max3(int32_t a, int32_t b, int32_t c)
{
    return a > b ? (a > c ? a : c) : (b > c ? b : c);
}

}  // namespace

int32_t compute_band_width(const int32_t* km, const int32_t* et, const int32_t* link_table, int32_t n_elem,
                           int32_t n_enode, int32_t n_dof, int32_t n_node, int32_t* n_eq)
{
    *n_eq = n_node * n_dof;
    int32_t D = 0;
    for (int32_t e = 0; e < n_elem; ++e) {
        const int32_t* row = km + e * n_enode;
        const int32_t nn = et[e * 5] != 0 ? et[e * 5 + 1] : n_enode;
        for (int32_t i = 0; i + 1 < nn; ++i) {
            for (int32_t j = i + 1; j < nn; ++j) {
                const int32_t A = row[i];
                const int32_t B = row[j];
                D = max3(D, std::abs(A - B), 0);
                for (int32_t g = (A - 1) * n_dof; g < A * n_dof; ++g) {
                    // Only a link to a higher DOF moves a term to another node, T (1-based).
                    if (link_table[g] <= g) continue;
                    const int32_t T = link_table[g] / n_dof + 1;
                    D = max3(D, std::abs(T - A), std::abs(T - B));
                    for (int32_t h = (B - 1) * n_dof; h < B * n_dof; ++h)
                        if (link_table[h] > h) D = max3(D, std::abs(T - (link_table[h] / n_dof + 1)), 0);
                }
                // Repeated for B, because the loop above looks at B's ties only when A has one.
                for (int32_t h = (B - 1) * n_dof; h < B * n_dof; ++h) {
                    if (link_table[h] <= h) continue;
                    const int32_t U = link_table[h] / n_dof + 1;
                    D = max3(D, std::abs(U - A), std::abs(U - B));
                }
            }
        }
    }
    // Nodes 3 and 7 with 2 DOFs give D = 4 and width 10: equations 4 and 13 lie 9 apart, the last
    // offset held.
    return (D + 1) * n_dof;
}
