#include "assembly/assembly.h"
#include "assembly/representative.h"
#include "results/results.h"

void support_reactions(const double* nodal_force, const double* u_global, int32_t n_node, int32_t n_coord,
                       int32_t n_dof, const int32_t* support_code, const int32_t* link_table,
                       const int32_t* skew_flag, const double* bk, const double* pu, const double* sc,
                       unsigned char* fixed, double* pu_kept, double* sc_kept, double* reaction,
                       double* spring_force)
{
    const int32_t N = n_node * n_dof;
    // 1. The springs and prescribed values as the constraint steps keep them.
    for (int32_t g = 0; g < N; ++g) {
        pu_kept[g] = pu[g];
        sc_kept[g] = sc[g];
        fixed[g] = 0;
    }
    fold_onto_representatives(sc_kept, link_table, N);
    clear_supported_prescriptions(pu_kept, support_code, link_table, n_node, n_dof, fixed);
    clear_prescribed_springs(sc_kept, pu_kept, link_table, N);
    // A spring acts where it was given, unless its group's spring was
    // cleared on the representative.
    for (int32_t g = 0; g < N; ++g) {
        const bool kept = sc_kept[representative(link_table, g)] != 0.0;
        spring_force[g] = kept && sc[g] != 0.0 ? -sc[g] * u_global[g] : 0.0;
    }

    // 2. Constrained groups: fixed marks the representative of every group
    //    with a support (step 1), a prescribed value or a skew support.
    for (int32_t g = 0; g < N; ++g)
        if (pu_kept[g] < 0.0 || pu_kept[g] > 0.0) fixed[representative(link_table, g)] = 1;
    if (n_coord == 2 && n_dof >= 2)
        for (int32_t i = 0; i < n_node; ++i)
            if (skew_flag[i] == 1) {
                fixed[representative(link_table, i * n_dof)] = 1;
                fixed[representative(link_table, i * n_dof + 1)] = 1;
            }

    // 3. What the nodes lack for balance, summed per group on the
    //    representative, then moved to the group's lowest constrained DOF.
    for (int32_t g = 0; g < N; ++g) reaction[g] = 0.0;
    for (int32_t g = 0; g < N; ++g) {
        const int32_t r = representative(link_table, g);
        if (fixed[r] != 0) reaction[r] += (nodal_force[g] - bk[g]) - spring_force[g];
    }
    for (int32_t g = 0; g < N; ++g) {
        const int32_t r = representative(link_table, g);
        if (r == g || fixed[r] == 0) continue;
        // g is below r: the first member of the group met gets the sum, if
        // it carries a constraint itself
        bool own = pu[g] < 0.0 || pu[g] > 0.0;
        for (int32_t code = support_code[g / n_dof]; code > 0 && !own; code /= 10)
            own = code % 10 == g % n_dof + 1;
        if (n_coord == 2 && g % n_dof < 2 && skew_flag[g / n_dof] == 1) own = true;
        if (own && fixed[r] == 1) {
            reaction[g] = reaction[r];
            reaction[r] = 0.0;
            fixed[r] = 2;  // moved: later members keep 0
        }
    }
}
