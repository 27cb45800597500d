// The one registry of element types: everything an entry point, the checks
// or a test needs to know about a type. The dispatch, the fit check of a
// code against the model, the derivation of a type from the model
// dimensions, the band width and the tests all read this table; adding a
// type is one source file, one row and one table of test cases.
#pragma once

#include <cstdint>

#include "elements/element.h"

// Consistent mass matrix of element e into mass (m*m doubles, row-major,
// both triangles, element DOF order); same arguments and result as the
// element routines (elements/mass_matrices.h).
using mass_routine = int32_t (*)(int32_t e, const double* xy, const int32_t* km, const double* ep,
                                 int32_t n_enode, int32_t n_coord, int32_t n_epar, double* mass,
                                 char* elem_msg);

// Results of element e after the solve from its displacements and nodal
// forces into elem_result (the contract of elements/element_result.h).
using result_routine = int32_t (*)(int32_t e, const double* xy, const int32_t* km, const double* ep,
                                   int32_t n_enode, int32_t n_coord, int32_t n_epar, const double* elem_u,
                                   const double* elem_force, double* elem_result);

struct element_kind {
    int32_t code;
    element_routine routine;
    int32_t ndof;          // DOFs per node (elem_ndof)
    int32_t nnode;         // nodes (elem_nnode)
    int32_t ncoord;        // coordinates per node it reads
    int32_t nepar;         // parameters it reads
    bool both_triangles;   // writes the entries below the diagonal too
    mass_routine mass;     // its consistent mass matrix, or null
    result_routine result; // its results after the solve, or null
    const char* name;      // what the type is, in a word or three
    // Further parameter counts the type is derived from and reads, as a set
    // of bits (bit p: n_epar = p), beyond nepar; 0 for none.
    uint32_t more_epar = 0;
};

// The rows of the table, in increasing code order, and their count.
const element_kind* element_kinds();
int32_t element_kind_count();

// The listed type, or null for a code without a routine.
const element_kind* element_kind_of(int32_t code);

// How many parameters the type reads in a model of n_epar parameters: the
// largest of nepar and its further counts that is at most n_epar (nepar
// when none is).
int32_t element_params_read(const element_kind& kind, int32_t n_epar);

// The code whose needs are exactly these model dimensions (nepar or one of
// its further counts), or 0.
int32_t element_type_of(int32_t n_coord, int32_t n_dof, int32_t n_enode, int32_t n_epar);

// The dispatch: picks the routine for element e (1-based) by field 0 of its
// type row in et, deriving it from the model dimensions when that is 0 after
// offering the element to user_element. Returns the routine's result, 1 when
// user_element accepted the element, or 0.
int32_t element_matrices(int32_t e, const double* xy, const int32_t* km, const int32_t* et,
                         const double* ep, int32_t n_enode, int32_t n_coord, int32_t* elem_ndof,
                         int32_t* elem_nnode, int32_t n_epar, double* elem_ke, double* elem_fe,
                         char* elem_msg);

// The mass dispatch: the consistent mass matrix of element e (1-based) into
// mass (row-major, both triangles, row length m = elem_ndof*elem_nnode),
// by the mass routine of its type (field 0 of its type row in et, or the
// type the model dimensions give when that is 0). Elements of a type without
// a mass routine, or without a routine at all, return 0 and write nothing.
// Sets *elem_ndof and *elem_nnode to the type's counts when it has a mass
// routine. Returns the mass routine's result, or 0.
int32_t element_mass(int32_t e, const double* xy, const int32_t* km, const int32_t* et, const double* ep,
                     int32_t n_enode, int32_t n_coord, int32_t n_dof, int32_t n_epar, int32_t* elem_ndof,
                     int32_t* elem_nnode, double* mass, char* elem_msg);
