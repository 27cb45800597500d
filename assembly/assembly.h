// System assembly on the band storage of band_index.h, and the steps of
// the constraints that need no matrix. The model comes as a fem_model
// (model/fem_model.h): the store of the call, or one a test builds over
// its own arrays; other arrays are in the store layouts, their sizes
// passed next to them. The constraint steps on a matrix are written once
// over any storage (constraint_storage.h, impose_constraints.h,
// constrain_mass.h).
#pragma once

#include <cstdint>

#include "assembly/band_storage.h"
#include "assembly/skipped_elements.h"
#include "model/fem_model.h"

// Turns the li labels in link_table (DOF-major, entry a*n_node + k for DOF a of
// node index k) in place into tie targets (node-major): entry g is 0, or the
// highest DOF of g's label group, which is greater than g. Returns 1, or 0
// when its scratch array could not be had (link_table then unchanged).
int32_t link_dofs(int32_t* link_table, int32_t n_node, int32_t n_dof);

// Band width from the element incidences and the tie targets; stores
// n_node*n_dof into *n_eq. An element counts et field 1 nodes when its code is
// nonzero, otherwise n_enode.
int32_t compute_band_width(const int32_t* km, const int32_t* et, const int32_t* link_table, int32_t n_elem,
                           int32_t n_enode, int32_t n_dof, int32_t n_node, int32_t* n_eq);

// The largest difference of owner nodes (the node owning a DOF's
// representative) over all pairs of DOFs that the assembly forms for elements
// with a routine, their DOF and node counts taken from their types; elements
// with code 0 have derived_code. Zero when there are none.
int32_t assembled_pair_span(const int32_t* km, const int32_t* et, const int32_t* link_table, int32_t n_elem,
                            int32_t n_enode, int32_t n_dof, int32_t derived_code);

// The band width of the assembly: compute_band_width's, widened just enough
// to cover every pair of DOFs that the assembly forms (elements whose type
// has more nodes than et gives, two DOFs of one node tied to distant DOFs).
// Stores n_node*n_dof into *n_eq.
int32_t assembled_band_width(const int32_t* km, const int32_t* et, const int32_t* link_table, int32_t n_elem,
                             int32_t n_coord, int32_t n_dof, int32_t n_enode, int32_t n_epar, int32_t n_node,
                             int32_t* n_eq);

// Sets count doubles to 0.0 (nothing when count <= 0).
void zero_doubles(double* array, int32_t count);

// Adds every element's stiffness (upper triangle) into the band K and its
// element vector into load_vector, onto representatives; reads n_elem,
// n_coord, n_dof, n_enode, n_epar, xy, km, et, ep and link_table of m
// (K.n_eq = n_node*n_dof). load_vector holds the nodal loads on entry. The
// elements that add nothing are counted into skipped when it is not null
// (it arrives zero-filled). Returns 1, or 0 when the element buffers could
// not be had; then neither array was changed.
// The elements run on the threads element_pass_threads gives (the pass of
// element_pass.h): the same sums in the same order, so the same bits, for
// every thread count; the elements that add nothing are still reported in
// element order, the trace points of the node pairs come only from the
// assembly on one thread.
int32_t assemble_system(const fem_model& m, const band_storage& K, double* load_vector,
                        skipped_elements* skipped = nullptr);

// assemble_system for a band that is already all zero (fresh memory from
// mxCalloc): the same result without the clearing pass over the band.
int32_t assemble_system_zeroed(const fem_model& m, const band_storage& K, double* load_vector,
                               skipped_elements* skipped = nullptr);

// Adds every element's mass matrix (elements whose type has a mass routine,
// with the density and form of options, none when it is null; the others
// add nothing) into the band M, fresh zero-filled memory, onto
// representatives, by the one element loop of assemble_system (the same
// blocks, threads and sums, no loads). Degenerate elements and elements
// without any routine are counted into skipped when it is not null (it
// arrives zero-filled); types without a mass routine and elements of
// density 0 are not. Returns 1, or 0 when the element buffers could not be
// had; then M was not changed.
struct mass_options;
int32_t assemble_mass(const fem_model& m, const band_storage& M, skipped_elements* skipped = nullptr,
                      const mass_options* options = nullptr);

// The steps of the constraints on the vectors, before the matrix is
// touched: loads and springs of tied DOFs onto their representatives
// (fold_onto_representatives), supports over prescribed values
// (clear_supported_prescriptions, when fixed is not null: scratch of
// n_node*n_dof zero bytes, null when no node has a support), no spring on
// a prescribed DOF (clear_prescribed_springs). Changes load_vector, m.sc
// and m.pu.
void settle_constraint_values(fem_model& m, double* load_vector, unsigned char* fixed);

// Moves what a tied DOF holds (a nodal load, a spring) onto its
// representative, as the assembly does with element contributions: for every
// tied g with values[g] nonzero, values[rep] += values[g], values[g] = 0.
// Without this, a load or spring on a tied DOF would be lost when the tied
// DOF is decoupled.
void fold_onto_representatives(double* values, const int32_t* link_table, int32_t count);

// A support fixes its DOF for the whole structure, also where a prescribed
// displacement is given on the same DOF (or on one tied to it): such a
// prescribed value is cleared, so that it moves nothing onto the neighbouring
// right-hand sides. fixed is scratch of n_node*n_dof zero bytes.
void clear_supported_prescriptions(double* pu, const int32_t* support_code, const int32_t* link_table,
                                   int32_t n_node, int32_t n_dof, unsigned char* fixed);

// A spring on a DOF with a prescribed displacement only carries a reaction:
// added to the eliminated DOF's diagonal it would pull the solution off the
// prescribed value (p*M/(M + k) instead of p). Clears sc on the
// representative of every DOF with a prescribed value (pu below or above 0).
void clear_prescribed_springs(double* sc, const double* pu, const int32_t* link_table, int32_t count);
