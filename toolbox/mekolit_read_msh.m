function [xy, km, groups] = mekolit_read_msh (file, type, varargin)
% MEKOLIT_READ_MSH  Plane or solid mesh from a gmsh file, in mekolit's node orders.
%
%   [xy, km, groups] = mekolit_read_msh (file)
%   [xy, km, groups] = mekolit_read_msh (file, type)
%   [xy, km, groups] = mekolit_read_msh (file, type, 'drop', true)
%
%   Reads an ASCII gmsh mesh file of format 2.2 or 4.1 and returns the
%   elements of one kind:
%     type 'tri3'   three-node triangles     (gmsh type 2)  for codes 1036, 2033
%     type 'tri6'   six-node triangles       (gmsh type 9)  for codes 1066, 2036, 2066
%     type 'quad4'  four-node quadrangles    (gmsh type 3)  for codes 1044, 2044
%     type 'quad8'  eight-node quadrangles   (gmsh type 16) for codes 1416, 2088
%     type 'tet4'   four-node tetrahedra     (gmsh type 4)  for codes 3004, 3104
%     type 'tet10'  ten-node tetrahedra      (gmsh type 11) for codes 3010, 3110
%     type 'hex8'   eight-node hexahedra     (gmsh type 5)  for code 3008
%     type 'hex20'  twenty-node hexahedra    (gmsh type 17) for code 3020
%   Without type the file must hold exactly one kind of volume elements,
%   or, if it has none, exactly one kind of surface elements.  A file
%   that holds elements of other types of the same dimension besides the
%   requested kind is refused (mekolit:mshMixed, naming the types and
%   their counts), since the mesh would have holes where they are; with
%   the option 'drop' set to true they are left out.  The elements of
%   lower dimension are read for the physical groups only (a plane kind
%   is not read from a file with volume elements).
%
%   xy      n_node x 2 coordinates of a plane mesh, n_node x 3 of a solid
%           one; only the nodes used by km are kept, numbered 1..n_node in
%           the order of their tags.
%   km      n_elem x n_enode incidences in mekolit's local node order:
%           triangles counter-clockwise with the mid-side nodes on edges
%           1-2, 2-3, 3-1; quadrilaterals with corners 1, 2, 4, 3 clockwise
%           and the mid-side nodes 5 (edge 1-2), 6 (3-4), 7 (1-3), 8 (2-4).
%           Plane elements gmsh stored in the other sense are turned round.
%           Solids keep gmsh's local order, which is that of their codes
%           (see help mekolit), in whichever sense gmsh numbered them.
%   groups  struct array, one element per physical group, with fields
%             name      the group's name ('' when the file names none)
%             dim       0 (points), 1 (curves), 2 (surfaces) or 3 (volumes)
%             tag       the physical tag
%             nodes     column of the node numbers (of xy) in the group
%             elements  column of the rows of km in the group (groups of
%                       the mesh's own dimension)
%             edges     the group's line elements (dim 1), one row each:
%                       the two end nodes, then the mid-side node if any;
%                       only lines whose nodes all belong to the mesh (a
%                       group of lines of both orders: end nodes only)
%             faces     of a solid mesh, the group's surface elements
%                       (dim 2), one row each in gmsh's order, for
%                       mekolit_face_load: the corners around the face,
%                       then the mid-side nodes of the edges 1-2, 2-3, ...
%                       (3, 6, 4 or 8 nodes); only faces whose nodes all
%                       belong to the mesh; rows of a group of several face
%                       kinds padded with zeros; zeros (0, 3) otherwise
%
%   Eight-node quadrangles and twenty-node hexahedra need the incomplete
%   second-order mesh of gmsh (Mesh.ElementOrder = 2 and
%   Mesh.SecondOrderIncomplete = 1, quadrangles recombined, hexahedra
%   from a structured or recombined mesh); six-node triangles and ten-node
%   tetrahedra Mesh.ElementOrder = 2.
%
%   Example: fix every node of the physical curve "left"
%     [xy, km, groups] = mekolit_read_msh ('plate.msh');
%     g = groups(strcmp ({groups.name}, 'left'));
%     kr = zeros (rows (xy), 2);  kr(g.nodes, :) = 1;
%   and for a solid, a pressure p on the physical surface "inner":
%     [xy, km, groups] = mekolit_read_msh ('part.msh', 'tet10');
%     g = groups(strcmp ({groups.name}, 'inner'));
%     bk = mekolit_face_load (xy, g.faces, -p, 'normal', 'km', km);
%
% See also MEKOLIT, MEKOLIT_FACE_LOAD, MEKOLIT_RENUMBER, MEKOLIT_PLOT.

call_counts ('mekolit_read_msh', nargin, 1, 4);
if nargin < 2
  type = '';
end
drop = read_options (varargin);
if ~ischar (file) || isempty (file) || size (file, 1) ~= 1
  error ('mekolit:mshFile', 'Der Name der Netzdatei muss ein Text sein.');
end
if exist (file, 'file') ~= 2
  error ('mekolit:mshFile', 'Die Netzdatei %s ist nicht lesbar.', file);
end
txt = fileread (file);
if isempty (strfind (txt, '$MeshFormat')) && ~isempty (regexp (txt, '^\s*\$NOD\s', 'once'))
  error ('mekolit:mshFormat', ...
         'Die Netzdatei %s hat das Format 1; lesbar sind die Formate 2.2 und 4.1.', file);
end
head = sscanf (msh_section (txt, 'MeshFormat', file), '%f');
if numel (head) < 3
  msh_malformed (file, 'MeshFormat');
end
if head(2) ~= 0
  error ('mekolit:mshFormat', ...
         'Die Netzdatei %s ist binaer gespeichert; lesbar sind nur ASCII-Dateien (Format 2.2 oder 4.1).', file);
end
ver = head(1);
names = msh_physical_names (txt, file);
if ver >= 2 && ver < 3
  [tags, coords, elems] = msh_read_v22 (txt, file);
elseif abs (ver - 4.1) < 1e-9
  [tags, coords, elems] = msh_read_v41 (txt, file);
else
  error ('mekolit:mshFormat', ...
         'Die Netzdatei %s hat das Format %g; lesbar sind die Formate 2.2 und 4.1.', file, ver);
end
clear txt;
[want, sel] = msh_pick_kind (elems, type, drop, file);
[xy, km, row, new] = msh_mesh (tags, coords, elems(sel), want, file);
groups = msh_groups (elems, sel, row, new, names, file);
end

function drop = read_options (args)
% The name-value options: only 'drop' (true or false).
drop = false;
if mod (numel (args), 2) ~= 0
  error ('mekolit:mshOption', 'Optionen von mekolit_read_msh kommen paarweise: Name, Wert.');
end
for k = 1:2:numel (args)
  if ~ischar (args{k}) || ~strcmpi (args{k}, 'drop')
    error ('mekolit:mshOption', 'Unbekannte Option von mekolit_read_msh: %s.', num2str (args{k}));
  end
  v = args{k+1};
  if ~(islogical (v) || isnumeric (v)) || ~isscalar (v)
    error ('mekolit:mshOption', 'Die Option drop von mekolit_read_msh ist true oder false.');
  end
  drop = logical (v);
end
end
