function T = export_cell_kinds ()
% EXPORT_CELL_KINDS  The element shapes the writers know, from the module's element table.
%
%   T = export_cell_kinds ()
%
%   T is a struct array, one element per cell shape of mekolit_types, with
%   the fields
%     name        short name of the shape (the shape of mekolit_types)
%     dim         1 line, 2 surface, 3 volume
%     space       the models whose elements of unknown code (help mekolit:
%                 user elements) are placed by their node count on this
%                 shape: 0 line or plane models (n_coord 1 or 2), 1 space
%                 models (n_coord 3), -1 both (the line, and a surface
%                 shape with a node count no volume shape has)
%     n_enode     nodes per element
%     codes       element codes of that shape
%     vtk         VTK cell type
%     vtk_order   VTK's node order, as positions in mekolit's local order
%     gmsh        gmsh element type
%     gmsh_order  gmsh's node order, as positions in mekolit's local order
%
%   The shapes, orders and codes are those of the module (mekolit_types),
%   so that a type added there is written with no change here.  mekolit's
%   local orders (help mekolit_types): eight-node quadrilaterals have the
%   corners 1, 2, 4, 3 around the boundary and the mid-side nodes 5 (edge
%   1-2), 6 (3-4), 7 (1-3), 8 (2-4); six-node triangles the corners, then
%   the mid-sides of 1-2, 2-3, 3-1 (as VTK and gmsh).  The solids take
%   gmsh's local order; VTK numbers the mid-edge nodes of the ten-node
%   tetrahedron and of the twenty-node hexahedron differently.  Four-node
%   quadrilaterals are written around their boundary whichever of the two
%   corner orders (around, or as the corners of the eight-node element)
%   they come in (export_cells); in space, four-node shells come with the
%   corners 1, 2, 4, 3 around, and four nodes in one plane without a code
%   are a quadrilateral, not a tetrahedron.
types = mekolit_types ();
types = types(~strcmp ({types.shape}, ''));
[names, first] = unique ({types.shape}, 'stable');
T = struct ('name', names, 'dim', {types(first).dim}, 'space', 0, 'n_enode', {types(first).nnode}, ...
            'codes', [], 'vtk', {types(first).vtk}, 'vtk_order', {types(first).vtk_order}, ...
            'gmsh', {types(first).gmsh}, 'gmsh_order', {types(first).gmsh_order});
volume_nodes = [T([T.dim] == 3).n_enode];
for k = 1:numel (T)
  T(k).codes = [types(strcmp ({types.shape}, T(k).name)).code];
  if T(k).dim == 3
    T(k).space = 1;
  elseif T(k).dim == 1 || ~any (volume_nodes == T(k).n_enode)
    T(k).space = -1;
  end
end
end
