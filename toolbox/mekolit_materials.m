function [ep, et, varargout] = mekolit_materials (groups, km, table, varargin)
% MEKOLIT_MATERIALS  Parameter and type rows of every element from its physical group.
%
%   ep = mekolit_materials (groups, km, table)
%   [ep, et] = mekolit_materials (groups, km, table)
%
%   groups  the physical groups of mekolit_read_msh ([xy, km, groups] =
%           mekolit_read_msh (file)); the groups of the mesh's own
%           dimension, which hold rows of km (field elements), are read.
%   km      the incidences of the same call (n_elem rows).
%   table   a cell with one row per material:
%             {group, ep_row}  or  {group, ep_row, code}
%           group   the group's name (text) or its physical tag (number)
%           ep_row  the element parameters of that group, as a row of ep
%                   (help mekolit: e.g. [t E nu] of a plane element,
%                   [E nu alpha dT] of a heated solid)
%           code    the element type of that group (help mekolit); 0 or
%                   left out lets mekolit derive it from the dimensions.
%
%   ep      n_elem rows, each the ep_row of its element's group, padded
%           with zeros to the widest row of the table (padding that no
%           element routine reads).
%   et      n_elem x 5 type rows [code, node count, 0, 0, 0] for mekolit.
%
%   Every element must belong to exactly one group of the table: an
%   element in none (a group left out of the table, or elements in no
%   physical group) is refused with mekolit:materialMissing, one in two
%   groups of the table with mekolit:materialGroup; a group the mesh does
%   not have, or one without elements of the mesh (a boundary curve), with
%   mekolit:materialGroup.  Groups of the mesh that the table leaves out
%   do not matter as long as their elements get a material from another.
%
%   A refused call ends with mekolit:nargin, mekolit:materialInput (groups
%   not mekolit_read_msh's groups, km not a matrix, table not a cell of
%   two or three columns with a name or tag, a finite real row and a code
%   in each row), mekolit:materialGroup or mekolit:materialMissing.
%
%   Example (a dam of concrete on a steel plate, physical surfaces of the
%   gmsh file named "concrete" and "steel", plane strain):
%     [xy, km, groups] = mekolit_read_msh ('dam.msh', 'tri6');
%     [ep, et] = mekolit_materials (groups, km, {'concrete', [1 30e3 0.2 1], 11066; ...
%                                                'steel',    [1 210e3 0.3 1], 11066});
%     [~, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z, et);
%
% See also MEKOLIT_READ_MSH, MEKOLIT.

call_counts ('mekolit_materials', nargin, 3, 3, nargout, 2);
id = 'mekolit:materialInput';
if ~isstruct (groups) || ~all (isfield (groups, {'name', 'tag', 'elements'}))
  error (id, 'Die Gruppen von mekolit_materials sind nicht die physikalischen Gruppen von mekolit_read_msh.');
end
km = check_argument (id, 'Die Koinzidenzmatrix km von mekolit_materials', km, 'numeric', 'matrix', 'finite');
if ~iscell (table) || ndims (table) ~= 2 || isempty (table) || ~any (size (table, 2) == [2 3])
  error (id, 'Die Werkstofftabelle von mekolit_materials muss eine Zelle mit 2 oder 3 Spalten sein.');
end
n_elem = size (km, 1);
n_mat = size (table, 1);
width = 0;
for i = 1:n_mat
  g = table{i, 1};
  if ~(ischar (g) && size (g, 1) <= 1) && ~(isnumeric (g) && isscalar (g) && isreal (g) && g == fix (g))
    error (id, 'Zeile %d der Werkstofftabelle von mekolit_materials: die Gruppe ist kein Name und keine Nummer.', i);
  end
  check_argument (id, sprintf ('Zeile %d der Werkstofftabelle von mekolit_materials: Die Parameterzeile', i), ...
                  table{i, 2}, 'numeric', 'vector', 'nonempty', 'finite');
  width = max (width, numel (table{i, 2}));
  if size (table, 2) == 3
    check_argument (id, sprintf ('Zeile %d der Werkstofftabelle von mekolit_materials: Der Elementtyp', i), ...
                    table{i, 3}, 'numeric', 'scalar', 'finite', 'integer');
  end
end

owner = zeros (n_elem, 1);
for i = 1:n_mat
  g = table{i, 1};
  if ischar (g)
    hit = find (cellfun (@(x) ischar (x) && strcmp (x, g), {groups.name}));
    label = sprintf ('''%s''', g);
  else
    hit = find (cellfun (@(x) isnumeric (x) && isscalar (x) && x == g, {groups.tag}));
    label = sprintf ('%d', g);
  end
  if isempty (hit)
    error ('mekolit:materialGroup', 'Die physikalische Gruppe %s von mekolit_materials gibt es im Netz nicht.', label);
  end
  rows_of = zeros (0, 1);
  for h = hit
    in = check_argument (id, sprintf ('Die Elemente der Gruppe %s von mekolit_materials', label), ...
                         groups(h).elements, 'numeric', 'finite');
    rows_of = [rows_of; in(:)];
  end
  if isempty (rows_of)
    error ('mekolit:materialGroup', 'Die physikalische Gruppe %s von mekolit_materials enthaelt keine Elemente des Netzes.', ...
           label);
  end
  if any (rows_of < 1 | rows_of > n_elem | rows_of ~= fix (rows_of))
    error (id, 'Die Gruppe %s von mekolit_materials nennt Elemente ausserhalb 1 bis %d (passt nicht zu km).', ...
           label, n_elem);
  end
  twice = rows_of(owner(rows_of) ~= 0 & owner(rows_of) ~= i);
  if ~isempty (twice)
    error ('mekolit:materialGroup', ['Element %d liegt in zwei Gruppen der Werkstofftabelle von ' ...
                                     'mekolit_materials (Zeilen %d und %d).'], twice(1), owner(twice(1)), i);
  end
  owner(rows_of) = i;
end
missing = find (owner == 0);
if ~isempty (missing)
  error ('mekolit:materialMissing', ['%d von %d Elementen haben in mekolit_materials keinen Werkstoff ' ...
                                      '(das erste: Element %d).'], numel (missing), n_elem, missing(1));
end
ep = zeros (n_elem, width);
et = zeros (n_elem, 5);
for i = 1:n_mat
  e = owner == i;
  row = double (table{i, 2}(:).');
  ep(e, 1:numel (row)) = repmat (row, nnz (e), 1);
  if size (table, 2) == 3
    et(e, 1) = double (table{i, 3});
  end
end
for k = 1:n_elem
  last = find (km(k, :) > 0, 1, 'last');
  if ~isempty (last)
    et(k, 2) = last;
  end
end
end
