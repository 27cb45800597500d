#include <cmath>
#include <limits>

#include "assembly/assembly.h"
#include "elements/element_result.h"
#include "elements/element_table.h"
#include "results/results.h"

namespace {

// The listed type the dispatch takes for element e: its code in et, or for
// code 0 the type of the model dimensions; null for a code without routine.
const element_kind* kind_of_element(int32_t e, const int32_t* et, int32_t n_coord, int32_t n_dof,
                                    int32_t n_enode, int32_t n_epar)
{
    const int32_t code = et[(e - 1) * 5];
    if (code != 0) return element_kind_of(code);
    return element_kind_of(element_type_of(n_coord, n_dof, n_enode, n_epar));
}

}  // namespace

void element_results(const double* u_global, int32_t first, int32_t count, int32_t n_coord, int32_t n_dof,
                     int32_t n_enode, int32_t n_epar, const double* xy, const int32_t* km, const int32_t* et,
                     const double* ep, double* ke, double* fe, double* nodal_force, double* rows)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const int32_t n = n_dof * n_enode;
    double elem_u[64], elem_force[64];  // the largest listed element has 16 DOFs
    char elem_msg[elem_msg_size];
    for (int32_t e = first + 1; e <= first + count; ++e) {
        double* row = rows + static_cast<int64_t>(e - 1 - first) * elem_result_size;
        for (int k = 0; k < elem_result_size; ++k) row[k] = nan;
        row[result_nodes] = 0;
        zero_doubles(ke, n * n);
        zero_doubles(fe, n);
        elem_msg[0] = '\0';
        int32_t nd = n_dof, nn = n_enode;
        if (element_matrices(e, xy, km, et, ep, n_enode, n_coord, &nd, &nn, n_epar, ke, fe, elem_msg) == 0)
            continue;
        const int32_t m = nd * nn;
        if (nd > n_dof || nn > n_enode || m > 64) continue;  // not an element this model can hold
        const int32_t* nodes = km + static_cast<int64_t>(e - 1) * n_enode;
        for (int32_t i = 0; i < nn; ++i)
            for (int32_t a = 0; a < nd; ++a)
                elem_u[i * nd + a] = u_global[static_cast<int64_t>(nodes[i] - 1) * n_dof + a];

        // K*u - f; the routines that write only the upper triangle stand for
        // the symmetric matrix
        const element_kind* kind = kind_of_element(e, et, n_coord, n_dof, n_enode, n_epar);
        if (kind != nullptr && (kind->ndof != nd || kind->nnode != nn)) kind = nullptr;
        const bool both = kind != nullptr && kind->both_triangles;
        for (int32_t r = 0; r < m; ++r) {
            double s = 0.0;
            for (int32_t c = 0; c < m; ++c) {
                const double k = both || c >= r ? ke[r * m + c] : ke[c * m + r];
                s += k * elem_u[c];
            }
            elem_force[r] = s - fe[r];
        }
        for (int32_t i = 0; i < nn; ++i)
            for (int32_t a = 0; a < nd; ++a)
                nodal_force[static_cast<int64_t>(nodes[i] - 1) * n_dof + a] += elem_force[i * nd + a];

        if (kind != nullptr && kind->result != nullptr) {
            double result[elem_result_size];
            for (double& x : result) x = nan;
            if (kind->result(e, xy, km, ep, n_enode, n_coord, n_epar, elem_u, elem_force, result) != 0) {
                for (int k = 0; k < elem_result_size; ++k) row[k] = result[k];
                if (std::isnan(row[result_nodes])) row[result_nodes] = 0;
            }
        }
    }
}
