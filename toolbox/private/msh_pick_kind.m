function [want, sel] = msh_pick_kind (elems, type, drop, file)
% MSH_PICK_KIND  The plane element kind to read, and its element blocks.
%
%   [want, sel] = msh_pick_kind (elems, type, drop, file)
%
%   elems  element blocks (fields type, nodes) as the readers return them
%   type   'tri3', 'tri6', 'quad4', 'quad8', or '' for the one kind the file holds
%   drop   true: surface elements of other types are left out; false: they
%          make the file refused, since the mesh would have holes
%   want   the gmsh type read (2, 9, 3 or 16)
%   sel    indices of the blocks of that type, in file order
kinds = {'tri3', 2; 'tri6', 9; 'quad4', 3; 'quad8', 16};
types = [elems.type];
counts = arrayfun (@(b) size (b.nodes, 1), elems);
[~, dims] = msh_element_type (types);
if any (dims == 3)
  error ('mekolit:mshType', ...
         'Die Netzdatei %s enthaelt Volumenelemente (gmsh-Typ %d); lesbar sind nur ebene Netze.', ...
         file, types(find (dims == 3, 1)));
end
surf = unique (types(dims == 2));
if isempty (type)
  if isempty (surf)
    error ('mekolit:mshType', 'Die Netzdatei %s enthaelt keine Flaechenelemente.', file);
  end
  if numel (surf) > 1
    error ('mekolit:mshType', ...
           'Die Netzdatei %s enthaelt mehrere Arten von Flaechenelementen (%s); bitte eine waehlen.', ...
           file, listing (surf, types, counts, kinds));
  end
  want = surf;
  if ~any (want == [kinds{:, 2}])
    error ('mekolit:mshType', ...
           ['Der gmsh-Elementtyp %d wird nicht unterstuetzt; lesbar sind 3- und 6-knotige ' ...
            'Dreiecke (Typ 2, 9) und 4- und 8-knotige Vierecke (Typ 3, 16, Mesh.SecondOrderIncomplete = 1).'], want);
  end
else
  k = find (strcmpi (kinds(:, 1), type), 1);
  if isempty (k)
    error ('mekolit:mshType', 'Unbekannte Elementart %s; moeglich sind tri3, tri6, quad4 und quad8.', num2str (type));
  end
  want = kinds{k, 2};
  if ~any (types == want)
    error ('mekolit:mshType', 'Die Netzdatei %s enthaelt keine Elemente der Art %s.', file, type);
  end
  others = surf(surf ~= want);
  if ~isempty (others) && ~drop
    error ('mekolit:mshMixed', ...
           ['Die Netzdatei %s enthaelt neben %d Elementen der Art %s weitere Flaechenelemente: %s. ' ...
            'Mit der Option ''drop'' werden diese weggelassen.'], ...
           file, sum (counts(types == want)), kinds{k, 1}, listing (others, types, counts, kinds));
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
