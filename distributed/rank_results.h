// The results of mekolit_results computed over the ranks: each rank its own
// elements from the solved u, rank 0 the reactions and the values averaged
// at the nodes.
#pragma once

#include <cstdint>
#include <vector>

#include <petscvec.h>

#include "distributed/dof_layout.h"
#include "distributed/matrix_file.h"
#include "model/fem_model.h"
#include "results/result_layout.h"

// One rank's share: per own element (in the order of elements) width
// values, element-major: the axial force, the 12 end forces, the stress
// section (stress_nodes x stress_width, node-major) and the gradient
// section (flux_nodes x flux_width, node-major), as the element's result
// row holds them; the displacements in global axes (n_eq, node-major,
// valid at the nodes of the rank's elements); and the sums that rank 0
// completes: nodal forces, stresses and gradients summed at the nodes and
// their counts.
struct rank_share {
    result_layout lay = {};
    int32_t width = 0;
    std::vector<double> values;
    std::vector<double> u_global;
    std::vector<double> nodal_force;
    std::vector<int32_t> stress_uses, flux_uses, shell_uses;
    std::vector<double> stress_sum, flux_sum, shell_sum;  // shell: the plates' and shells' 8 forces per node
};

// Fills share for the elements of this rank (0-based, increasing) from u
// (the solution in the layout's numbering): the values of u it needs, at
// the nodes of its elements and their representatives, are scattered to
// it; each run of consecutive elements goes through the module's
// element_results and nodal_sum. Collective.
PetscErrorCode rank_results(const fem_model& m, const dof_layout& layout, const std::vector<int32_t>& elements,
                            Vec u, rank_share* share);

// The fields of mekolit_results as matrices named r_<field> for the result
// file, on rank 0 (n_elem x nodes x width arrays as n_elem x nodes*width,
// the same column-major order): the element values gathered, the sums
// reduced, the reactions, means and equivalent stresses from them. u_old
// is the whole solution in the old numbering (rank 0). Collective.
PetscErrorCode gather_results(MPI_Comm comm, const fem_model& m, const std::vector<int32_t>& elements,
                              const rank_share& share, const std::vector<double>& u_old,
                              std::vector<named_matrix>* out);
