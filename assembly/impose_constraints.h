// Every constraint step on the assembled system, in order, over a storage
// (constraint_storage.h): loads and springs of tied DOFs onto
// representatives, supports over prescribed values, prescribed DOFs
// without springs (settle_constraint_values), skew supports (n_coord 2),
// prescribed values, supports and ties, springs. m.pu and m.sc are changed
// on the way. fixed is scratch of n_node*n_dof zero bytes, or null when no
// node has a support.
#pragma once

#include "assembly/add_springs.h"
#include "assembly/apply_skew_supports.h"
#include "assembly/apply_supports.h"
#include "assembly/assembly.h"
#include "model/fem_model.h"

template <typename Storage>
void impose_constraints(fem_model& m, const Storage& K, double* load_vector, unsigned char* fixed)
{
    // 1. - 3. Loads and springs of tied DOFs on their representatives; a
    //    support wins over a prescribed value on the same DOF; a prescribed
    //    DOF keeps its value whatever spring sits on it.
    settle_constraint_values(m, load_vector, fixed);
    // 4. Skew supports of plane models.
    if (m.n_coord == 2) apply_skew_supports(m, K, load_vector);
    // 5. Prescribed values, supports, tied DOFs.
    apply_supports(m, K, load_vector);
    // 6. Springs.
    add_springs(K, m.sc);
}
