#include "assembly/assembly.h"
#include "assembly/sparse/csc.h"

void impose_constraints_csc(const csc_matrix& K, double* load_vector, int32_t n_node, int32_t n_coord,
                            int32_t n_dof, const int32_t* support_code, const int32_t* link_table,
                            const int32_t* skew_flag, const double* skew_data, double* pu, double* sc,
                            unsigned char* fixed, unsigned char* cleared)
{
    const int32_t n_eq = K.n;
    // 1. Loads and springs on tied DOFs act on their representatives.
    fold_onto_representatives(load_vector, link_table, n_eq);
    fold_onto_representatives(sc, link_table, n_eq);
    // 2. A support wins over a prescribed value on the same DOF.
    if (fixed != nullptr) clear_supported_prescriptions(pu, support_code, link_table, n_node, n_dof, fixed);
    // 3. A prescribed DOF keeps its value whatever spring sits on it.
    clear_prescribed_springs(sc, pu, link_table, n_eq);
    // 4. Skew supports of plane models.
    if (n_coord == 2) csc_apply_skew_supports(K, load_vector, cleared, n_node, n_dof, skew_flag, skew_data);
    // 5. Prescribed values, supports, tied DOFs.
    csc_apply_supports(K, load_vector, cleared, support_code, n_node, n_dof, link_table, pu);
    // 6. Springs.
    csc_add_springs(K, sc);
}
