/*
 * Runs the value steps in a fixed order: springs are cleared last, against the prescriptions left
 * once supported DOFs have lost theirs.
 */
#include "assembly/assembly.h"

void settle_constraint_values(fem_model& m, double* load_vector, unsigned char* fixed)
{
    const int32_t n_eq = m.n_node * m.n_dof;
    fold_onto_representatives(load_vector, m.link_table, n_eq);
    fold_onto_representatives(m.sc, m.link_table, n_eq);
    if (fixed != nullptr) clear_supported_prescriptions(m.pu, m.support_code, m.link_table, m.n_node, m.n_dof, fixed);
    clear_prescribed_springs(m.sc, m.pu, m.link_table, n_eq);
}
