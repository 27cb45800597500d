function [bk, varargout] = mekolit_edge_load (xy, edges, q, varargin)
% MEKOLIT_EDGE_LOAD  Consistent nodal loads of a traction on element edges.
%
%   bk = mekolit_edge_load (xy, edges, q)
%   bk = mekolit_edge_load (xy, edges, q, bk)
%   bk = mekolit_edge_load (..., 'normal')
%   bk = mekolit_edge_load (..., 'normal', 'km', km)
%   bk = mekolit_edge_load (..., 'axisymmetric')
%
%   xy     n_node x 2 (or more) node coordinates, as given to mekolit.
%   edges  k x 2 straight two-node edges (constant-strain triangle meshes)
%          or k x 3 quadratic edges: the two end nodes, then the middle
%          node (eight-node quadrilaterals, six-node triangles), as
%          mekolit_read_msh returns them in groups(i).edges.  A quadratic
%          edge may be curved: it follows the parabola through its nodes.
%   q      the traction per unit length of edge (a force per length; for a
%          plane-stress model the stress times the thickness):
%            in x and y:  1 x 2 or k x 2  (qx, qy), constant along each edge;
%                         k x 4  (qx1, qy1, qx2, qy2), linear from the first
%                         end node to the second.
%            'normal':    1 x 1 or k x 1 constant, or k x 2 (q1, q2) linear:
%                         along the normal, positive pulling outward; on a
%                         curved edge the normal turns with the edge.
%                         With 'km', km (the incidences given to mekolit)
%                         the normal is the outward one of the element the
%                         edge belongs to (the one that holds both its end
%                         nodes), whichever way the edge runs: use it for
%                         gmsh curves, whose direction is the curve's.
%                         Without km it is the normal to the right of the
%                         edge's direction from its first end node to its
%                         second, outward only where the boundary runs
%                         counter-clockwise.
%   bk     nodal loads to add to (n_node x n_dof, n_dof >= 2: the loads go
%          to the first two columns); default zeros (n_node, 2).
%   'axisymmetric'  for axisymmetric models (x the radius): the traction
%          acts on the surface of revolution, so it is integrated times
%          2*pi*r along the edge (the loads are those of the whole ring).
%
%   The loads are the integrals of each edge node's shape function times
%   the traction along the edge (Gauss-Legendre, 20 points: exact for
%   straight edges, converged to rounding on curved ones).  A uniform
%   traction q on a straight quadratic edge of length h gives q*h times
%   1/6, 1/6 and 4/6 at its end nodes and its middle node; on a two-node
%   edge q*h/2 at each end.  The loads of all edges sum to q times their
%   length.
%
%   Example (the plate of examples/plate_hole.m, pulled by s0 on 'right'):
%     g = groups(strcmp ({groups.name}, 'right'));
%     bk = mekolit_edge_load (xy, g.edges, [s0 * t, 0]);
%
% See also MEKOLIT, MEKOLIT_READ_MSH, MEKOLIT_RESULTS.

call_counts ('mekolit_edge_load', nargin, 3, 8, nargout, 1);
check_argument ('mekolit:edgeLoad', 'Die Koordinatenmatrix xy von mekolit_edge_load', xy, 'numeric', 'matrix');
check_argument ('mekolit:edgeLoad', 'Die Kantenmatrix edges von mekolit_edge_load', edges, 'numeric', 'matrix', 'finite');
check_argument ('mekolit:edgeLoad', 'Die Last q von mekolit_edge_load', q, 'numeric', 'matrix');
normal = false;
axisymmetric = false;
km = [];
k0 = find (cellfun (@ischar, varargin), 1);
if ~isempty (k0)
  opts = varargin(k0:end);
  varargin = varargin(1:k0-1);
  i = 1;
  while i <= numel (opts)
    o = opts{i};
    if ~ischar (o)
      error ('mekolit:edgeLoad', 'Die Optionen von mekolit_edge_load sind Texte.');
    elseif strcmpi (o, 'normal')
      normal = true;
    elseif strcmpi (o, 'axisymmetric')
      axisymmetric = true;
    elseif strcmpi (o, 'km')
      if i == numel (opts) || ~isnumeric (opts{i + 1}) || ~isreal (opts{i + 1})
        error ('mekolit:edgeLoad', 'Nach der Option km folgt die Koinzidenzmatrix km.');
      end
      km = fix (double (opts{i + 1}) + 0.1);
      i = i + 1;
    else
      error ('mekolit:edgeLoad', 'Unbekannte Option von mekolit_edge_load: %s.', o);
    end
    i = i + 1;
  end
end
if numel (varargin) > 1
  error ('mekolit:edgeLoad', 'Zu viele Eingabewerte fuer mekolit_edge_load.');
end
if ~isnumeric (xy) || size (xy, 2) < 2
  error ('mekolit:edgeLoad', 'Die Koordinatenmatrix xy braucht mindestens zwei Spalten (x, y).');
end
xy = double (xy);
n_node = size (xy, 1);
if isempty (varargin)
  bk = zeros (n_node, 2);
else
  bk = varargin{1};
  if ~isnumeric (bk) || size (bk, 1) ~= n_node || size (bk, 2) < 2
    error ('mekolit:edgeLoad', 'Die Belastungsmatrix bk muss %d Zeilen und mindestens zwei Spalten haben.', n_node);
  end
  bk = double (bk);
end
edges = fix (double (edges) + 0.1);
k = size (edges, 1);
order = size (edges, 2);
if ~(order == 2 || order == 3) || any (edges(:) < 1 | edges(:) > n_node)
  error ('mekolit:edgeLoad', ...
         'Die Kanten edges brauchen je Zeile 2 oder 3 Knotennummern zwischen 1 und %d.', n_node);
end
if k == 0
  return;
end

% the traction at both ends of every edge: k x 2 per component
q = double (q);
if normal
  widths = [1 2];
else
  widths = [2 4];
end
if ~any (size (q, 2) == widths) || ~(size (q, 1) == 1 || size (q, 1) == k)
  if normal
    error ('mekolit:edgeLoad', 'Die Normalspannung q muss 1 oder %d Zeilen mit 1 oder 2 Spalten haben.', k);
  end
  error ('mekolit:edgeLoad', 'Die Streckenlast q muss 1 oder %d Zeilen mit 2 oder 4 Spalten haben.', k);
end
q = repmat (q, k / size (q, 1), 1);
if size (q, 2) == widths(1)
  q = [q, q];
end
if normal && ~isempty (km)
  q = q .* outward_sign (xy, edges, km);
end

% Gauss-Legendre points on [-1, 1] (Golub-Welsch)
m = 20;
b = (1:m-1) ./ sqrt (4 * (1:m-1) .^ 2 - 1);
[V, D] = eig (diag (b, 1) + diag (b, -1));
[s, idx] = sort (diag (D));
w = 2 * V(1, idx) .^ 2;

X = reshape (xy(edges, 1), k, order);
Y = reshape (xy(edges, 2), k, order);
F = zeros (k, order, 2);
for g = 1:m
  x = s(g);
  if order == 2
    N = [(1 - x) / 2, (1 + x) / 2];
    dN = [-0.5, 0.5];
  else
    N = [x * (x - 1) / 2, x * (x + 1) / 2, 1 - x ^ 2];
    dN = [x - 0.5, x + 0.5, -2 * x];
  end
  dx = X * dN.';
  dy = Y * dN.';
  a1 = (1 - x) / 2;
  a2 = (1 + x) / 2;
  if normal
    p = a1 * q(:, 1) + a2 * q(:, 2);
    tx = p .* dy;                           % q * n * |J|, n = (dy, -dx)/|J|
    ty = -p .* dx;
  else
    J = sqrt (dx .^ 2 + dy .^ 2);
    tx = (a1 * q(:, 1) + a2 * q(:, 3)) .* J;
    ty = (a1 * q(:, 2) + a2 * q(:, 4)) .* J;
  end
  if axisymmetric
    r = 2 * pi * (X * N.');
    tx = tx .* r;
    ty = ty .* r;
  end
  F(:, :, 1) = F(:, :, 1) + w(g) * tx * N;
  F(:, :, 2) = F(:, :, 2) + w(g) * ty * N;
end
bk(:, 1) = bk(:, 1) + accumarray (edges(:), reshape (F(:, :, 1), [], 1), [n_node, 1]);
bk(:, 2) = bk(:, 2) + accumarray (edges(:), reshape (F(:, :, 2), [], 1), [n_node, 1]);
end

function s = outward_sign (xy, edges, km)
% +1 where the normal to the right of an edge points out of the element
% that holds both its end nodes, -1 where it points in.
n_node = size (xy, 1);
[ne, nk] = size (km);
used = km >= 1 & km <= n_node;
[e, ~] = find (used);
A = sparse (e, km(used), 1, ne, n_node);
S = A(:, edges(:, 1)) .* A(:, edges(:, 2));
[el, ed] = find (S);
owner = zeros (size (edges, 1), 1);
owner(ed(end:-1:1)) = el(end:-1:1);      % the first element of each edge
lost = find (owner == 0, 1);
if ~isempty (lost)
  error ('mekolit:edgeLoad', 'Die Kante %d gehoert zu keinem Element der Koinzidenzmatrix km.', lost);
end
kk = km(owner, :);
ok = used(owner, :);
kk(~ok) = 1;
cx = sum (reshape (xy(kk, 1), size (kk)) .* ok, 2) ./ sum (ok, 2);
cy = sum (reshape (xy(kk, 2), size (kk)) .* ok, 2) ./ sum (ok, 2);
a = edges(:, 1);
b = edges(:, 2);
if size (edges, 2) == 3
  mx = xy(edges(:, 3), 1);
  my = xy(edges(:, 3), 2);
else
  mx = (xy(a, 1) + xy(b, 1)) / 2;
  my = (xy(a, 2) + xy(b, 2)) / 2;
end
nx = xy(b, 2) - xy(a, 2);                 % right of the direction a -> b
ny = -(xy(b, 1) - xy(a, 1));
s = sign (nx .* (mx - cx) + ny .* (my - cy));
s(s == 0) = 1;
end
