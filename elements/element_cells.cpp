/*
 * Holds one constant row per cell shape, giving its node orders for VTK and gmsh and its body-load
 * rules, and finds a row by linear search.
 */
#include "elements/element_cells.h"

namespace {

// Rows are matched by their cell field, so their order is free. In quad8, VTK's third node is
// local node 4, because the local corners run 1, 2, 4, 3 around the boundary.
const cell_kind cells[] = {
    // cell  name  dim nnode  vtk {order}  gmsh {order}  rule ring
    {cell_line2, "line", 1, 2, 3, {1, 2}, 1, {1, 2}, 0, 0},
    {cell_tri3, "tri3", 2, 3, 5, {1, 2, 3}, 2, {1, 2, 3}, 1, 2},
    {cell_quad4, "quad4", 2, 4, 9, {1, 2, 3, 4}, 3, {1, 2, 3, 4}, 2, 2},
    {cell_tri6, "tri6", 2, 6, 22, {1, 2, 3, 4, 5, 6}, 9, {1, 2, 3, 4, 5, 6}, 5, 5},
    {cell_quad8, "quad8", 2, 8, 23, {1, 2, 4, 3, 5, 8, 6, 7}, 16, {1, 2, 4, 3, 5, 8, 6, 7}, 3, 4},
    {cell_tet4, "tet4", 3, 4, 10, {1, 2, 3, 4}, 4, {1, 2, 3, 4}, 2, 0},
    {cell_tet10, "tet10", 3, 10, 24, {1, 2, 3, 4, 5, 6, 7, 8, 10, 9}, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, 4, 0},
    {cell_hex8, "hex8", 3, 8, 12, {1, 2, 3, 4, 5, 6, 7, 8}, 5, {1, 2, 3, 4, 5, 6, 7, 8}, 2, 0},
    {cell_hex20, "hex20", 3, 20, 25, {1, 2, 3, 4, 5, 6, 7, 8, 9, 12, 14, 10, 17, 19, 20, 18, 11, 13, 15, 16}, 17,
     {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20}, 3, 0},
};

}  // namespace

const cell_kind* cell_kind_of(element_cell cell)
{
    for (const cell_kind& kind : cells)
        if (kind.cell == cell) return &kind;
    return nullptr;
}

int32_t cell_dim(element_cell cell)
{
    const cell_kind* kind = cell_kind_of(cell);
    // cell_none has no row, hence the null test.
    return kind != nullptr ? kind->dim : 0;
}
