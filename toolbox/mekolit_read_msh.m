function [xy, km, groups, varargout] = mekolit_read_msh (file, type, varargin)
% MEKOLIT_READ_MSH  Plane or solid mesh from a gmsh file, in mekolit's node orders.
%
%   [xy, km, groups] = mekolit_read_msh (file)
%   [xy, km, groups] = mekolit_read_msh (file, type)
%   [xy, km, groups] = mekolit_read_msh (file, type, 'drop', true)
%
%   Reads a gmsh mesh file of format 2.2 or 4.1, ASCII or (4.1) binary, and
%   returns the elements of one kind:
%     type 'tri3'   three-node triangles     (gmsh type 2)  for codes 1036, 2033, 4003, 5003
%     type 'tri6'   six-node triangles       (gmsh type 9)  for codes 1066, 2036, 2066
%     type 'quad4'  four-node quadrangles    (gmsh type 3)  for codes 1044, 2044, 4004, 5004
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
%           one, or of a surface of triangles or quadrilaterals (three or
%           four nodes) that does not lie in the x-y plane (shells, codes
%           5003, 5004: their normal as gmsh numbered them, the
%           quadrilaterals' corners 1, 2, 4, 3 around); only the nodes used by km are kept, numbered 1..n_node in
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
%   The binary file reads fastest (a mesh of 1e6 elements in less time
%   than mekolit_csc assembles it): gmsh writes it with the option -bin
%   (or Mesh.Binary = 1) and -format msh41; the ASCII one of the same
%   mesh takes about twice as long.  Files of other programs may number
%   their nodes and elements with gaps.
%
%   A file that cannot be read ends with one of these identifiers:
%     mekolit:mshFile       no such file, or the name is not a text
%     mekolit:mshFormat     format 1, 3, 4.0, ..., or binary of format 2.2
%     mekolit:mshMalformed  a section that is missing, cut off, holds
%                           other than numbers or counts that do not fit
%                           (the message names the section)
%     mekolit:mshType       an unknown or unsupported element type, or no
%                           element of the kind asked for (the message
%                           lists what the file holds)
%     mekolit:mshMixed      several kinds of the mesh's dimension
%     mekolit:mshPlane      a plane kind from a mesh off the x-y plane
%     mekolit:mshOption     an unknown option or value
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

call_counts ('mekolit_read_msh', nargin, 1, 4, nargout, 3);
if nargin < 2
  type = '';
end
if ~(ischar (type) && (isempty (type) || isrow (type)))
  error ('mekolit:mshType', 'Die Elementart von mekolit_read_msh ist ein Text (tri3, quad4, tet10, ...).');
end
drop = read_options (varargin);
if ~ischar (file) || isempty (file) || size (file, 1) ~= 1
  error ('mekolit:mshFile', 'Der Name der Netzdatei muss ein Text sein.');
end
if exist (file, 'file') ~= 2
  error ('mekolit:mshFile', 'Die Netzdatei %s ist nicht lesbar.', file);
end
txt = fileread (file);
if isempty (strfind (txt, '$MeshFormat')) && format_one (txt)
  error ('mekolit:mshFormat', ...
         'Die Netzdatei %s hat das Format 1; lesbar sind die Formate 2.2 und 4.1.', file);
end
[body, first] = msh_section (txt, 'MeshFormat', file);
[head, ~, ~, next] = sscanf (body, '%f', 3);
if numel (head) < 3
  msh_malformed (file, 'MeshFormat');
end
ver = head(1);
if head(2) ~= 0 && head(2) ~= 1
  msh_malformed (file, 'MeshFormat');
end
binary = head(2) == 1;
if ~((ver >= 2 && ver < 3) || abs (ver - 4.1) < 1e-9)
  error ('mekolit:mshFormat', ...
         'Die Netzdatei %s hat das Format %g; lesbar sind die Formate 2.2 und 4.1.', file, ver);
end
if binary && ver < 3
  error ('mekolit:mshFormat', ...
         ['Die Netzdatei %s ist im Format 2.2 binaer gespeichert; lesbar sind ' ...
          'ASCII-Dateien der Formate 2.2 und 4.1 und binaere des Formats 4.1.'], file);
end
names = msh_physical_names (txt, file);
if binary
  [tags, coords, elems] = msh_read_v41_binary (txt, first + next - 1, head(3), file);
elseif ver < 3
  [tags, coords, elems] = msh_read_v22 (txt, file);
else
  [tags, coords, elems] = msh_read_v41 (txt, file);
end
clear txt;
[want, sel] = msh_pick_kind (elems, type, drop, file);
[xy, km, row, new] = msh_mesh (tags, coords, elems(sel), want, file);
groups = msh_groups (elems, sel, row, new, names, file);
end

function yes = format_one (txt)
% Whether the file starts as one of format 1 does: with a line $NOD.
t = txt(1:min (end, 200));
k = find (~isspace (t), 1);
yes = ~isempty (k) && strncmp (t(k:end), '$NOD', 4) && numel (t) > k + 3 && isspace (t(k + 4));
end

function drop = read_options (args)
% The name-value options: only 'drop' (true or false).
drop = false;
if mod (numel (args), 2) ~= 0
  error ('mekolit:mshOption', 'Optionen von mekolit_read_msh kommen paarweise: Name, Wert.');
end
for k = 1:2:numel (args)
  if ~ischar (args{k}) || ~strcmpi (args{k}, 'drop')
    error ('mekolit:mshOption', 'Unbekannte Option von mekolit_read_msh (erlaubt ist drop).');
  end
  v = args{k+1};
  if ~(islogical (v) || isnumeric (v)) || ~isscalar (v) || ~isreal (v) || ~(v == 0 || v == 1)
    error ('mekolit:mshOption', 'Die Option drop von mekolit_read_msh ist true oder false.');
  end
  drop = logical (v);
end
end
