function label = plot_field (ax, xy, km, v, n_levels)
% PLOT_FIELD  Filled contours of a nodal field on a plane mesh.
%
%   label = plot_field (ax, xy, km, v, n_levels)
%
%   Each element is split into linear triangles (six-node triangles into
%   four, eight-node quadrilaterals into eight around their centre), and
%   each of those is cut exactly into the bands between consecutive levels
%   (plot_clip, all pieces at once).  The bands are one patch object, the
%   element edges one line object.  Returns the title text.
lo = min (v(km(km > 0)));
hi = max (v(km(km > 0)));
xy = xy(:, 1:2);
switch size (km, 2)
  case 6
    sub = [km(:, [1 4 6]); km(:, [4 2 5]); km(:, [6 5 3]); km(:, [4 5 6])];
  case 4
    sub = [km(:, [1 2 4]); km(:, [1 4 3])];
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

% Every (triangle, band) pair the triangle reaches into.
q = reshape (v(sub), size (sub));
first = min (n_levels, max (1, sum (lev <= min (q, [], 2), 2)));
last = min (n_levels, n_levels + 1 - sum (lev >= max (q, [], 2), 2));
cnt = max (first, last) - first + 1;
tri = repelem ((1:size (sub, 1)).', cnt);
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
plot_edges (ax, xy, plot_outline (km), [0.3 0.3 0.3]);
caxis (ax, [lo hi]);
colormap (ax, jet (n_levels));
colorbar (ax);
label = sprintf ('field: %.4g to %.4g', lo, hi);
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
