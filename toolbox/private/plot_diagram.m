function label = plot_diagram (ax, xy, km, r, kind)
% PLOT_DIAGRAM  Normal-force, shear-force or bending-moment diagram of plane frames and beams.
%
%   label = plot_diagram (ax, xy, km, r, kind)
%
%   r is the struct of mekolit_results, kind 'N', 'V' or 'M'.  Along each
%   member the values are drawn across it, positive N and V on the side of
%   the member's local y axis (the member direction turned by +90 degrees;
%   for line beams along +w), M on the side of its tension fibre (a
%   sagging moment, positive, below a beam), scaled so that the largest shows as a sixth
%   of the model's size; the members are grey, the diagram a filled band,
%   and the largest value of each member is written at its place.
%   Returns the title text.
n_coord = size (xy, 2);
P = xy(:, 1:min (2, n_coord));
if n_coord == 1
  P = [xy, zeros(size (xy, 1), 1)];
end
F = r.end_forces;
if size (F, 1) ~= size (km, 1) || size (F, 2) < 4 + 2 * (n_coord > 1)
  error ('mekolit:plotDiagram', 'Die Ergebnisse r passen nicht zu %d Elementen.', size (km, 1));
end
if n_coord == 1
  F = [nan(size (F, 1), 1), F(:, 1:2), nan(size (F, 1), 1), F(:, 3:4)];
else
  bar = isnan (F(:, 3)) & ~isnan (F(:, 2));        % plane bars: N1 N2 only
  F = F(:, 1:6);
  F(bar, :) = [F(bar, 1), zeros(nnz (bar), 2), F(bar, 2), zeros(nnz (bar), 2)];
end
if kind == 'N'
  needed = [1 4];
else
  needed = [2 3 5 6];
end
t = linspace (0, 1, 21);
m = size (km, 1);
S = cell (m, 1);
V = cell (m, 1);
for e = 1:m
  a = km(e, 1);
  b = km(e, 2);
  if a < 1 || b < 1
    continue;
  end
  L = norm (P(b, :) - P(a, :));
  if L == 0 || any (isnan (F(e, needed)))
    continue;
  end
  [S{e}, V{e}] = diagram_values (F(e, :), L, kind, t);
end
vmax = max ([0, cellfun(@(v) max (abs (v)), V(~cellfun (@isempty, V))).']);
used = unique (km(km > 0));
size_model = max (max (P(used, :), [], 1) - min (P(used, :), [], 1));
scale = 0;
if vmax > 0
  scale = size_model / 6 / vmax;
end
plot_segments (ax, P, km, [0.4 0.4 0.4], 2);
colors = struct ('N', [0.2 0.5 0.9], 'V', [0.2 0.7 0.3], 'M', [0.9 0.4 0.2]);
c = colors.(kind);
for e = 1:m
  if isempty (V{e})
    continue;
  end
  a = km(e, 1);
  b = km(e, 2);
  d = P(b, :) - P(a, :);
  ex = d / norm (d);
  ey = [-ex(2), ex(1)];
  X = P(a, 1) + t * d(1);
  Y = P(a, 2) + t * d(2);
  side = 1 - 2 * (kind == 'M');
  Xd = X + side * scale * V{e} * ey(1);
  Yd = Y + side * scale * V{e} * ey(2);
  patch (ax, [X, fliplr(Xd)], [Y, fliplr(Yd)], c, 'facealpha', 0.35, 'edgecolor', c);
  [~, k] = max (abs (V{e}));
  if abs (V{e}(k)) > 1e-9 * vmax
    text (ax, Xd(k), Yd(k), sprintf (' %.3g', V{e}(k)), 'fontsize', 8);
  end
end
names = struct ('N', 'normal force N', 'V', 'shear force V', 'M', 'bending moment M');
label = sprintf ('%s (largest %.3g)', names.(kind), vmax);
end
