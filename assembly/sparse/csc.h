// The system in compressed sparse columns, and the procedures that build
// it; the constraint steps reach it through csc_storage.h, with the
// arithmetic of the band.
//
// A matrix of n columns: column c holds the rows row_index[col_start[c] ..
// col_start[c+1]-1] (0-based, increasing) with their values at the same
// positions; col_start has n+1 entries. The pattern is symmetric and every
// diagonal is stored. Each symmetric pair (r, s), r < s, is stored twice: as
// row s of column r (the lower triangle, where the assembly adds, one column
// per band row) and as row r of column s (the mirror, filled from the lower
// triangle after the assembly).
//
// The pattern holds every pair of representatives that an element with a
// routine couples (its type's nodes and DOFs per node), and, for a skew node
// of a plane model, the couplings of either of its first two DOFs for both.
// Entries that a constraint step clears are marked by their DOF (cleared) and
// dropped at the end, with every entry whose value is zero, so that the
// result stores what the band's full matrix stores.
#pragma once

#include <cstdint>

#include "assembly/skipped_elements.h"
#include "model/fem_model.h"

struct csc_matrix {
    int32_t n;
    int64_t* col_start;  // n+1
    int64_t* row_index;  // col_start[n]
    double* values;      // col_start[n]
};

// Position of row r in column c, or -1 when the pattern lacks it.
inline int64_t csc_find(const int64_t* col_start, const int64_t* row_index, int32_t c, int32_t r)
{
    int64_t lo = col_start[c];
    int64_t hi = col_start[c + 1];
    while (lo < hi) {
        const int64_t mid = lo + (hi - lo) / 2;
        if (row_index[mid] < r) lo = mid + 1;
        else hi = mid;
    }
    return lo < col_start[c + 1] && row_index[lo] == r ? lo : -1;
}

// The other of the first two DOFs of a skew node (u <-> v), or -1 when g is
// not one of them. Skew nodes count only in plane models (n_coord 2).
inline int32_t skew_partner(int32_t g, int32_t n_dof, int32_t n_coord, const int32_t* skew_flag)
{
    if (n_coord != 2 || n_dof < 2) return -1;
    const int32_t a = g % n_dof;
    if (a > 1 || skew_flag[g / n_dof] != 1) return -1;
    return a == 0 ? g + 1 : g - 1;
}

// The elements at each representative DOF: the elements of DOF g (those with
// a routine whose type's DOFs include one represented by g), in increasing
// order, are element[start[g] .. start[g+1]-1] (0-based).
struct dof_elements {
    int64_t* start;    // n_eq+1
    int32_t* element;  // start[n_eq]
};

// Builds the lists from km, et and the tie targets; derived_code is the type
// of elements whose code is 0. Returns 1, or 0 with nothing held when memory
// is short or the call was interrupted (call_interrupted).
int32_t dof_elements_build(dof_elements* lists, const int32_t* km, const int32_t* et, const int32_t* link_table,
                           int32_t n_elem, int32_t n_enode, int32_t n_dof, int32_t n_eq, int32_t derived_code);
void dof_elements_free(dof_elements* lists);

// The pattern's column counts: col_start (n_eq+1 entries) gets the prefix
// sums, col_start[n_eq] the number of stored entries. Returns 1, or 0 when
// its scratch could not be had. After an interrupt (call_interrupted) the
// counts are left unfinished, for the caller to discard; so are the rows of
// csc_fill_rows.
int32_t csc_column_counts(const dof_elements& lists, const int32_t* km, const int32_t* et,
                          const int32_t* link_table, int32_t n_enode, int32_t n_dof, int32_t n_coord,
                          const int32_t* skew_flag, int32_t n_eq, int32_t derived_code, int64_t* col_start);

// The pattern's rows into row_index (col_start[n_eq] entries, from
// csc_column_counts), increasing in each column. Returns 1, or 0 when its
// scratch could not be had.
int32_t csc_fill_rows(const dof_elements& lists, const int32_t* km, const int32_t* et, const int32_t* link_table,
                      int32_t n_enode, int32_t n_dof, int32_t n_coord, const int32_t* skew_flag, int32_t n_eq,
                      int32_t derived_code, const int64_t* col_start, int64_t* row_index);

// Adds every element of the model m into the lower triangle of K
// (zero-filled values) and its element vector into load_vector, onto
// representatives, in element order: each entry receives the same terms in
// the same order as the band entry of assemble_system, on one thread or
// several (key_span: the widest reach of an element over the DOFs, the band
// width, which decides the threads as for the band). Elements that add
// nothing are counted into skipped when it is not null. Returns 1, or 0
// when the element buffers could not be had (then nothing was changed).
// With mass not null, the elements' mass matrices of those options instead
// (as assemble_mass adds them to the band, load_vector then only receives
// zeros), and the elements that are massless by their type or density are
// not counted. key_of, when not null, gives the threads other keys
// (first_use_keys, node_pattern.h; key_span then their reach): the same
// sums, parts that suit a numbering which scatters the nodes of an element.
struct mass_options;
int32_t assemble_csc(const fem_model& fm, const csc_matrix& K, double* load_vector, int32_t key_span,
                     skipped_elements* skipped, const mass_options* mass = nullptr, const int32_t* key_of = nullptr);

// Copies every lower-triangle entry (s, r), s > r, to its mirror (r, s).
// Returns 1, or 0 when its scratch could not be had.
int32_t csc_mirror_lower(const csc_matrix& K);

// Drops from the pattern, in place, the off-diagonal entries of cleared
// DOFs and every entry whose value is zero (of either sign), as the band's
// full matrix stores none: col_start, row_index and values are rewritten.
void csc_compact(const csc_matrix& K, const unsigned char* cleared);
