// The pattern of the compressed columns formed per node pair, for models
// whose elements couple every DOF of their nodes and that tie no DOF: the
// rows of a column are then the DOFs of the nodes that share an element
// with the column's node, the same for each of its DOFs, so the walk over
// the elements is done once per node instead of once per DOF. The result is
// the pattern that csc_column_counts and csc_fill_rows form (csc.h).
#pragma once

#include <cstdint>

// The elements at each node: the elements with a routine that name node i
// (0-based) among their type's nodes are element[start[i] .. start[i+1]-1],
// in no particular order, an element naming a node twice listed twice.
struct node_elements {
    int64_t* start;    // n_node+1
    int32_t* element;  // start[n_node]
};

// Whether the pattern may be formed per node pair: no DOF of the n_eq is
// tied (link_table), and every element of n_elem with a routine (et's code,
// derived_code for 0) has n_dof DOFs per node.
bool pattern_per_node(const int32_t* et, const int32_t* link_table, int32_t n_elem, int32_t n_dof, int32_t n_eq,
                      int32_t derived_code);

// Builds the lists from km (n_elem x n_enode, 1-based, row-major) on
// threads. Returns 1, or 0 with nothing held when memory is short or the
// call was interrupted (call_interrupted).
int32_t node_elements_build(node_elements* lists, const int32_t* km, const int32_t* et, int32_t n_elem,
                            int32_t n_enode, int32_t n_node, int32_t derived_code);
void node_elements_free(node_elements* lists);

// The column counts into col_start (n_node*n_dof+1 entries, prefix sums) and
// the widest reach of a node over the DOFs into key_span (the band width,
// for the threads of the value pass). Returns 1, or 0 when its scratch
// could not be had; after an interrupt the counts are left unfinished.
int32_t csc_node_column_counts(const node_elements& lists, const int32_t* km, const int32_t* et, int32_t n_enode,
                               int32_t n_dof, int32_t n_coord, const int32_t* skew_flag, int32_t n_node,
                               int32_t derived_code, int64_t* col_start, int32_t* key_span);

// The rows into row_index (col_start[n_node*n_dof] entries), increasing in
// each column. Returns 1, or 0 when its scratch could not be had.
int32_t csc_node_fill_rows(const node_elements& lists, const int32_t* km, const int32_t* et, int32_t n_enode,
                           int32_t n_dof, int32_t n_coord, const int32_t* skew_flag, int32_t n_node,
                           int32_t derived_code, const int64_t* col_start, int64_t* row_index);

// Keys for the parts of the value pass (element_pass.h) where the nodes are
// numbered without regard to the elements (as meshes often arrive): the
// nodes renumbered in the order in which the elements first name them, the
// nodes of no element after the others in their order, and key_of[g] (n_eq
// = n_node*n_dof entries) the DOF g's place in that numbering, node by
// node. Elements numbered by where they lie then reach over few keys
// however the nodes are numbered. Returns the widest reach of an element
// over the keys (as the band width is over the DOFs); the pattern and the
// sums do not depend on the keys.
int32_t first_use_keys(const int32_t* km, const int32_t* et, int32_t n_elem, int32_t n_enode, int32_t n_node,
                       int32_t n_dof, int32_t derived_code, int32_t* key_of);
