// System assembly and constraints on the band storage of band_index.h.
// All arrays are the model arrays in their store layouts; sizes are passed
// next to them.
#pragma once

#include <cstdint>

#include "assembly/skipped_elements.h"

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

// Adds every element's stiffness (upper triangle) into band_matrix and its
// element vector into load_vector, onto representatives. load_vector holds the
// nodal loads on entry. The elements that add nothing are counted into
// skipped when it is not null (it arrives zero-filled). Returns 1, or 0 when
// the element buffers could not be had; then neither array was changed.
// The elements run on the threads element_pass_threads gives (the pass of
// element_pass.h): the same sums in the same order, so the same bits, for
// every thread count; the elements that add nothing are still reported in
// element order, the trace points of the node pairs come only from the
// assembly on one thread.
int32_t assemble_system(double* band_matrix, double* load_vector, int32_t n_eq, int32_t band_width,
                        int32_t n_elem, int32_t n_node, int32_t n_coord, int32_t n_dof, int32_t n_enode,
                        int32_t n_epar, const double* xy, const int32_t* km, const int32_t* et,
                        const double* ep, const int32_t* link_table, skipped_elements* skipped = nullptr);

// assemble_system for a band_matrix that is already all zero (fresh memory
// from mxCalloc): the same result without the clearing pass over the band.
int32_t assemble_system_zeroed(double* band_matrix, double* load_vector, int32_t n_eq, int32_t band_width,
                               int32_t n_elem, int32_t n_node, int32_t n_coord, int32_t n_dof, int32_t n_enode,
                               int32_t n_epar, const double* xy, const int32_t* km, const int32_t* et,
                               const double* ep, const int32_t* link_table, skipped_elements* skipped = nullptr);

// Adds every element's mass matrix (elements whose type has a mass routine,
// with the density and form of options, none when it is null; the others
// add nothing) into mass_band, fresh zero-filled memory of the band layout,
// onto representatives, in element order like assemble_system (on the
// threads of the element pass when the call has them, with the same sums).
// Degenerate elements and elements without any routine are counted into
// skipped when it is not null (it arrives zero-filled); types without a mass
// routine and elements of density 0 are not. Returns 1, or 0 when the
// element buffers could not be had; then mass_band was not changed.
struct mass_options;
int32_t assemble_mass(double* mass_band, int32_t n_eq, int32_t band_width, int32_t n_elem, int32_t n_coord,
                      int32_t n_dof, int32_t n_enode, int32_t n_epar, const double* xy, const int32_t* km,
                      const int32_t* et, const double* ep, const int32_t* link_table,
                      skipped_elements* skipped = nullptr, const mass_options* options = nullptr);

// Adds the point masses (n_node*n_dof, node-major, point_mass[i*n_dof + a]
// for DOF a of node i) to the diagonal of the mass band, on the
// representative of each DOF, in DOF order; zeros add nothing.
void add_point_masses(double* mass_band, int32_t n_eq, int32_t band_width, const double* point_mass,
                      const int32_t* link_table);

// Takes the DOFs with known motion out of an assembled mass band: skew nodes
// (n_coord 2, scratch not null) turned as apply_skew_supports turns the
// stiffness, then zero rows, columns and diagonals for the across DOF of each
// skew node, the representatives of DOFs with a nonzero pu or a support, and
// every tied DOF. scratch: n_node*n_dof doubles the skew turn may change
// (null when no node is skew).
void constrain_mass(double* mass_band, int32_t band_width, int32_t n_node, int32_t n_coord, int32_t n_dof,
                    const int32_t* support_code, const int32_t* link_table, const int32_t* skew_flag,
                    const double* skew_data, const double* pu, double* scratch);

// Every constraint step on the assembled system, in order: loads and springs
// of tied DOFs onto representatives, supports over prescribed values,
// prescribed DOFs without springs, skew supports (n_coord 2), prescribed
// values, supports and ties, springs. pu and sc are changed on the way.
// fixed is scratch of n_eq zero bytes, or null when no node has a support.
void impose_constraints(double* band_matrix, double* load_vector, int32_t n_eq, int32_t band_width,
                        int32_t n_node, int32_t n_coord, int32_t n_dof, const int32_t* support_code,
                        const int32_t* link_table, const int32_t* skew_flag, const double* skew_data, double* pu,
                        double* sc, unsigned char* fixed);

// Sum of |diagonal| over the first count equations of the band (n_eq rows),
// in increasing order, divided by count.
double mean_abs_diagonal(const double* band_matrix, int32_t n_eq, int32_t band_width, int32_t count);

// Eliminates global DOF k with the known value: moves value times its column to
// the right-hand side, clears its row and column, sets its diagonal to
// diagonal and its right-hand side to value*diagonal. count is the number of
// equations (n_eq, the band's rows).
void eliminate_dof(double* band_matrix, double* load_vector, int32_t band_width, int32_t k, double value,
                   int32_t count, double diagonal);

// Imposes nonzero prescribed displacements, then supports (highest digit
// first), per node; then decouples every tied DOF.
void apply_supports(double* band_matrix, double* load_vector, int32_t band_width, const int32_t* support_code,
                    int32_t n_node, int32_t n_dof, const int32_t* link_table, const double* pu);

// Turns the first two DOFs of every node flagged 1 into the displacement along
// its skew angle (free) and across it (suppressed). Needs n_dof >= 2.
void apply_skew_supports(double* band_matrix, double* load_vector, int32_t band_width, int32_t n_node,
                         int32_t n_dof, const int32_t* skew_flag, const double* skew_data);

// Adds sc[g] to the diagonal of every equation g.
void add_springs(double* band_matrix, int32_t band_width, const double* sc, int32_t n_node, int32_t n_dof);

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
