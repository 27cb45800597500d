// The DOFs of known motion on the compressed columns, in the order and with
// the arithmetic of the band's mass steps (add_point_masses.cpp,
// constrain_mass.cpp): a cleared DOF's couplings are marked for csc_compact,
// its diagonal becomes 0 (and so leaves the pattern too).
#include "assembly/band_index.h"
#include "assembly/sparse/csc.h"

namespace {

void clear_dof(const csc_matrix& M, unsigned char* cleared, int32_t k)
{
    cleared[k] = 1;
    const int64_t p = csc_find(M.col_start, M.row_index, k, k);
    if (p >= 0) M.values[p] = 0.0;
}

}  // namespace

void constrain_mass_csc(const csc_matrix& M, const double* point_mass, int32_t n_node, int32_t n_coord,
                        int32_t n_dof, const int32_t* support_code, const int32_t* link_table,
                        const int32_t* skew_flag, const double* skew_data, const double* pu, double* scratch,
                        unsigned char* cleared)
{
    const int32_t N = n_node * n_dof;
    // 1. Point masses on the diagonals of the representatives.
    if (point_mass != nullptr)
        for (int32_t g = 0; g < N; ++g)
            if (point_mass[g] != 0.0) {
                const int32_t r = representative(link_table, g);
                M.values[csc_find(M.col_start, M.row_index, r, r)] += point_mass[g];
            }
    // 2. Skew nodes of plane models: u along the skew direction, v across.
    if (n_coord == 2) {
        bool any = false;
        for (int32_t i = 0; i < n_node && !any; ++i) any = skew_flag[i] == 1;
        if (any) {
            csc_apply_skew_supports(M, scratch, cleared, n_node, n_dof, skew_flag, skew_data);
            for (int32_t i = 0; i < n_node; ++i)
                if (skew_flag[i] == 1) clear_dof(M, cleared, i * n_dof + 1);
        }
    }
    // 3. Prescribed values and supports, on representatives.
    for (int32_t i = 0; i < n_node; ++i) {
        const int32_t d0 = i * n_dof;
        for (int32_t a = 0; a < n_dof; ++a)
            if (pu[d0 + a] < 0.0 || pu[d0 + a] > 0.0) clear_dof(M, cleared, representative(link_table, d0 + a));
        for (int32_t code = support_code[i]; code > 0; code /= 10) {
            const int32_t digit = code % 10;
            if (digit >= 1 && digit <= n_dof) clear_dof(M, cleared, representative(link_table, d0 + digit - 1));
        }
    }
    // 4. Tied DOFs.
    for (int32_t g = 0; g < N; ++g)
        if (link_table[g] > g) clear_dof(M, cleared, g);
}
