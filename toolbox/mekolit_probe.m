function [v, s, elem, varargout] = mekolit_probe (xy, km, field, points, et, varargin)
% MEKOLIT_PROBE  Values of a nodal field or of the stresses at arbitrary points.
%
%   v = mekolit_probe (xy, km, field, points)
%   v = mekolit_probe (xy, km, field, points, et)
%   [v, s, elem] = mekolit_probe (...)
%
%   xy, km, et  the mesh as given to mekolit (et may be [] or left out:
%               each element's cell then follows from its node count and
%               the coordinates; rows of km padded with zeros are read up
%               to their last node).
%   field   a nodal field, one row per node (n_node x c, or a vector of
%           n_node values): displacements (r.displacements), nodal
%           stresses (r.nodal_stress), temperatures, ...; or
%           a result r of mekolit_results: then the stresses r.stress of
%           the element that holds the point, interpolated from its own
%           nodal values (not the means over the elements at a node), so
%           that a stress jump between elements is seen on either side.
%   points  n_point x n_coord coordinates of the points.
%
%   Each point is sought in the elements (the lowest element number when
%   it lies on a boundary of several): its natural coordinates follow from
%   the element's map by Newton's method, and the value is the field at
%   them by the element's shape functions.  A field that the elements'
%   shape functions reproduce (linear in the linear elements, quadratic
%   in the quadratic ones, on straight-sided elements) is thus read
%   exactly, inside and on the boundaries.  Cells searched: plane
%   triangles and quadrilaterals, solids, and line elements (a point on
%   the member's axis, within 1e-8 of its length); the surfaces of
%   shells in space are not searched (give et for a shell mesh: without
%   it, four and eight nodes in space are read as solids).
%
%   v     n_point x c values; NaN rows for points outside the mesh, with
%         the warning mekolit:probeOutside.
%   s     n_point x 1 the distance along the points from the first (the
%         abscissa of a path plot).
%   elem  n_point x 1 the element that holds each point (0 outside).
%
%   A path through a section is a set of points, e.g. 101 on the line
%   from a to b: points = a + linspace (0, 1, 101).' * (b - a).
%
%   A refused call ends with mekolit:nargin, mekolit:probeInput (xy, km,
%   et or field of the wrong class or size, node numbers outside the mesh)
%   or mekolit:probePoints (points not a finite real matrix with n_coord
%   columns).
%
%   Example (the stress sx along the line y = 5 of a plane model):
%     r = mekolit_results (u, xy, km, ep, kr, bk);
%     [v, s] = mekolit_probe (xy, km, r, [linspace(0, 100, 201).', 5 * ones(201, 1)]);
%     plot (s, v(:, 1));
%
% See also MEKOLIT_RESULTS, MEKOLIT_PRINCIPAL, MEKOLIT_PLOT.

call_counts ('mekolit_probe', nargin, 4, 5, nargout, 3);
if nargin < 5
  et = [];
end
id = 'mekolit:probeInput';
xy = check_argument (id, 'Die Koordinatenmatrix xy von mekolit_probe', xy, 'numeric', 'matrix', 'nonempty', 'finite');
km = check_argument (id, 'Die Koinzidenzmatrix km von mekolit_probe', km, 'numeric', 'matrix', 'finite');
et = check_argument (id, 'Die Matrix der Elementtypen et von mekolit_probe', et, 'numeric', 'matrix', 'finite');
points = check_argument ('mekolit:probePoints', 'Die Punkte von mekolit_probe', points, 'numeric', 'matrix', ...
                         'finite');
[n_node, n_coord] = size (xy);
n_elem = size (km, 1);
km = fix (km + 0.1);
if any (km(:) < 0 | km(:) > n_node)
  error (id, 'Die Koinzidenzmatrix km von mekolit_probe enthaelt Knotennummern ausserhalb 1 bis %d.', n_node);
end
if ~isempty (et) && size (et, 1) ~= n_elem
  error (id, 'Die Matrix der Elementtypen et von mekolit_probe muss %d Zeilen haben (eine je Element).', n_elem);
end
if size (points, 2) ~= n_coord
  error ('mekolit:probePoints', 'Die Punkte von mekolit_probe brauchen %d Spalten (eine je Koordinate).', n_coord);
end
if isstruct (field)
  if numel (field) ~= 1 || ~isfield (field, 'stress') || size (field.stress, 1) ~= n_elem
    error (id, 'Das Ergebnis r von mekolit_probe passt nicht zum Netz (%d Elemente).', n_elem);
  end
  by_element = true;
  S = check_argument (id, 'Die Spannungen r.stress von mekolit_probe', field.stress, 'numeric');
  n_val = size (S, 3);
else
  field = check_argument (id, 'Das Feld von mekolit_probe', field, 'numeric', 'matrix');
  if isvector (field) && numel (field) == n_node
    field = field(:);
  end
  if size (field, 1) ~= n_node
    error (id, 'Das Feld von mekolit_probe braucht %d Zeilen (eine je Knoten).', n_node);
  end
  by_element = false;
  n_val = size (field, 2);
end

shape = element_shapes (km, et, n_coord);
n_point = size (points, 1);
v = NaN (n_point, n_val);
elem = zeros (n_point, 1);
kinds = unique (shape(~strcmp (shape, '')));
group = cell (numel (kinds), 1);
for k = 1:numel (kinds)
  e = find (strcmp (shape, kinds{k}));
  nn = numel (shape_at (kinds{k}, zeros (1, cell_dim (kinds{k}))));
  X = zeros (numel (e), nn, n_coord);
  for i = 1:nn
    X(:, i, :) = reshape (xy(km(e, i), :), numel (e), 1, n_coord);
  end
  size_e = max (max (X, [], 2) - min (X, [], 2), [], 3);
  lo = reshape (min (X, [], 2), numel (e), n_coord) - 1e-8 * size_e;
  hi = reshape (max (X, [], 2), numel (e), n_coord) + 1e-8 * size_e;
  group{k} = struct ('e', e, 'X', X, 'lo', lo, 'hi', hi, 'h', size_e, 'nn', nn);
end
for j = 1:n_point
  P = points(j, :);
  best = Inf;
  for k = 1:numel (kinds)
    g = group{k};
    c = find (all (g.lo <= P & g.hi >= P, 2));
    if isempty (c) || g.e(c(1)) > best
      continue;
    end
    [inside, xi] = locate (kinds{k}, g.X(c, :, :), g.h(c), P);
    hit = find (inside, 1);
    if ~isempty (hit) && g.e(c(hit)) < best
      best = g.e(c(hit));
      N = shape_at (kinds{k}, xi(hit, :));
      if by_element
        v(j, :) = N * reshape (S(best, 1:g.nn, :), g.nn, n_val);
      else
        v(j, :) = N * field(km(best, 1:g.nn), :);
      end
    end
  end
  if isfinite (best)
    elem(j) = best;
  end
end
outside = find (elem == 0);
if ~isempty (outside)
  warning ('mekolit:probeOutside', ...
           '%d von %d Punkten liegen ausserhalb des Netzes (der erste: Punkt %d); ihre Werte sind NaN.', ...
           numel (outside), n_point, outside(1));
end
s = [0; cumsum(sqrt (sum (diff (points, 1, 1) .^ 2, 2)))];
s = s(1:n_point);
end

function shape = element_shapes (km, et, n_coord)
% The cell of every element: from et's code by the element table, else
% from its node count; '' for elements that are not searched.
n_elem = size (km, 1);
shape = repmat ({''}, n_elem, 1);
nn = zeros (n_elem, 1);
for i = 1:n_elem
  last = find (km(i, :) > 0, 1, 'last');
  if ~isempty (last)
    nn(i) = last;
  end
end
by_count = {'line', 2; 'tri3', 3; 'quad4', 4; 'tri6', 6; 'quad8', 8};
if n_coord == 3
  by_count = {'line', 2; 'tet4', 4; 'hex8', 8; 'tet10', 10; 'hex20', 20};
elseif n_coord == 1
  by_count = {'line', 2};
end
for r = 1:size (by_count, 1)
  shape(nn == by_count{r, 2}) = by_count(r, 1);
end
if ~isempty (et)
  types = mekolit_types ();
  code = fix (et(:, 1) + 0.1);
  [known, row] = ismember (code, [types.code]);
  for i = find (known).'
    t = types(row(i));
    if strcmp (t.shape, 'line') || t.dim == n_coord
      shape{i} = t.shape;
    else
      shape{i} = '';                        % a surface in space
    end
  end
  shape(~known & code ~= 0) = {''};
end
% elements whose nodes the cell needs are not all there
need = zeros (n_elem, 1);
for r = 1:size (by_count, 1)
  need(strcmp (shape, by_count{r, 1})) = by_count{r, 2};
end
need(strcmp (shape, 'line')) = 2;
bad = need > 0 & need > nn;
for i = find (bad).'
  shape{i} = '';
end
for i = find (need > 0 & ~bad).'
  if any (km(i, 1:need(i)) < 1)
    shape{i} = '';
  end
end
end

function d = cell_dim (shape)
switch shape
  case 'line'
    d = 1;
  case {'tri3', 'tri6', 'quad4', 'quad8'}
    d = 2;
  otherwise
    d = 3;
end
end

function [inside, xi] = locate (shape, X, h, P)
% Natural coordinates xi (nc x d) of the point P in the candidate cells X
% (nc x nn x n_coord) of size h, and whether it lies in them.
nc = size (X, 1);
tol = 1e-8;
if strcmp (shape, 'line')
  A = reshape (X(:, 1, :), nc, []);
  D = reshape (X(:, 2, :), nc, []) - A;
  L2 = sum (D .^ 2, 2);
  t = sum ((P - A) .* D, 2) ./ L2;
  off = sqrt (sum ((A + t .* D - P) .^ 2, 2));
  inside = L2 > 0 & t >= -tol & t <= 1 + tol & off <= tol * sqrt (L2);
  xi = 2 * t - 1;
  return;
end
d = cell_dim (shape);
if any (strcmp (shape, {'tri3', 'tri6'}))
  xi = repmat ([1 1] / 3, nc, 1);
elseif any (strcmp (shape, {'tet4', 'tet10'}))
  xi = repmat ([1 1 1] / 4, nc, 1);
else
  xi = zeros (nc, d);
end
converged = false (nc, 1);
for it = 1:30
  [N, dN] = shape_at (shape, xi);
  for c = 1:nc
    Xc = reshape (X(c, :, :), size (X, 2), d);
    J = reshape (dN(c, :, :), size (X, 2), d).' * Xc;    % J(a, b) = dx_b / dxi_a
    res = P - N(c, :) * Xc;
    if rcond (J) < 1e-14
      xi(c, :) = NaN;
      continue;
    end
    step = res / J;
    xi(c, :) = xi(c, :) + step;
    converged(c) = max (abs (step)) < 1e-13 || norm (res) <= 1e-14 * h(c);
  end
  if all (converged | isnan (xi(:, 1)))
    break;
  end
end
N = shape_at (shape, xi);
res = zeros (nc, 1);
for c = 1:nc
  res(c) = norm (P - N(c, :) * reshape (X(c, :, :), size (X, 2), d));
end
switch shape
  case {'tri3', 'tri6'}
    in = all (xi >= -tol, 2) & sum (xi, 2) <= 1 + tol;
  case {'tet4', 'tet10'}
    in = all (xi >= -tol, 2) & sum (xi, 2) <= 1 + tol;
  otherwise
    in = all (abs (xi) <= 1 + tol, 2);
end
inside = in & res <= 1e-8 * h;
end
