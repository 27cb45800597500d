// The mass of the DOFs whose motion is known drops out: after the skew turn
// of plane models (the mass turned as the stiffness is), every DOF that the
// stiffness eliminates gets a zero row, column and diagonal, so that the
// eigenproblem of the two matrices keeps only the free DOFs. These are the
// representatives of DOFs with a nonzero prescribed value or a support, the
// tied DOFs themselves, and the across-direction DOF v of every skew node.
#include "assembly/assembly.h"
#include "assembly/band_index.h"

namespace {

// Clears row and column of DOF k and its diagonal (count equations).
void clear_dof(double* band, int32_t band_width, int32_t k, int32_t count)
{
    band[band_diagonal(k, count, band_width)] = 0.0;
    for (int32_t o = 1; o < band_width; ++o) {
        if (k + o < count) band[band_entry(k, o, count, band_width)] = 0.0;
        if (k - o >= 0) band[band_entry(k - o, o, count, band_width)] = 0.0;
    }
}

}  // namespace

void constrain_mass(double* mass_band, int32_t band_width, int32_t n_node, int32_t n_coord, int32_t n_dof,
                    const int32_t* support_code, const int32_t* link_table, const int32_t* skew_flag,
                    const double* skew_data, const double* pu, double* scratch)
{
    const int32_t N = n_node * n_dof;
    // 1. Skew nodes of plane models: u along the skew direction, v across.
    if (n_coord == 2 && scratch != nullptr) {
        apply_skew_supports(mass_band, scratch, band_width, n_node, n_dof, skew_flag, skew_data);
        for (int32_t i = 0; i < n_node; ++i)
            if (skew_flag[i] == 1) clear_dof(mass_band, band_width, i * n_dof + 1, N);
    }
    // 2. Prescribed values and supports, on representatives.
    for (int32_t i = 0; i < n_node; ++i) {
        const int32_t d0 = i * n_dof;
        for (int32_t a = 0; a < n_dof; ++a)
            if (pu[d0 + a] < 0.0 || pu[d0 + a] > 0.0)
                clear_dof(mass_band, band_width, representative(link_table, d0 + a), N);
        for (int32_t code = support_code[i]; code > 0; code /= 10) {
            const int32_t digit = code % 10;
            if (digit >= 1 && digit <= n_dof)
                clear_dof(mass_band, band_width, representative(link_table, d0 + digit - 1), N);
        }
    }
    // 3. Tied DOFs (their rows received nothing; cleared all the same).
    for (int32_t g = 0; g < N; ++g)
        if (link_table[g] > g) clear_dof(mass_band, band_width, g, N);
}
