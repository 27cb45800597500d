/*
 * Brings results spread over the ranks to rank 0, as one merged record of skipped elements or as
 * matrices stored column by column. Each function is entered by every rank of the communicator,
 * since each rests on collective calls; only rank 0 ends up with the values. Vectors and matrices
 * arrive in the new numbering and leave in the old one, translated through the layout's new_dof.
 * Data that MPI delivers rank after rank is then rearranged into columns.
 */
#include "distributed/gather_outputs.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// One skipped element during the merge. The text pointer borrows from the gathered records, so it
// is valid only while they live; untyped entries carry null there.
struct listed {
    int32_t element;
    int32_t reason;
    int32_t code;
    const char* text;
};

}  // namespace

skipped_elements gather_skipped(MPI_Comm comm, const skipped_elements& mine)
{
    int rank, size;
    MPI_Comm_rank(comm, &rank);
    MPI_Comm_size(comm, &size);
    std::vector<skipped_elements> all(rank == 0 ? size : 0);
    // The record travels as raw bytes, so it must hold its texts inline, without pointers, and
    // have the same layout on every rank.
    MPI_Gather(&mine, sizeof mine, MPI_BYTE, all.data(), sizeof mine, MPI_BYTE, 0, comm);
    skipped_elements merged = {};
    if (rank != 0) return merged;
    std::vector<listed> geometric, untyped;
    for (const skipped_elements& s : all) {
        merged.count += s.count;
        merged.untyped += s.untyped;
        // count can exceed the number of entries a record has room for, so the loop stops at
        // skipped_listed while the sum above keeps the full count.
        for (int k = 0; k < std::min(s.count, skipped_listed); ++k)
            geometric.push_back({s.element[k], s.reason[k], 0, s.text[k]});
        for (int k = 0; k < std::min(s.untyped, skipped_listed); ++k)
            untyped.push_back({s.untyped_element[k], 0, s.untyped_code[k], nullptr});
    }
    auto by_element = [](const listed& a, const listed& b) { return a.element < b.element; };
    // The ranks' lists arrive one after another, so they must be sorted before the cut below, or
    // low ranks would crowd out smaller element numbers.
    std::sort(geometric.begin(), geometric.end(), by_element);
    std::sort(untyped.begin(), untyped.end(), by_element);
    for (int k = 0; k < std::min<int>(static_cast<int>(geometric.size()), skipped_listed); ++k) {
        merged.element[k] = geometric[k].element;
        merged.reason[k] = geometric[k].reason;
        std::memcpy(merged.text[k], geometric[k].text, elem_msg_size);
    }
    for (int k = 0; k < std::min<int>(static_cast<int>(untyped.size()), skipped_listed); ++k) {
        merged.untyped_element[k] = untyped[k].element;
        merged.untyped_code[k] = untyped[k].code;
    }
    return merged;
}

named_matrix gather_per_rank(MPI_Comm comm, const char* name, const double* values, int count)
{
    int rank, size;
    MPI_Comm_rank(comm, &rank);
    MPI_Comm_size(comm, &size);
    std::vector<double> rows(rank == 0 ? static_cast<std::size_t>(size) * count : 0);
    MPI_Gather(values, count, MPI_DOUBLE, rows.data(), count, MPI_DOUBLE, 0, comm);
    named_matrix out;
    out.name = name;
    out.rows = size;
    out.cols = count;
    if (rank == 0) {
        out.values.resize(rows.size());
        // From rank-major to column-major: with 2 ranks and 3 values each, the first value of rank
        // 1 moves from rows[3] to values[1].
        for (int r = 0; r < size; ++r)
            for (int c = 0; c < count; ++c) out.values[static_cast<std::size_t>(c) * size + r] = rows[r * count + c];
    }
    return out;
}

PetscErrorCode gather_vector(Vec v, const dof_layout& layout, const char* name, named_matrix* out)
{
    PetscFunctionBeginUser;
    VecScatter to_zero;
    Vec whole;
    PetscCall(VecScatterCreateToZero(v, &to_zero, &whole));
    PetscCall(VecScatterBegin(to_zero, v, whole, INSERT_VALUES, SCATTER_FORWARD));
    PetscCall(VecScatterEnd(to_zero, v, whole, INSERT_VALUES, SCATTER_FORWARD));
    out->name = name;
    out->rows = layout.n_eq;
    out->cols = 1;
    if (layout.rank == 0) {
        const PetscScalar* a;
        PetscCall(VecGetArrayRead(whole, &a));
        out->values.resize(layout.n_eq);
        // The whole vector is still in the new numbering; reading it at new_dof(g) puts old DOF g
        // at place g.
        for (int32_t g = 0; g < layout.n_eq; ++g) out->values[g] = a[layout.new_dof(g)];
        PetscCall(VecRestoreArrayRead(whole, &a));
    }
    PetscCall(VecScatterDestroy(&to_zero));
    PetscCall(VecDestroy(&whole));
    PetscFunctionReturn(0);
}

PetscErrorCode gather_matrix(Mat K, const dof_layout& layout, const char* name, named_matrix* out)
{
    PetscFunctionBeginUser;
    MPI_Comm comm = PetscObjectComm(reinterpret_cast<PetscObject>(K));
    int rank, size;
    MPI_Comm_rank(comm, &rank);
    MPI_Comm_size(comm, &size);
    // the old number of each new DOF
    std::vector<int32_t> old_of(layout.n_eq);
    // Inverts new_dof over all equations, not just the owned ones, because a row's columns may
    // belong to other ranks.
    for (int32_t g = 0; g < layout.n_eq; ++g) old_of[layout.new_dof(g)] = g;
    std::vector<double> mine;  // row, column, value triples
    PetscInt r0, r1;
    PetscCall(MatGetOwnershipRange(K, &r0, &r1));
    for (PetscInt r = r0; r < r1; ++r) {
        PetscInt n;
        const PetscInt* cols;
        const PetscScalar* vals;
        PetscCall(MatGetRow(K, r, &n, &cols, &vals));
        for (PetscInt k = 0; k < n; ++k) {
            // Indices become 1-based doubles, which hold any int32_t exactly, so a single
            // MPI_DOUBLE message carries the triples. Entries stored as zero are sent too.
            mine.push_back(old_of[r] + 1.0);
            mine.push_back(old_of[cols[k]] + 1.0);
            mine.push_back(vals[k]);
        }
        PetscCall(MatRestoreRow(K, r, &n, &cols, &vals));
    }
    int count = static_cast<int>(mine.size());
    std::vector<int> counts(rank == 0 ? size : 0), offsets(rank == 0 ? size : 0);
    PetscCallMPI(MPI_Gather(&count, 1, MPI_INT, counts.data(), 1, MPI_INT, 0, comm));
    std::vector<double> all;
    if (rank == 0) {
        int total = 0;
        for (int r = 0; r < size; ++r) {
            // Counts and offsets are in doubles, not triples: counts 6 and 9 give offsets 0 and 6,
            // a total of 15 and thus 5 matrix rows.
            offsets[r] = total;
            total += counts[r];
        }
        all.resize(total);
    }
    PetscCallMPI(MPI_Gatherv(mine.data(), count, MPI_DOUBLE, all.data(), counts.data(), offsets.data(), MPI_DOUBLE,
                             0, comm));
    out->name = name;
    out->cols = 3;
    out->rows = static_cast<int64_t>(all.size() / 3);
    out->values.resize(all.size());
    // Triples become three columns: with 2 entries, the row number of the second moves from all[3]
    // to values[1]. Entries stay in rank and new-row order, not sorted by old number.
    for (int64_t k = 0; k < out->rows; ++k)
        for (int c = 0; c < 3; ++c) out->values[c * out->rows + k] = all[3 * k + c];
    PetscFunctionReturn(0);
}
