// The rows of a rank are preallocated from the elements reaching them: each
// element with a routine is walked once for the representatives of its DOFs,
// and its number is listed at every one of them that this rank owns; the
// columns of a row are the representatives of the elements listed there.
#include "distributed/assemble_petsc.h"

#include <algorithm>

#include "assembly/band_index.h"
#include "assembly/scatter_element.h"
#include "distributed/partition_nodes.h"
#include "elements/element_table.h"

namespace {

// The distinct representatives (old numbering) of the DOFs of element e that
// its type pairs, in the order met.
void element_keys(const fem_model& m, int32_t e, int32_t derived, std::vector<int32_t>* keys)
{
    keys->clear();
    const int32_t* nodes;
    int32_t nd;
    const int32_t nn = element_nodes(m, e, derived, &nodes, &nd);
    for (int32_t i = 0; i < nn; ++i)
        for (int32_t a = 0; a < nd; ++a) {
            const int32_t g = representative(m.link_table, (nodes[i] - 1) * m.n_dof + a);
            if (std::find(keys->begin(), keys->end(), g) == keys->end()) keys->push_back(g);
        }
}

// A sink for scatter_element: one element's entries as a dense block over
// its keys, and its vector into the rank's share of the load.
struct block_sink {
    const std::vector<int32_t>* keys;
    double* block;  // keys->size() squared, row-major
    double* load;

    int32_t slot(int32_t g) const
    {
        return static_cast<int32_t>(std::find(keys->begin(), keys->end(), g) - keys->begin());
    }
    void add(int32_t r, int32_t s, double v) const
    {
        const int32_t n = static_cast<int32_t>(keys->size());
        const int32_t i = slot(r), j = slot(s);
        block[i * n + j] += v;
        if (i != j) block[j * n + i] += v;
    }
    void add_load(int32_t g, double v) const { load[g] += v; }
};

}  // namespace

std::vector<int32_t> rank_elements(const fem_model& m, const dof_layout& layout)
{
    std::vector<int32_t> mine;
    for (int32_t e = 0; e < m.n_elem; ++e) {
        const int32_t first = m.n_enode > 0 ? m.km[static_cast<int64_t>(e) * m.n_enode] : 0;
        const int32_t owner = first >= 1 && first <= m.n_node ? layout.node_owner[first - 1] : 0;
        if (owner == layout.rank) mine.push_back(e);
    }
    return mine;
}

PetscErrorCode assemble_petsc(MPI_Comm comm, const fem_model& m, const dof_layout& layout, int32_t derived,
                              const std::vector<int32_t>& elements, double* load, skipped_elements* skipped,
                              Mat* K)
{
    PetscFunctionBeginUser;
    const PetscInt r0 = layout.row_begin(), r1 = layout.row_end();
    const PetscInt rows = r1 - r0;
    const int32_t n_dof = m.n_dof;

    // 1. The elements at each owned row (new numbering), counted then listed.
    std::vector<int32_t> keys;
    std::vector<int64_t> start(rows + 1, 0);
    for (int32_t e = 0; e < m.n_elem; ++e) {
        element_keys(m, e, derived, &keys);
        for (int32_t g : keys)
            if (layout.owns(layout.new_dof(g))) ++start[layout.new_dof(g) - r0 + 1];
    }
    for (PetscInt i = 0; i < rows; ++i) start[i + 1] += start[i];
    std::vector<int32_t> at(start[rows]);
    {
        std::vector<int64_t> fill(start.begin(), start.end() - 1);
        for (int32_t e = 0; e < m.n_elem; ++e) {
            element_keys(m, e, derived, &keys);
            for (int32_t g : keys)
                if (layout.owns(layout.new_dof(g))) at[fill[layout.new_dof(g) - r0]++] = e;
        }
    }

    // 2. Per owned row the distinct columns, inside and outside the rank's
    //    rows; the diagonal always.
    std::vector<PetscInt> d_nnz(rows, 0), o_nnz(rows, 0);
    {
        std::vector<PetscInt> mark(layout.n_eq, -1);
        for (PetscInt i = 0; i < rows; ++i) {
            mark[r0 + i] = i;
            d_nnz[i] = 1;
            for (int64_t k = start[i]; k < start[i + 1]; ++k) {
                element_keys(m, at[k], derived, &keys);
                for (int32_t g : keys) {
                    const PetscInt c = layout.new_dof(g);
                    if (mark[c] == i) continue;
                    mark[c] = i;
                    if (c >= r0 && c < r1) ++d_nnz[i];
                    else ++o_nnz[i];
                }
            }
        }
    }
    std::vector<int32_t>().swap(at);

    PetscCall(MatCreate(comm, K));
    PetscCall(MatSetSizes(*K, rows, rows, layout.n_eq, layout.n_eq));
    PetscCall(MatSetType(*K, MATMPIAIJ));
    if (n_dof > 0) PetscCall(MatSetBlockSize(*K, n_dof));
    PetscCall(MatMPIAIJSetPreallocation(*K, 0, d_nnz.data(), 0, o_nnz.data()));
    PetscCall(MatSetOption(*K, MAT_IGNORE_ZERO_ENTRIES, PETSC_FALSE));
    std::vector<PetscInt>().swap(d_nnz);
    std::vector<PetscInt>().swap(o_nnz);
    for (PetscInt r = r0; r < r1; ++r) PetscCall(MatSetValue(*K, r, r, 0.0, ADD_VALUES));

    // 3. This rank's elements through the dispatch, scattered as the module
    //    scatters them, added a block at a time.
    const int32_t n = m.n_dof * m.n_enode;
    std::vector<double> ke(static_cast<std::size_t>(n) * n + 1), fe(n + 1), block;
    std::vector<PetscInt> index;
    char msg[elem_msg_size];
    for (int32_t e : elements) {
        std::fill(ke.begin(), ke.end(), 0.0);
        std::fill(fe.begin(), fe.end(), 0.0);
        msg[0] = '\0';
        int32_t ndof = m.n_dof, nnode = m.n_enode;
        const int32_t result = element_matrices(e + 1, m.xy, m.km, m.et, m.ep, m.n_enode, m.n_coord, &ndof, &nnode,
                                                m.n_epar, ke.data(), fe.data(), msg);
        if (result == 0) {
            const int32_t code = m.et[static_cast<int64_t>(e) * 5];
            note_skipped(skipped, e + 1, code != 0 ? code : derived, msg, m.xy, m.km, m.n_enode, m.n_coord);
            continue;
        }
        const int32_t* row = m.km + static_cast<int64_t>(e) * m.n_enode;
        keys.clear();
        for (int32_t i = 0; i < nnode; ++i)
            for (int32_t a = 0; a < ndof; ++a) {
                const int32_t g = representative(m.link_table, (row[i] - 1) * n_dof + a);
                if (std::find(keys.begin(), keys.end(), g) == keys.end()) keys.push_back(g);
            }
        block.assign(keys.size() * keys.size(), 0.0);
        scatter_element<true, false>(block_sink{&keys, block.data(), load}, m.link_table, ke.data(), fe.data(), row,
                                     ndof, nnode, n_dof);
        index.resize(keys.size());
        for (std::size_t k = 0; k < keys.size(); ++k) index[k] = layout.new_dof(keys[k]);
        const PetscInt count = static_cast<PetscInt>(keys.size());
        PetscCall(MatSetValues(*K, count, index.data(), count, index.data(), block.data(), ADD_VALUES));
    }
    PetscCall(MatAssemblyBegin(*K, MAT_FINAL_ASSEMBLY));
    PetscCall(MatAssemblyEnd(*K, MAT_FINAL_ASSEMBLY));
    PetscFunctionReturn(0);
}
