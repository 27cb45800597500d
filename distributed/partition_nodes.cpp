/*
 * Spreads the nodes over the ranks and gives them new numbers, so that each rank owns one
 * consecutive range. Each rank scans the whole element table but builds the node graph only for
 * its own block of old nodes. The blocks together form the distributed graph that the partitioner
 * divides. Its answer is then gathered, so that every rank holds the full owner and number tables
 * in the layout.
 */
#include "distributed/partition_nodes.h"

#include <algorithm>

#include "elements/element_table.h"

// Points *nodes into m.km, where each element takes n_enode places, and returns how many of them
// its kind uses. The node numbers there are 1-based. An element of no known kind gives 0 nodes, so
// loops over its nodes do nothing.
int32_t element_nodes(const fem_model& m, int32_t e, int32_t derived, const int32_t** nodes, int32_t* ndof)
{
    const int32_t code = element_code(m.et, e, derived);
    const element_kind* kind = element_kind_of(code);
    *nodes = m.km + static_cast<int64_t>(e) * m.n_enode;
    *ndof = kind != nullptr ? kind->ndof : 0;
    return kind != nullptr ? kind->nnode : 0;
}

PetscErrorCode partition_nodes(MPI_Comm comm, const fem_model& m, int32_t derived, dof_layout* layout)
{
    PetscMPIInt rank, size;
    PetscFunctionBeginUser;
    PetscCallMPI(MPI_Comm_rank(comm, &rank));
    PetscCallMPI(MPI_Comm_size(comm, &size));
    const int32_t n = m.n_node;
    layout->n_node = n;
    layout->n_dof = m.n_dof;
    layout->n_eq = m.n_node * m.n_dof;
    layout->rank = rank;
    layout->new_node.assign(n, 0);
    layout->node_owner.assign(n, 0);
    // Filled with n, so that the early return below already leaves valid ranges: one rank gets {0,
    // n}.
    layout->first_node.assign(size + 1, n);
    layout->first_node[0] = 0;
    if (size == 1 || n == 0) {
        for (int32_t i = 0; i < n; ++i) layout->new_node[i] = i;
        PetscFunctionReturn(0);
    }

    // 1. This rank's block of old nodes and the elements at each of them.
    const int32_t b0 = static_cast<int32_t>(static_cast<int64_t>(n) * rank / size);
    // Formed in 64 bits, as n * rank can pass the int32 range. Neighbouring blocks meet without a
    // gap: 10 nodes on 3 ranks give 0-3, 3-6 and 6-10, the end excluded.
    const int32_t b1 = static_cast<int32_t>(static_cast<int64_t>(n) * (rank + 1) / size);
    const int32_t nb = b1 - b0;
    std::vector<int64_t> start(nb + 1, 0);
    for (int32_t e = 0; e < m.n_elem; ++e) {
        const int32_t* nodes;
        int32_t nd;
        const int32_t nn = element_nodes(m, e, derived, &nodes, &nd);
        for (int32_t i = 0; i < nn; ++i)
            if (nodes[i] - 1 >= b0 && nodes[i] - 1 < b1) ++start[nodes[i] - 1 - b0 + 1];
    }
    // Counts were stored one place later, so the running sum gives offsets: counts 2, 0, 3 become
    // 0, 2, 2, 5.
    for (int32_t i = 0; i < nb; ++i) start[i + 1] += start[i];
    std::vector<int32_t> at(start[nb]);
    // A moving copy of the offsets, as start is still needed to bound the lists below.
    std::vector<int64_t> fill(start.begin(), start.end() - 1);
    for (int32_t e = 0; e < m.n_elem; ++e) {
        const int32_t* nodes;
        int32_t nd;
        const int32_t nn = element_nodes(m, e, derived, &nodes, &nd);
        for (int32_t i = 0; i < nn; ++i)
            if (nodes[i] - 1 >= b0 && nodes[i] - 1 < b1) at[fill[nodes[i] - 1 - b0]++] = e;
    }

    // 2. The adjacency of the block, without the node itself, in the
    //    partitioner's own memory (MatCreateMPIAdj takes it over).
    std::vector<int32_t> mark(n, -1);
    std::vector<PetscInt> adjacent;
    PetscInt* ia;
    PetscCall(PetscMalloc1(nb + 1, &ia));
    ia[0] = 0;
    for (int32_t i = 0; i < nb; ++i) {
        // Marking the node itself first keeps it out of its own row. The marks hold the row
        // number, so they need no reset between rows.
        mark[b0 + i] = i;
        for (int64_t k = start[i]; k < start[i + 1]; ++k) {
            const int32_t* nodes;
            int32_t nd;
            const int32_t nn = element_nodes(m, at[k], derived, &nodes, &nd);
            for (int32_t j = 0; j < nn; ++j) {
                const int32_t other = nodes[j] - 1;
                if (mark[other] == i) continue;
                mark[other] = i;
                adjacent.push_back(other);
            }
        }
        std::sort(adjacent.begin() + ia[i], adjacent.end());
        ia[i + 1] = static_cast<PetscInt>(adjacent.size());
    }
    PetscInt* ja;
    // One entry more, so that the allocation is not empty when no node has a neighbour.
    PetscCall(PetscMalloc1(adjacent.size() + 1, &ja));
    std::copy(adjacent.begin(), adjacent.end(), ja);

    // 3. Partition, then number each part's nodes consecutively.
    Mat graph;
    MatPartitioning part;
    IS target, numbering, all_target, all_numbering;
    PetscCall(MatCreateMPIAdj(comm, nb, n, ia, ja, nullptr, &graph));
    PetscCall(MatPartitioningCreate(comm, &part));
    PetscCall(MatPartitioningSetAdjacency(part, graph));
    PetscCall(MatPartitioningSetType(part, MATPARTITIONINGPTSCOTCH));
    // Called after the type is set, so that -mat_partitioning_type can replace it.
    PetscCall(MatPartitioningSetFromOptions(part));
    PetscCall(MatPartitioningApply(part, &target));
    // Owners 1, 0, 1, 0 give the new numbers 2, 0, 3, 1, and the counts 2, 2 give first_node 0, 2,
    // 4.
    PetscCall(ISPartitioningToNumbering(target, &numbering));
    std::vector<PetscInt> counts(size);
    PetscCall(ISPartitioningCount(target, size, counts.data()));
    // Gathering joins the blocks in rank order, so index i is the old node i.
    PetscCall(ISAllGather(target, &all_target));
    PetscCall(ISAllGather(numbering, &all_numbering));
    const PetscInt *owner, *number;
    PetscCall(ISGetIndices(all_target, &owner));
    PetscCall(ISGetIndices(all_numbering, &number));
    for (int32_t i = 0; i < n; ++i) {
        layout->node_owner[i] = static_cast<int32_t>(owner[i]);
        layout->new_node[i] = static_cast<int32_t>(number[i]);
    }
    for (PetscMPIInt r = 0; r < size; ++r)
        layout->first_node[r + 1] = layout->first_node[r] + static_cast<int32_t>(counts[r]);
    PetscCall(ISRestoreIndices(all_target, &owner));
    PetscCall(ISRestoreIndices(all_numbering, &number));
    PetscCall(ISDestroy(&all_target));
    PetscCall(ISDestroy(&all_numbering));
    PetscCall(ISDestroy(&numbering));
    PetscCall(ISDestroy(&target));
    PetscCall(MatPartitioningDestroy(&part));
    PetscCall(MatDestroy(&graph));
    PetscFunctionReturn(0);
}
