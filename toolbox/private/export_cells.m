function [kind, nn, km] = export_cells (xy, n_coord, km, et, T)
% EXPORT_CELLS  The shape of every element, from the one table of shapes.
%
%   [kind, nn, km] = export_cells (xy, n_coord, km, et, T)
%
%   xy       n_node x 3 coordinates (padded with zeros), n_coord the
%            model's own number of coordinates (1, 2 or 3)
%   km       n_elem x n_enode incidences; shorter elements of a mixed mesh
%            padded with zeros at the end of their row
%   et       element type rows as for mekolit ([code, node count, ...]),
%            or []
%   T        export_cell_kinds ()
%   kind     n_elem x 1 row of T for each element
%   nn       n_elem x 1 nodes of each element
%   km       the incidences, four-node quadrilaterals in the order around
%            their boundary
%   The shape follows from the element's code where et names a known one,
%   otherwise from its node count and n_coord.  An element that fits no
%   shape, or whose nodes are not all given, is refused.
[m, w] = size (km);
n_node = size (xy, 1);
nn = sum (km > 0, 2);
code = zeros (m, 1);
if ~isempty (et)
  et = fix (double (et) + 0.1);
  if size (et, 1) ~= m
    error ('mekolit:exportType', 'Die Elementtypen et brauchen eine Zeile je Element (%d Zeilen).', m);
  end
  code = et(:, 1);
  if size (et, 2) > 1
    given = et(:, 2) > 0;
    nn(given) = et(given, 2);
  end
end
space = double (n_coord == 3);
known = ismember (code, [T.codes]);
kind = zeros (m, 1);
flat = false (m, 1);      % four nodes in space in one plane: a shell's quadrilateral
if space
  four = find (~known & nn == 4 & all (km(:, 1:min (4, w)) > 0, 2) & w >= 4);
  if ~isempty (four)
    a = xy(km(four, 2), :) - xy(km(four, 1), :);
    b = xy(km(four, 3), :) - xy(km(four, 1), :);
    c = xy(km(four, 4), :) - xy(km(four, 1), :);
    vol = abs (sum (cross (a, b, 2) .* c, 2));
    scale = max ([sqrt(sum (a .^ 2, 2)), sqrt(sum (b .^ 2, 2)), sqrt(sum (c .^ 2, 2))], [], 2);
    flat(four) = vol <= 1e-9 * scale .^ 3;
  end
end
for k = 1:numel (T)
  by_code = ismember (code, T(k).codes) & nn == T(k).n_enode;
  by_shape = ~known & nn == T(k).n_enode & (T(k).space < 0 | T(k).space == space);
  if strcmp (T(k).name, 'tet4')
    by_shape = by_shape & ~flat;
  elseif strcmp (T(k).name, 'quad4') && space
    by_shape = ~known & nn == 4 & flat;
  end
  kind(kind == 0 & (by_code | by_shape)) = k;
end
bad = find (kind == 0, 1);
if ~isempty (bad)
  error ('mekolit:exportCell', ...
         ['Element %d: fuer %d Knoten in %d Koordinaten gibt es keinen Zelltyp ' ...
          '(bekannt sind Linien, Dreiecke, Vierecke, Tetraeder und Hexaeder).'], bad, nn(bad), n_coord);
end
used = bsxfun (@le, 1:w, nn);
wrong = find (any (used & (km < 1 | km > n_node), 2) | nn > w, 1);
if ~isempty (wrong)
  error ('mekolit:exportCell', ...
         'Element %d: die Knotennummern in km muessen zwischen 1 und %d liegen.', wrong, n_node);
end
q = find (strcmp ({T(kind).name}, 'quad4'));
shell = false (size (kind));               % quadrilaterals in space: shells, corners 1, 2, 4, 3
shell(:) = space;
if ~isempty (q)
  plane = q(~shell(q));
  km(plane, 1:4) = quad_around (xy, km(plane, 1:4));
  km(q(shell(q)), 1:4) = km(q(shell(q)), [1 2 4 3]);
end
end
