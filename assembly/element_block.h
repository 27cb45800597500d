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

// What the mass of the elements reads besides the model (mekolit_mass's
// options): the density, one value for every element (count 1) or one per
// element (count n_elem), none at all (count 0, density 0 everywhere); and
// whether the lumped form is asked for. With displacement not null the
// pass adds the elements' geometric stiffness in that state instead
// (element_geometric: n_node*n_dof values, node-major, global axes) and
// reads neither density nor form.
struct mass_options {
    const double* density;
    int32_t density_count;
    int32_t lumped;
    const double* displacement = nullptr;
};

// The density of element e (0-based).
inline double element_density(const mass_options* options, int32_t e)
{
    if (options == nullptr || options->density_count == 0) return 0.0;
    return options->density[options->density_count == 1 ? 0 : e];
}

// Buffers for up to capacity elements of n = n_dof*n_enode DOFs each:
// ke holds capacity*n*n doubles, fe capacity*n (in the same memory as ke),
// slot capacity entries.
struct element_block {
    int32_t capacity;
    int32_t n;
    double* ke;
    double* fe;
    element_slot* slot;
    const mass_options* mass = nullptr;  // what compute_mass_block reads
};

// Obtains the buffers for elements of n DOFs (n*n must fit the signed 32-bit
// range), as many as fit a few hundred kilobytes but at least one. Returns 1,
// or 0 with nothing held when memory is short.
int32_t element_block_alloc(element_block* block, int32_t n);
void element_block_free(element_block* block);

// What computes a block's elements: compute_element_block (stiffness and
// element vector) or compute_mass_block (consistent mass).
using block_routine = void (*)(element_block* block, int32_t first, int32_t count, const double* xy,
                               const int32_t* km, const int32_t* et, const double* ep, int32_t n_coord,
                               int32_t n_dof, int32_t n_enode, int32_t n_epar);

// Computes elements first .. first+count-1 (0-based, count <= capacity) into
// the block through the dispatch: slot k belongs to element first+k, its
// buffers zero-filled first, its counts starting from n_dof and n_enode.
void compute_element_block(element_block* block, int32_t first, int32_t count, const double* xy,
                           const int32_t* km, const int32_t* et, const double* ep, int32_t n_coord, int32_t n_dof,
                           int32_t n_enode, int32_t n_epar);

// compute_element_block for the elements' mass matrices through the mass
// dispatch (element_mass) with the density and form of block->mass (none
// when it is null): the matrices go into ke, fe stays zero; an element whose
// type has no mass routine has result 0 and an empty msg. With
// block->mass->displacement the geometric stiffness (element_geometric).
void compute_mass_block(element_block* block, int32_t first, int32_t count, const double* xy, const int32_t* km,
                        const int32_t* et, const double* ep, int32_t n_coord, int32_t n_dof, int32_t n_enode,
                        int32_t n_epar);

// Whether an element whose mass routine returned 0 (slot) is left out of
// the skipped elements: its type has a routine but no mass routine, or it
// has no mass at all (density 0 for a type whose mass comes from the
// density, which reports nothing). Degenerate elements and elements without
// any routine are reported. In the geometric stiffness (options with a
// displacement) only the types without mass (scalar fields) are left out;
// a type with mass but without a geometric routine is reported.
bool massless_silently(const element_slot& slot, int32_t e, int32_t derived, const int32_t* et,
                       const mass_options* options);
