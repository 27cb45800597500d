// Element matrices computed a block at a time, apart from their scatter:
// compute_element_block fills the block's buffers (each element writes only
// its own slot), and the assembly then scatters the block in element order.
#pragma once

#include <cstdint>

#include "elements/element.h"

// What the routine of one element reported besides its buffers.
struct element_slot {
    int32_t element; // 0-based number of the element in the slot
    int32_t result;  // 1 done, 0 no element
    int32_t ndof;    // elem_ndof
    int32_t nnode;   // elem_nnode
    char msg[elem_msg_size];
};

// Buffers for up to capacity elements of n = n_dof*n_enode DOFs each:
// ke holds capacity*n*n doubles, fe capacity*n (in the same memory as ke),
// slot capacity entries.
struct element_block {
    int32_t capacity;
    int32_t n;
    double* ke;
    double* fe;
    element_slot* slot;
};

// Obtains the buffers for elements of n DOFs (n*n must fit the signed 32-bit
// range), as many as fit a few hundred kilobytes but at least one. Returns 1,
// or 0 with nothing held when memory is short.
int32_t element_block_alloc(element_block* block, int32_t n);
void element_block_free(element_block* block);

// Computes elements first .. first+count-1 (0-based, count <= capacity) into
// the block through the dispatch: slot k belongs to element first+k, its
// buffers zero-filled first, its counts starting from n_dof and n_enode.
void compute_element_block(element_block* block, int32_t first, int32_t count, const double* xy,
                           const int32_t* km, const int32_t* et, const double* ep, int32_t n_coord, int32_t n_dof,
                           int32_t n_enode, int32_t n_epar);
