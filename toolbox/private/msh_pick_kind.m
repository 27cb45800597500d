function [want, sel] = msh_pick_kind (elems, type, drop, file)
% MSH_PICK_KIND  The element kind to read, and its element blocks.
%
%   [want, sel] = msh_pick_kind (elems, type, drop, file)
%
%   elems  element blocks (fields type, nodes) as the readers return them
%   type   'tri3', 'tri6', 'quad4', 'quad8', 'tet4', 'tet10', 'hex8',
%          'hex20', or '' for the one kind the file holds: its volume
%          elements if it has any, else its surface elements
%   drop   true: elements of the same dimension but other types are left
%          out; false: they make the file refused, since the mesh would
%          have holes
%   want   the gmsh type read (2, 9, 3, 16; 4, 11, 5, 17)
%   sel    indices of the blocks of that type, in file order
kinds = {'tri3', 2, 2; 'tri6', 9, 2; 'quad4', 3, 2; 'quad8', 16, 2; 'tet4', 4, 3; 'tet10', 11, 3; 'hex8', 5, 3; 'hex20', 17, 3};
types = [elems.type];
counts = arrayfun (@(b) size (b.nodes, 1), elems);
[~, dims] = msh_element_type (types);
if isempty (type)
  dim = 2 + any (dims == 3);
  present = unique (types(dims == dim));
  if isempty (present)
    error ('mekolit:mshType', 'Die Netzdatei %s enthaelt keine Flaechenelemente, sondern %s.', ...
           file, holds (types, counts, kinds));
  end
  if numel (present) > 1
    error ('mekolit:mshType', ...
           'Die Netzdatei %s enthaelt mehrere Arten von %s (%s); bitte eine waehlen.', ...
           file, noun (dim), listing (present, types, counts, kinds));
  end
  want = present;
  if ~any (want == [kinds{:, 2}])
    if dim == 3
      error ('mekolit:mshType', ...
             ['Die Netzdatei %s enthaelt %s; der gmsh-Elementtyp %d wird nicht unterstuetzt; lesbar sind 4- und 10-knotige ' ...
              'Tetraeder (Typ 4, 11) und 8- und 20-knotige Hexaeder (Typ 5, 17, Mesh.SecondOrderIncomplete = 1).'], ...
             file, holds (types, counts, kinds), want);
    end
    error ('mekolit:mshType', ...
           ['Die Netzdatei %s enthaelt %s; der gmsh-Elementtyp %d wird nicht unterstuetzt; lesbar sind 3- und 6-knotige ' ...
            'Dreiecke (Typ 2, 9) und 4- und 8-knotige Vierecke (Typ 3, 16, Mesh.SecondOrderIncomplete = 1).'], ...
           file, holds (types, counts, kinds), want);
  end
else
  k = find (strcmpi (kinds(:, 1), type), 1);
  if isempty (k)
    error ('mekolit:mshType', ...
           'Unbekannte Elementart %s; moeglich sind tri3, tri6, quad4, quad8, tet4, tet10, hex8 und hex20.', num2str (type));
  end
  want = kinds{k, 2};
  dim = kinds{k, 3};
  if ~any (types == want)
    error ('mekolit:mshType', 'Die Netzdatei %s enthaelt keine Elemente der Art %s, sondern %s.', ...
           file, type, holds (types, counts, kinds));
  end
  if dim == 2 && any (dims == 3)
    error ('mekolit:mshMixed', ...
           ['Die Netzdatei %s enthaelt Volumenelemente (gmsh-Typ %d); ebene Elemente der Art %s ' ...
            'sind dann nur ihr Rand.'], file, types(find (dims == 3, 1)), type);
  end
  present = unique (types(dims == dim));
  others = present(present ~= want);
  if ~isempty (others) && ~drop
    plural = noun (dim);
    error ('mekolit:mshMixed', ...
           ['Die Netzdatei %s enthaelt neben %d Elementen der Art %s weitere %s: %s. ' ...
            'Mit der Option ''drop'' werden diese weggelassen.'], ...
           file, sum (counts(types == want)), kinds{k, 1}, plural(1:end-1), listing (others, types, counts, kinds));
  end
end
sel = find (types == want);
end

function s = listing (list, types, counts, kinds)
% "12 x gmsh-Typ 9 (tri6), 3 x gmsh-Typ 3" for the given types.
parts = cell (1, numel (list));
for i = 1:numel (list)
  parts{i} = sprintf ('%d x gmsh-Typ %d', sum (counts(types == list(i))), list(i));
  k = find ([kinds{:, 2}] == list(i), 1);
  if ~isempty (k)
    parts{i} = sprintf ('%s (%s)', parts{i}, kinds{k, 1});
  end
end
s = strjoin (parts, ', ');
end

function s = holds (types, counts, kinds)
% What the file holds: "12 x gmsh-Typ 4 (tet4), 3 x gmsh-Typ 2 (tri3)" for
% every type, or "keine Elemente".
if isempty (types)
  s = 'keine Elemente';
else
  s = listing (unique (types), types, counts, kinds);
end
end

function s = noun (dim)
% The elements of dimension dim, in the plural.
if dim == 3
  s = 'Volumenelementen';
else
  s = 'Flaechenelementen';
end
end
