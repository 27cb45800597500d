function T = export_cell_kinds ()
% EXPORT_CELL_KINDS  The one table of element shapes the writers know.
%
%   T = export_cell_kinds ()
%
%   T is a struct array, one element per shape, with the fields
%     name        short name of the shape
%     space       0: a shape of line or plane models (n_coord 1 or 2),
%                 1: of space models (n_coord 3), -1: of both
%     n_enode     nodes per element
%     codes       element codes of that shape (help mekolit); an element
%                 whose code is unknown here is placed by its node count
%     vtk         VTK cell type
%     vtk_order   VTK's node order, as positions in mekolit's local order
%     gmsh        gmsh element type
%     gmsh_order  gmsh's node order, as positions in mekolit's local order
%
%   mekolit's local orders: eight-node quadrilaterals have the corners 1, 2,
%   4, 3 around the boundary and the mid-side nodes 5 (edge 1-2), 6 (3-4),
%   7 (1-3), 8 (2-4); six-node triangles the corners, then the mid-sides
%   of 1-2, 2-3, 3-1 (as VTK and gmsh).  The solids take gmsh's local
%   order; VTK numbers the mid-edge nodes of the ten-node tetrahedron and
%   of the twenty-node hexahedron differently.  Four-node quadrilaterals
%   are written around their boundary whichever of the two corner orders
%   (around, or as the corners of the eight-node element) they come in
%   (export_cells); in space, four-node shells come with the corners 1, 2,
%   4, 3 around, and four nodes in one plane without a code are a
%   quadrilateral, not a tetrahedron.
line_codes = [10 15 17 20 110 120 121 11:14 21:49 111:119 122:149];
line_codes = [line_codes, 10000 + line_codes];
rows = {
  % name     space n  codes             vtk  vtk_order                                      gmsh gmsh_order
  'line',     -1,  2, line_codes,        3,  [1 2],                                           1,  [1 2]
  'tri3',      0,  3, [1036 2033 11036 13036 4003 14003], 5,  [1 2 3],                                         2,  [1 2 3]
  'quad4',     0,  4, [1044 2044 11044 13044 4004 14004], 9,  [1 2 3 4],                                       3,  [1 2 3 4]
  'tri6',      0,  6, [2036 1066 2066 11066 13066],22,  1:6,                                             9,  1:6
  'quad8',     0,  8, [1416 2088 11416 13416],23,  [1 2 4 3 5 8 6 7],                              16,  [1 2 4 3 5 8 6 7]
  'tri3',      1,  3, [5003 15003],      5,  [1 2 3],                                         2,  [1 2 3]
  'quad4',     1,  4, [5004 15004],      9,  [1 2 3 4],                                       3,  [1 2 3 4]
  'tet4',      1,  4, [3004 3104],      10,  1:4,                                             4,  1:4
  'tet10',     1, 10, [3010 3110],      24,  [1:8 10 9],                                     11,  1:10
  'hex8',      1,  8, 3008,             12,  1:8,                                             5,  1:8
  'hex20',     1, 20, 3020,             25,  [1:8 9 12 14 10 17 19 20 18 11 13 15 16],       17,  1:20
};
T = cell2struct (rows, {'name', 'space', 'n_enode', 'codes', 'vtk', 'vtk_order', 'gmsh', 'gmsh_order'}, 2);
end
