// The cell shapes of the element types, for what lies outside the module
// (the toolbox's writers, loads and plots, through mekolit_types): the
// shape of each cell, its node order in the formats of the writers, and
// the integration rule of the toolbox's consistent body loads. A type names
// its cell in its row of the element table (element_table.h).
#pragma once

#include <cstdint>

enum element_cell : int32_t {
    cell_none = 0,  // a type the writers do not draw
    cell_line2,
    cell_tri3,
    cell_quad4,
    cell_tri6,
    cell_quad8,
    cell_tet4,
    cell_tet10,
    cell_hex8,
    cell_hex20,
};

inline constexpr int cell_max_nodes = 20;

// mekolit's local orders: the eight-node quadrilateral has the corners 1,
// 2, 4, 3 around the boundary and the mid-side nodes 5 (edge 1-2), 6 (3-4),
// 7 (1-3), 8 (2-4); the four-node quadrilateral comes in either order (the
// writers put it around its boundary); the six-node triangle has the
// corners, then the mid-sides of 1-2, 2-3, 3-1; the solids take gmsh's
// local order.
struct cell_kind {
    element_cell cell;
    const char* name;  // tri3, quad8, ...
    int32_t dim;       // 1 line, 2 surface, 3 volume
    int32_t nnode;
    int32_t vtk;                        // VTK cell type
    int32_t vtk_order[cell_max_nodes];  // VTK's node k is local node vtk_order[k] (1-based)
    int32_t gmsh;                       // gmsh element type
    int32_t gmsh_order[cell_max_nodes]; // gmsh's node k is local node gmsh_order[k] (1-based)
    int32_t body_rule;       // the toolbox's rule of the body load (shape_<name>.m, shape_solid.m), 0 none
    int32_t body_ring_rule;  // its rule in axisymmetry (plane cells), 0 none
};

// The cell kind of cell, or null for cell_none.
const cell_kind* cell_kind_of(element_cell cell);

// The dimension of cell: 1 line, 2 surface, 3 volume; 0 for cell_none.
int32_t cell_dim(element_cell cell);
