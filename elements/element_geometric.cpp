/*
 * Derives an element's geometric stiffness from the solved displacements. The type's own routine
 * gives K and f, the nodal forces K*u - f go to its result routine, and those results go to its
 * geometric routine. A stage that returns 0 ends the call with 0.
 */
#include <cmath>
#include <cstdio>

#include "elements/element_result.h"
#include "elements/element_table.h"
#include "elements/geometric_matrices.h"

int32_t element_geometric(int32_t e, const double* xy, const int32_t* km, const int32_t* et, const double* ep,
                          int32_t n_enode, int32_t n_coord, int32_t n_dof, int32_t n_epar, const double* u_global,
                          int32_t* elem_ndof, int32_t* elem_nnode, double* kg, char* elem_msg)
{
    // 1. The type: et's code, or the one the model dimensions give.
    int32_t code = et[(e - 1) * 5];
    if (code == 0) code = element_type_of(n_coord, n_dof, n_enode, n_epar);
    const element_kind* kind = element_kind_of(code);
    if (kind == nullptr) return 0;
    if (kind->geometric == nullptr) {
        // Only types with a mass routine get a message; others return 0 silently.
        if (kind->mass != nullptr)
            std::snprintf(elem_msg, elem_msg_size, "Elementtyp %d hat keine geometrische Steifigkeit",
                          static_cast<int>(code));
        return 0;
    }
    const int32_t nd = kind->ndof, nn = kind->nnode, m = nd * nn;
    // The stack arrays below are sized for geometric_max_dofs.
    if (m > geometric_max_dofs) return 0;

    // 2. Its displacements, stiffness and vector, nodal forces K*u - f.
    double u[geometric_max_dofs], ke[geometric_max_dofs * geometric_max_dofs], fe[geometric_max_dofs];
    double force[geometric_max_dofs];
    // The element contract promises zero-filled buffers, and routines may leave zeros unwritten.
    for (int32_t k = 0; k < m * m; ++k) ke[k] = 0.0;
    for (int32_t k = 0; k < m; ++k) fe[k] = 0.0;
    const int32_t* row = km + static_cast<int64_t>(e - 1) * n_enode;
    // Node numbers are 1-based and strided by n_dof: with n_dof = 6, node 3 starts at index 12.
    for (int32_t i = 0; i < nn; ++i)
        for (int32_t a = 0; a < nd; ++a) u[i * nd + a] = u_global[static_cast<int64_t>(row[i] - 1) * n_dof + a];
    int32_t rd = nd, rn = nn;
    if (!kind->routine(e, xy, km, ep, n_enode, n_coord, &rd, &rn, n_epar, ke, fe, elem_msg)) return 0;
    // Such routines may fill only column >= row, but the product below reads whole rows.
    if (!kind->both_triangles)
        for (int32_t r = 1; r < m; ++r)
            for (int32_t s = 0; s < r; ++s) ke[r * m + s] = ke[s * m + r];
    for (int32_t r = 0; r < m; ++r) {
        double s = 0.0;
        for (int32_t c = 0; c < m; ++c) s += ke[r * m + c] * u[c];
        force[r] = s - fe[r];
    }

    // 3. Its results in that state, then its geometric stiffness.
    double result[elem_result_size];
    // Sections the type does not have must stay NaN.
    for (double& v : result) v = std::nan("");
    if (kind->result != nullptr && !kind->result(e, xy, km, ep, n_enode, n_coord, n_epar, u, force, result)) return 0;
    *elem_ndof = nd;
    *elem_nnode = nn;
    return kind->geometric(e, xy, km, ep, n_enode, n_coord, n_epar, u, result, kg, elem_msg);
}
