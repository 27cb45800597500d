/*
 * Drops prescribed values on supported DOFs: supports are first marked in fixed on
 * representatives, so one support clears the values of its whole tied group. Marks are only set
 * here, so fixed must arrive zeroed.
 */
#include "assembly/assembly.h"
#include "assembly/representative.h"

void clear_supported_prescriptions(double* pu, const int32_t* support_code, const int32_t* link_table,
                                   int32_t n_node, int32_t n_dof, unsigned char* fixed)
{
    for (int32_t i = 0; i < n_node; ++i) {
        for (int32_t code = support_code[i]; code > 0; code /= 10) {
            const int32_t digit = code % 10;
            if (digit >= 1 && digit <= n_dof) fixed[representative(link_table, i * n_dof + digit - 1)] = 1;
        }
    }
    const int32_t N = n_node * n_dof;
    for (int32_t g = 0; g < N; ++g)
        if (pu[g] != 0.0 && fixed[representative(link_table, g)] != 0) pu[g] = 0.0;
}
