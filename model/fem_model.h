// The model of one call: six dimensions, two derived sizes and eleven
// arrays. The one store (model, below) is filled only by the entry point and
// its input conversions. The assembly and the constraint steps take a
// fem_model as their view of the model: the store, or one a test builds
// over its own arrays (a non-const one for the steps that change pu and
// sc); the element results take the element_inputs of it
// (element_inputs.h); every other procedure receives the arrays and sizes
// it needs as arguments.
//
// Numbering: nodes are 1-based in km and 0-based as array indices; global DOF
// d of node index i is i*n_dof + d (node-major); equation numbers are global
// DOF numbers.
#pragma once

#include <cstdint>

struct fem_model {
    int32_t n_coord;  // coordinates per node
    int32_t n_dof;    // degrees of freedom per node
    int32_t n_enode;  // nodes per element (row stride of km)
    int32_t n_epar;   // parameters per element, may be 0
    int32_t n_elem;   // number of elements
    int32_t n_node;   // number of nodes
    int32_t n_eq;        // n_node*n_dof, set by the band-width computation
    int32_t band_width;  // band positions per equation, diagonal included

    double* xy;             // n_node*n_coord, node-major
    int32_t* km;            // n_elem*n_enode, element-major, 1-based node numbers
    int32_t* et;            // n_elem*5, element-major type rows
    double* ep;             // n_elem*n_epar, element-major
    double* bk;             // n_node*n_dof, node-major nodal loads
    int32_t* support_code;  // n_node, decimal digits = fixed DOFs (1-based)
    double* sc;             // n_node*n_dof, node-major spring stiffnesses
    int32_t* skew_flag;     // n_node, 1 marks a skew node
    double* skew_data;      // 3*n_node, skew_data[i] = skew angle of node i (degrees)
    int32_t* link_table;    // n_node*n_dof: li labels DOF-major, then tie targets node-major
    double* pu;             // n_node*n_dof, node-major prescribed displacements
};

// The one store of the module; between calls every array pointer is null.
extern fem_model model;

// Obtains all eleven arrays zero-filled, sized from the current dimensions.
// Returns 1 when all were had, 0 at the first failure (the arrays obtained so
// far stay in the store for model_free).
int32_t model_alloc();

// Releases every array that is not null and sets all pointers to null; safe on
// a full, partly allocated or already released store. Dimensions stay.
void model_free();
