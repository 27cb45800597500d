// The one registry of element types: everything an entry point, the checks
// or a test needs to know about a type. The dispatch, the fit check of a
// code against the model, the derivation of a type from the model
// dimensions, the band width, the reports of skipped elements, the result
// layout, the toolbox (through mekolit_types: its writers, loads and plots)
// and the tests all read this table; adding a type is one source file, one
// row and one table of test cases.
#pragma once

#include <cstdint>

#include "elements/element.h"
#include "elements/element_cells.h"
#include "elements/element_code.h"

// The mass of an element type: ONE routine per type, named in the mass
// column of its row in the table below (element_table.cpp); a type without
// mass (a scalar field) leaves the column null. mekolit_mass, its sparse
// form and mekolit_modes reach every type through that column alone, so a
// new type gets its mass by writing one routine and filling the column.
//
// The contract of a mass routine, for element e (1-based):
//   arguments  e, xy, km, ep, n_enode, n_coord, n_epar as for the element
//              routines (element.h: the model arrays with their strides);
//              density: the element's density from the call's options
//              (mass per unit length for line elements, per unit volume for
//              continua; a plane element multiplies it by its thickness),
//              0 when the call gives none; lumped: 1 for the diagonal form;
//   mass       m x m doubles, m = ndof*nnode of the row, row-major with row
//              length m, element DOF order (DOF a of local node i is
//              i*ndof + a), BOTH triangles; the routine writes all m*m
//              entries (zeros too) of a buffer that holds at least m*m;
//   result     1 when mass holds the matrix; 0 with nothing written when the
//              element has no mass: degenerate geometry (a line element
//              writes the report of line_length_ok into elem_msg, a
//              continuum returns 0 without a report, as their stiffness
//              routines do) or, for a routine whose mass comes from the
//              density, density 0, checked first, without a report.
//              Elements that return 0 with an empty elem_msg and density 0
//              are passed over silently; every other 0 is reported as a
//              skipped element.
//   consistent (lumped 0): the integral of density * N^T * N over the
//              element with the shape functions of its stiffness, so that
//              a rigid translation t gives t^T*M*t = its total mass (and for
//              frames, with the rotary inertia of the section, a rigid
//              rotation its exact moment of inertia);
//   lumped (1): a diagonal matrix with the same total mass in every
//              translation direction and no negative entry: the row sums
//              for elements with linear shape functions, diagonal scaling
//              of the consistent matrix (mass_lumping.h) for quadratic ones,
//              whose row sums are negative at the corners;
//   no state, writes only its buffers (it runs on several threads, possibly
//              more than once per element); symmetric to the last bit.
//
// Adding the mass of a type (a solid, a new plane element, a frame variant):
//   1. write the routine in its own source, declared with
//      MEKOLIT_MASS_ROUTINE(name) (elements/mass_matrices.h, or the
//      family's header); solids take the density per unit volume as it is;
//      lump with lump_row_sums or lump_diagonal_scaling (mass_lumping.h);
//   2. name it in the mass column of the type's row (element_table.cpp);
//   3. list the source in module_sources.txt;
//   4. give the type an element in case_of of
//      tests/elements/mass_routines_test.cpp, which checks every row with a
//      mass routine (total mass in both forms, symmetry, the lumped
//      diagonal, density 0) and fails for a row it has no element for.
// Nothing else changes: the band and sparse assembly, the point masses, the
// constraint steps, the options and mekolit_modes reach the routine through
// the column.
using mass_routine = int32_t (*)(int32_t e, const double* xy, const int32_t* km, const double* ep,
                                 int32_t n_enode, int32_t n_coord, int32_t n_epar, double density,
                                 int32_t lumped, double* mass, char* elem_msg);

// Results of element e after the solve from its displacements and nodal
// forces into elem_result (the contract of elements/element_result.h).
using result_routine = int32_t (*)(int32_t e, const double* xy, const int32_t* km, const double* ep,
                                   int32_t n_enode, int32_t n_coord, int32_t n_epar, const double* elem_u,
                                   const double* elem_force, double* elem_result);

// The toolbox's routine of the consistent loads of self weight
// (mekolit_body_load): one per family of types.
enum body_load : int32_t {
    load_none = 0,   // nothing to weigh (scalar fields)
    load_bar,        // half of rho*g*L to each end
    load_beam,       // line beams: the fixed-end forces of rho*g
    load_frame2d,    // plane frames, pinned where released
    load_frame3d,    // space frames, in the member's (rolled) axes
    load_plane,      // plane elastic continua: integral of N*rho*g*t (or over the ring)
    load_continuum,  // solids: integral of N*rho*g
    load_surface,    // plates and shells: integral of N*rho*g*t over the area
};

// The geometric stiffness of a type from its displacements and results in
// a known state (the contract in elements/geometric_matrices.h), or null.
using geometric_routine = int32_t (*)(int32_t e, const double* xy, const int32_t* km, const double* ep,
                                      int32_t n_enode, int32_t n_coord, int32_t n_epar, const double* elem_u,
                                      const double* elem_result, double* kg, char* elem_msg);

struct element_kind {
    int32_t code;
    element_routine routine;
    int32_t ndof;          // DOFs per node (elem_ndof)
    int32_t nnode;         // nodes (elem_nnode)
    int32_t ncoord;        // coordinates per node it reads
    int32_t nepar;         // parameters it reads: exactly these, whatever
                           // n_epar is; columns beyond are padding, never read
    bool both_triangles;   // writes the entries below the diagonal too
    mass_routine mass;     // its mass matrix (contract above), or null
    result_routine result; // its results after the solve, or null
    const char* name;      // what the type is, in a word or three
    // What the toolbox reads of the type (mekolit_types), and the reports:
    element_cell cell = cell_none;  // its cell for the writers (element_cells.h);
                                    // its dim tells a solid's volume from an area
    body_load load = load_none;     // its routine of self weight
    int32_t member_load = 0;  // column of ep (1-based) where its member load starts (px1), 0 for none
    int32_t release = 0;      // column of ep (1-based) of node 1's end release, 0 for none
    int32_t roll = 0;         // column of ep (1-based) of the section's roll angle beta, 0 for none
    int32_t state = 0;        // column of ep (1-based) of the plane state, 0 for none
    int32_t section = -1;     // its section of elem_result (element_result.h: result_end_forces,
                              // result_stress, result_flux, result_solid_stress,
                              // result_solid_flux), -1 for none

    geometric_routine geometric = nullptr;  // its initial-stress matrix, or null
};

// The rows of the table, in increasing code order, and their count.
const element_kind* element_kinds();
int32_t element_kind_count();

// The listed type, or null for a code without a routine.
const element_kind* element_kind_of(int32_t code);

// The code whose needs are exactly these model dimensions, or 0.
int32_t element_type_of(int32_t n_coord, int32_t n_dof, int32_t n_enode, int32_t n_epar);

// The dispatch: picks the routine for element e (1-based) by field 0 of its
// type row in et, deriving it from the model dimensions when that is 0 after
// offering the element to user_element. Returns the routine's result, 1 when
// user_element accepted the element, or 0.
int32_t element_matrices(int32_t e, const double* xy, const int32_t* km, const int32_t* et,
                         const double* ep, int32_t n_enode, int32_t n_coord, int32_t* elem_ndof,
                         int32_t* elem_nnode, int32_t n_epar, double* elem_ke, double* elem_fe,
                         char* elem_msg);

// The mass dispatch: the mass matrix of element e (1-based) into mass
// (row-major, both triangles, row length m = elem_ndof*elem_nnode), by the
// mass routine of its type (field 0 of its type row in et, or the type the
// model dimensions give when that is 0), with density and lumped handed on.
// Elements of a type without a mass routine, or without a routine at all,
// return 0 and write nothing. Sets *elem_ndof and *elem_nnode to the type's
// counts when it has a mass routine. Returns the mass routine's result, or 0.
int32_t element_mass(int32_t e, const double* xy, const int32_t* km, const int32_t* et, const double* ep,
                     int32_t n_enode, int32_t n_coord, int32_t n_dof, int32_t n_epar, double density,
                     int32_t lumped, int32_t* elem_ndof, int32_t* elem_nnode, double* mass, char* elem_msg);

// The geometric stiffness of element e (1-based) in the state u_global
// (n_node*n_dof displacements, node-major, global axes) into kg (row-major,
// both triangles, row length m = elem_ndof*elem_nnode): the element's
// displacements taken from u_global, its nodal forces K*u - f and results
// by the routine and the result routine of its type, then its geometric
// routine. Returns 0 with nothing written for an element without a type
// (no report), a type without a geometric routine (reported into elem_msg
// unless the type has no mass either: a scalar field), or what the
// routines report. Sets *elem_ndof and *elem_nnode to the type's counts
// when it has a geometric routine.
int32_t element_geometric(int32_t e, const double* xy, const int32_t* km, const int32_t* et, const double* ep,
                          int32_t n_enode, int32_t n_coord, int32_t n_dof, int32_t n_epar, const double* u_global,
                          int32_t* elem_ndof, int32_t* elem_nnode, double* kg, char* elem_msg);
