function ax = mekolit_plot (xy, km, u, varargin)
% MEKOLIT_PLOT  Undeformed and deformed structure, or the field, of a model.
%
%   mekolit_plot (xy, km)
%   mekolit_plot (xy, km, u)
%   mekolit_plot (xy, km, u, 'name', value, ...)
%   ax = mekolit_plot (...)
%
%   xy  n_node x n_coord node coordinates, km n_elem x n_enode incidences,
%   both as given to mekolit; u the solution, either the node-major vector
%   from mekolit_solve or an n_node x n_dof matrix (one row per node).
%   The picture follows from the model's shape:
%     two-node elements, n_coord = 1   line beam: deflection w over x, the
%                                      deformed line drawn with the nodal
%                                      rotations (w, phi per node)
%     two-node elements, n_coord = 2   plane bar (u v) straight, plane frame
%                                      (u v phi) with bent members
%     two-node elements, n_coord = 3   space bar or frame, 3-D view
%     three-node triangles             deformed mesh over the undeformed one
%     eight-node quadrilaterals        the same; edges drawn through the
%                                      mid-side nodes, boundary 1 5 2 8 4 6 3 7
%     six-node triangles, one DOF      filled contours of the scalar field
%   The displacements are scaled so that the largest one appears as a tenth
%   of the model's size (rounded to 1, 2 or 5 times a power of ten); the
%   title names the factor.  Draws into the current axes; with a figure
%   made by figure ('visible', 'off') it runs without a display.
%
%   Options:
%     'scale'   displacement scale factor (0 draws the undeformed model)
%     'dof'     DOFs per node of a vector u (default numel (u) / n_node)
%     'field'   one value per node (e.g. a stress) drawn as filled contours
%               on the undeformed plane mesh of triangles or quadrilaterals
%     'levels'  number of contour bands of a field (default 12)
%     'title'   title text (default: what is shown and the scale)
%     'file'    name of a PNG file to write the figure into (print -dpng)
%
%   Example:
%     figure ('visible', 'off');
%     mekolit_plot (xy, km, u, 'scale', 50, 'file', 'truss.png');
%
% See also MEKOLIT, MEKOLIT_SOLVE.

narginchk (2, inf);
if nargin < 3
  u = [];
end
opt = struct ('scale', [], 'dof', [], 'field', [], 'levels', 12, 'title', [], 'file', '');
if mod (numel (varargin), 2) ~= 0
  error ('mekolit:plotOption', 'Optionen von mekolit_plot kommen paarweise: Name, Wert.');
end
for k = 1:2:numel (varargin)
  name = lower (varargin{k});
  if ~ischar (name) || ~isfield (opt, name)
    error ('mekolit:plotOption', 'Unbekannte Option von mekolit_plot: %s.', num2str (varargin{k}));
  end
  opt.(name) = varargin{k+1};
end

xy = double (xy);
km = fix (double (km) + 0.1);
[n_node, n_coord] = size (xy);
n_enode = size (km, 2);
if any (km(:) < 0 | km(:) > n_node)
  error ('mekolit:plotNodes', 'Die Koinzidenzmatrix km enthaelt Knotennummern ausserhalb 1 bis %d.', n_node);
end
U = node_rows (u, n_node, opt.dof);
n_dof = size (U, 2);

ax = gca ();
hold (ax, 'on');
if ~isempty (opt.field)
  if numel (opt.field) ~= n_node || n_enode < 3
    error ('mekolit:plotField', ...
           'Die Option field braucht einen Wert je Knoten eines ebenen Netzes (%d Knoten).', n_node);
  end
  label = plot_field (ax, xy, km, double (opt.field(:)), opt.levels);
elseif n_enode == 6 && n_dof == 1
  label = plot_field (ax, xy, km, U(:, 1), opt.levels);
else
  s = scale_factor (xy, km, U, n_coord, opt.scale);
  if n_enode == 2
    plot_lines (ax, xy, km, U, s, n_coord);
  else
    plot_mesh (ax, xy, km, U, s);
  end
  if isempty (U) || s == 0
    label = 'model';
  else
    label = sprintf ('deformed shape (displacements x %g)', s);
  end
end
if n_coord < 3
  axis (ax, 'equal');
else
  view (ax, 3);
  axis (ax, 'equal');
  grid (ax, 'on');
  xlabel (ax, 'x');
  ylabel (ax, 'y');
  zlabel (ax, 'z');
end
if ~isempty (opt.title)
  label = opt.title;
end
title (ax, label);
hold (ax, 'off');
if ~isempty (opt.file)
  print (ancestor (ax, 'figure'), '-dpng', '-r100', opt.file);
end
if nargout == 0
  clear ax;
end
end

function U = node_rows (u, n_node, n_dof)
% The solution as one row per node.
if isempty (u)
  U = zeros (n_node, 0);
  return;
end
u = double (u);
if size (u, 1) == n_node && ~isvector (u)
  U = u;
  return;
end
if isempty (n_dof)
  n_dof = numel (u) / n_node;
end
if n_dof ~= fix (n_dof) || numel (u) ~= n_dof * n_node
  error ('mekolit:plotSolution', ...
         'Der Loesungsvektor u passt nicht zu %d Knoten.', n_node);
end
U = reshape (u(:), n_dof, n_node).';
end

function s = scale_factor (xy, km, U, n_coord, s)
% Displacement scale: the largest translation shows as a tenth of the size.
if ~isempty (s)
  return;
end
T = translations (U, n_coord, size (km, 2));
used = unique (km(km > 0));
size_model = max (max (xy(used, :), [], 1) - min (xy(used, :), [], 1));
dmax = max (sqrt (sum (T .^ 2, 2)));
if isempty (dmax) || dmax == 0 || size_model == 0
  s = 1;
  return;
end
s = 0.1 * size_model / dmax;
p = 10 ^ floor (log10 (s));
steps = [1 2 5 10];
s = p * steps(find (steps * p <= s, 1, 'last'));
end

function T = translations (U, n_coord, n_enode)
% Nodal translations in the drawing's coordinates (beams: 0 and w).
n = size (U, 1);
if isempty (U)
  T = zeros (n, max (n_coord, 2));
elseif n_coord == 1 && n_enode == 2
  T = [zeros(n, 1), U(:, 1)];
else
  k = min (n_coord, size (U, 2));
  T = [U(:, 1:k), zeros(n, n_coord - k)];
end
end

function plot_lines (ax, xy, km, U, s, n_coord)
% Two-node elements: the undeformed members grey, the deformed ones blue;
% beams, plane and space frames bent with their nodal rotations.
km = km(all (km > 0, 2), :);
n_dof = size (U, 2);
P = xy;
if n_coord == 1
  P = [xy, zeros(size (xy, 1), 1)];
end
draw_segments (ax, P, km, [0.6 0.6 0.6], 1);
plot_nodes (ax, P, 'k');
if isempty (U) || s == 0
  return;
end
t = linspace (0, 1, 17);
H = [1 - 3*t.^2 + 2*t.^3; t - 2*t.^2 + t.^3; 3*t.^2 - 2*t.^3; -t.^2 + t.^3];
if n_coord == 3 && n_dof == 6
  plot_frames3d (ax, P, km, U, s, H, t);
  return;
end
bend = (n_coord == 1 && n_dof >= 2) || (n_coord == 2 && n_dof == 3);
if ~bend
  T = translations (U, n_coord, 2);
  draw_segments (ax, P + s * T, km, [0 0.35 0.8], 2);
  plot_nodes (ax, P + s * T, 'b');
  return;
end
X = nan (numel (t) + 1, size (km, 1));
Y = X;
for e = 1:size (km, 1)
  a = km(e, 1);
  b = km(e, 2);
  d = P(b, :) - P(a, :);
  L = norm (d);
  if L == 0
    continue;
  end
  if n_coord == 1
    ex = [1 0];
    ey = [0 1];
    w1 = U(a, 1); w2 = U(b, 1);
    u1 = 0; u2 = 0;
    r1 = U(a, 2); r2 = U(b, 2);
    d = [d(1), 0];
    L = abs (d(1));
  else
    ex = d / L;
    ey = [-ex(2), ex(1)];
    u1 = U(a, 1:2) * ex.'; u2 = U(b, 1:2) * ex.';
    w1 = U(a, 1:2) * ey.'; w2 = U(b, 1:2) * ey.';
    r1 = U(a, 3); r2 = U(b, 3);
  end
  w = [w1, L * r1, w2, L * r2] * H;
  v = u1 * (1 - t) + u2 * t;
  X(1:end-1, e) = P(a, 1) + t * d(1) + s * (v * ex(1) + w * ey(1));
  Y(1:end-1, e) = P(a, 2) + t * d(2) + s * (v * ex(2) + w * ey(2));
end
plot (ax, X(:), Y(:), '-', 'color', [0 0.35 0.8], 'linewidth', 2);
T = translations (U, n_coord, 2);
plot_nodes (ax, P + s * T, 'b');
end

function plot_frames3d (ax, P, km, U, s, H, t)
% Space frame members bent in their local x-y and x-z planes.  Local axes
% as the element takes them: ey horizontal (global y for a vertical
% member), ez = ex x ey; v' = rotation about ez, w' = -rotation about ey.
C = nan ((numel (t) + 1) * size (km, 1), 3);
for e = 1:size (km, 1)
  a = km(e, 1);
  b = km(e, 2);
  d = P(b, :) - P(a, :);
  L = norm (d);
  if L == 0
    continue;
  end
  ex = d / L;
  D = sqrt (ex(1)^2 + ex(2)^2);
  if D >= 1e-7
    ey = [-ex(2), ex(1), 0] / D;
  else
    ey = [0 1 0];
  end
  ez = cross (ex, ey);
  R = [ex; ey; ez];
  ta = R * U(a, 1:3).';  ra = R * U(a, 4:6).';
  tb = R * U(b, 1:3).';  rb = R * U(b, 4:6).';
  v = [ta(2), L * ra(3), tb(2), L * rb(3)] * H;
  w = [ta(3), -L * ra(2), tb(3), -L * rb(2)] * H;
  x = ta(1) * (1 - t) + tb(1) * t;
  rows_e = (e - 1) * (numel (t) + 1) + (1:numel (t));
  C(rows_e, :) = P(a, :) + t.' * d + s * (x.' * ex + v.' * ey + w.' * ez);
end
plot3 (ax, C(:, 1), C(:, 2), C(:, 3), '-', 'color', [0 0.35 0.8], 'linewidth', 2);
plot_nodes (ax, P + s * U(:, 1:3), 'b');
end

function draw_segments (ax, P, km, color, width)
% One line object for all two-node elements, broken by NaN.
n = size (km, 1);
idx = [km, ones(n, 1)].';
C = [P; nan(1, size (P, 2))];
idx(3, :) = size (C, 1);
C = C(idx(:), :);
if size (P, 2) == 3
  plot3 (ax, C(:, 1), C(:, 2), C(:, 3), '-', 'color', color, 'linewidth', width);
else
  plot (ax, C(:, 1), C(:, 2), '-', 'color', color, 'linewidth', width);
end
end

function plot_nodes (ax, P, color)
% Node dots, left out where they would crowd the picture.
if size (P, 1) > 60
  return;
end
if size (P, 2) == 3
  plot3 (ax, P(:, 1), P(:, 2), P(:, 3), '.', 'color', color, 'markersize', 10);
else
  plot (ax, P(:, 1), P(:, 2), '.', 'color', color, 'markersize', 10);
end
end

function plot_mesh (ax, xy, km, U, s)
% Plane meshes: the deformed elements filled (blue), the undeformed
% outlines over them (grey).
F = outline (km);
V = xy(:, 1:2);
if ~isempty (U) && s ~= 0
  W = V + s * translations (U, 2, size (km, 2));
  patch ('parent', ax, 'faces', F, 'vertices', W, 'facecolor', [0.75 0.85 1], ...
         'edgecolor', [0 0.35 0.8]);
end
patch ('parent', ax, 'faces', F, 'vertices', V, 'facecolor', 'none', ...
       'edgecolor', [0.55 0.55 0.55]);
end

function F = outline (km)
% The boundary of each element through all its nodes, in drawing order.
switch size (km, 2)
  case 8
    F = km(:, [1 5 2 8 4 6 3 7]);
  case 6
    F = km(:, [1 4 2 5 3 6]);
  otherwise
    F = km;
end
F = double (F);
F(F == 0) = NaN;
end

function label = plot_field (ax, xy, km, v, n_levels)
% Filled contours of a nodal field on a plane mesh: each element is split
% into linear triangles (six-node triangles into four, eight-node
% quadrilaterals into eight around their centre), and each of those is
% cut exactly into the bands between consecutive levels.
lo = min (v(km(km > 0)));
hi = max (v(km(km > 0)));
xy = xy(:, 1:2);
switch size (km, 2)
  case 6
    sub = [km(:, [1 4 6]); km(:, [4 2 5]); km(:, [6 5 3]); km(:, [4 5 6])];
  case 8
    ring = km(:, [1 5 2 8 4 6 3 7]);
    m = size (km, 1);
    c = size (xy, 1) + (1:m).';
    xy = [xy; [mean(reshape (xy(km, 1), size (km)), 2), mean(reshape (xy(km, 2), size (km)), 2)]];
    v = [v; mean(reshape (v(km), size (km)), 2)];
    sub = zeros (0, 3);
    for k = 1:8
      sub = [sub; ring(:, k), ring(:, mod (k, 8) + 1), c];
    end
  otherwise
    sub = km(:, 1:3);
end
if hi == lo
  hi = lo + 1;
end
lev = linspace (lo, hi, n_levels + 1);
Vx = zeros (0, 2);
F = zeros (0, 5);
C = zeros (0, 1);
for t = 1:size (sub, 1)
  p = xy(sub(t, :), 1:2);
  q = v(sub(t, :));
  first = min (n_levels, max (1, find (lev <= min (q), 1, 'last')));
  last = min (n_levels, find (lev >= max (q), 1, 'first') - 1);
  for k = first:max (first, last)
    [pp, qq] = clip (p, q, lev(k), 1);
    if size (pp, 1) >= 3
      pp = clip (pp, qq, lev(k+1), 0);
    end
    m = size (pp, 1);
    if m >= 3
      F(end+1, :) = [size(Vx, 1) + (1:m), nan(1, 5 - m)];
      Vx = [Vx; pp];
      C(end+1, 1) = (lev(k) + lev(k+1)) / 2;
    end
  end
end
patch ('parent', ax, 'faces', F, 'vertices', Vx, 'facevertexcdata', C, ...
       'facecolor', 'flat', 'edgecolor', 'none');
patch ('parent', ax, 'faces', outline (km), 'vertices', xy, ...
       'facecolor', 'none', 'edgecolor', [0.3 0.3 0.3]);
caxis (ax, [lo hi]);
colormap (ax, jet (n_levels));
colorbar (ax);
label = sprintf ('field: %.4g to %.4g', lo, hi);
end

function [P, Q] = clip (P, Q, level, keep_above)
% Cuts the polygon P with values Q (linear along its edges) at a level,
% keeping the part above (keep_above = 1) or below it.
n = size (P, 1);
out = zeros (0, 2);
val = zeros (0, 1);
sgn = 2 * keep_above - 1;
for i = 1:n
  j = mod (i, n) + 1;
  di = sgn * (Q(i) - level);
  dj = sgn * (Q(j) - level);
  if di >= 0
    out(end+1, :) = P(i, :);
    val(end+1, 1) = Q(i);
  end
  if (di >= 0) ~= (dj >= 0)
    r = di / (di - dj);
    out(end+1, :) = P(i, :) + r * (P(j, :) - P(i, :));
    val(end+1, 1) = level;
  end
end
P = out;
Q = val;
end
