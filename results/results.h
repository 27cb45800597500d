// Results after the solve: the displacements in global axes, every
// element's nodal forces and results, the reactions and spring forces, and
// values averaged at the nodes. All arrays are node-major (DOF a of node
// index i at i*n_dof + a) or element-major, in the store's layouts; sizes
// are passed next to them.
#pragma once

#include <cstdint>

#include "model/element_inputs.h"

// The displacements in global axes from the solution u of the band system
// (n_node*n_dof, node-major), into u_global: a tied DOF takes the value of
// its representative (its own equation was decoupled), and at a node
// flagged skew in a plane model (n_coord 2, n_dof >= 2) the first two
// values, along and across the skew angle (degrees in skew_data, pi as the
// decimal 3.141592654, as the skew supports take it), are turned into x
// and y.
void global_displacements(const double* u, int32_t n_node, int32_t n_coord, int32_t n_dof,
                          const int32_t* link_table, const int32_t* skew_flag, const double* skew_data,
                          double* u_global);

// For the count elements from first (0-based) of the model's elements in:
// their matrices by the dispatch (element_matrices), their nodal forces K*u - f added into
// nodal_force (n_node*n_dof, at each DOF itself, not its representative,
// element by element in increasing order), and their results by the result
// routine of their type into rows (count rows of elem_result_size,
// NaN-filled here; a row stays NaN for an element without routine, one that
// adds nothing, and one whose type has no result routine); entry
// result_nodes of a row is the element's node count when it has nodal
// results, else 0. The elements are computed in parts parts side by side
// (run_parts), each with its own scratch (n*n + n doubles, n =
// n_dof*n_enode, for the element matrix and vector); forces (count*n
// doubles) and shape (2*count) hold each element's forces until they are
// added, in element order, so the sums do not depend on parts.
void element_results(const double* u_global, int32_t first, int32_t count, const element_inputs& in,
                     int32_t parts, double* scratch, double* forces, int32_t* shape, double* nodal_force,
                     double* rows);

// Reactions and spring forces, node-major, in global axes. A spring pulls
// its node back: spring_force = -sc*u, where sc counts only where the
// constraint steps keep it (not on a DOF whose group has a prescribed
// value, whose spring only adds to the reaction). At every DOF the nodal
// forces balance: nodal_force = bk + reaction + spring_force. A reaction is
// reported for each group of tied DOFs (a DOF alone is a group of one) that
// carries a support, a prescribed value or a skew support, as the sum over
// the group, at the group's lowest DOF that carries one of them; all other
// reactions are 0. pu and sc are the inputs as given; fixed is scratch of
// n_node*n_dof bytes, pu_kept and sc_kept of n_node*n_dof doubles.
void support_reactions(const double* nodal_force, const double* u_global, int32_t n_node, int32_t n_coord,
                       int32_t n_dof, const int32_t* support_code, const int32_t* link_table,
                       const int32_t* skew_flag, const double* bk, const double* pu, const double* sc,
                       unsigned char* fixed, double* pu_kept, double* sc_kept, double* reaction,
                       double* spring_force);

// Adds the values that the count elements from first (0-based) give at
// their nodes into sum (n_node*width, node-major) and counts them in uses
// (n_node): rows as element_results writes them, the section at offset
// section (width values per local node) for the first nn local nodes of
// each element with nodal results (its own node count if fewer).
void nodal_sum(const double* rows, int32_t first, int32_t count, int32_t n_enode, const int32_t* km,
               int32_t section, int32_t width, int32_t nn, int32_t* uses, double* sum);

// sum divided by uses at every node, in place (NaN where uses is 0).
void nodal_mean(const int32_t* uses, int32_t n_node, int32_t width, double* sum);
