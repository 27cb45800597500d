function label = plot_field (ax, xy, km, v, n_levels, style)
% PLOT_FIELD  Filled contours of a nodal field on a plane mesh.
%
%   label = plot_field (ax, xy, km, v, n_levels)
%   label = plot_field (ax, xy, km, v, n_levels, style)
%
%   Each element is split into linear triangles (six-node triangles into
%   four, eight-node quadrilaterals into eight around their centre), and
%   each of those is cut exactly into the bands between consecutive levels
%   (plot_clip, all pieces at once).  The bands are one patch object, the
%   element edges one line object.  A mesh of more than style.many
%   elements, whose elements are a pixel or two in the picture, is drawn
%   faster: one patch of the element corners with the colours interpolated
%   between them.  Returns the title text.
%
%   style   struct (every field optional):
%             edges  draw the element edges (default true); without them
%                    the outline of the mesh is drawn
%             clim   [lo hi] of the colour scale (default: the field's
%                    range); values beyond take the end colours
%             name   label of the colour bar (default 'field')
%             many   element count above which the fast drawing is used
%                    (default 20000)
if nargin < 6
  style = struct ();
end
style = defaults (style, struct ('edges', true, 'clim', [], 'name', 'field', 'many', 20000));
lo = min (v(km(km > 0)));
hi = max (v(km(km > 0)));
xy = xy(:, 1:2);
if ~isempty (style.clim)
  lo = style.clim(1);
  hi = style.clim(2);
end
if hi == lo
  hi = lo + 1;
end
range = sprintf ('field: %.4g to %.4g', min (v(km(km > 0))), max (v(km(km > 0))));
if size (km, 1) > style.many
  F = plot_corners (km, xy);
  patch ('parent', ax, 'faces', F, 'vertices', xy, 'facevertexcdata', v, ...
         'facecolor', 'interp', 'edgecolor', 'none');
  label = finish (ax, xy, km, lo, hi, n_levels, style, range);
  return;
end
v = min (max (v, lo), hi);
n_xy = size (xy, 1);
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
  case 4
    Q = plot_outline (km, xy);
    sub = [Q(:, [1 2 3]); Q(:, [1 3 4])];
    sub = sub(all (~isnan (sub), 2), :);
  otherwise
    sub = km(:, 1:3);
end
lev = linspace (lo, hi, n_levels + 1);

% Every (triangle, band) pair the triangle reaches into.
q = reshape (v(sub), size (sub));
first = min (n_levels, max (1, sum (lev <= min (q, [], 2), 2)));
last = min (n_levels, n_levels + 1 - sum (lev >= max (q, [], 2), 2));
cnt = max (first, last) - first + 1;
tri = reshape (repelem ((1:size (sub, 1)).', cnt), [], 1);  % a column also for one triangle
start = cumsum ([1; cnt(1:end-1)]);
band = first(tri) + (1:numel (tri)).' - start(tri);

X = reshape (xy(sub(tri, :), 1), [], 3);
Y = reshape (xy(sub(tri, :), 2), [], 3);
Q = q(tri, :);
m = 3 * ones (numel (tri), 1);
[X, Y, Q, m] = plot_clip (X, Y, Q, m, lev(band).', 1);
[X, Y, ~, m] = plot_clip (X, Y, Q, m, lev(band + 1).', 0);
[F, V] = faces_of (X, Y, m);
C = (lev(band) + lev(band + 1)).' / 2;
patch ('parent', ax, 'faces', F, 'vertices', V, 'facevertexcdata', C(m >= 3), ...
       'facecolor', 'flat', 'edgecolor', 'none');
label = finish (ax, xy(1:n_xy, :), km, lo, hi, n_levels, style, range);
end

function label = finish (ax, xy, km, lo, hi, n_levels, style, range)
% The edges (or the outline of the mesh), the colour scale and its bar.
if style.edges
  plot_edges (ax, xy, plot_outline (km, xy), [0.3 0.3 0.3]);
else
  plot_boundary (ax, xy, plot_outline (km, xy), [0.3 0.3 0.3]);
end
caxis (ax, [lo hi]);
colormap (ax, jet (n_levels));
cb = colorbar (ax);
ylabel (cb, style.name);
label = range;
end

function s = defaults (s, d)
% The fields of d that s does not set.
names = fieldnames (d);
for k = 1:numel (names)
  if ~isfield (s, names{k})
    s.(names{k}) = d.(names{k});
  end
end
end

function [F, V] = faces_of (X, Y, m)
% Faces (NaN-padded rows) and vertices of the polygons with 3 or more
% corners; polygon i has corners X(i, 1:m(i)), Y(i, 1:m(i)).
ok = m >= 3;
X = X(ok, :);
Y = Y(ok, :);
m = m(ok);
used = (1:size (X, 2)) <= m;
Xt = X.';
Yt = Y.';
V = [Xt(used.'), Yt(used.')];
id = zeros (size (Xt));
id(used.') = 1:size (V, 1);
F = id.';
F(F == 0) = NaN;
end
