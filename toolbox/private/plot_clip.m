function [X, Y, Q, m] = plot_clip (X, Y, Q, m, level, keep_above)
% PLOT_CLIP  Cuts many polygons at once at a level of a linear field.
%
%   [X, Y, Q, m] = plot_clip (X, Y, Q, m, level, keep_above)
%
%   Polygon i has the corners (X(i, k), Y(i, k)), k = 1..m(i), with the
%   field values Q(i, k), linear along its edges; level is a scalar or one
%   value per polygon.  Keeps the part with values above the level
%   (keep_above = 1) or below it (0).  The result has the same layout;
%   columns past m(i) are padding.
[n, w] = size (X);
if isscalar (level)
  level = level * ones (n, 1);
end
sgn = 2 * keep_above - 1;
OX = zeros (n, 2 * w);
OY = OX;
OQ = OX;
keep = false (n, 2 * w);
r = (1:n).';
for i = 1:w
  j = mod (i, max (m, 1)) + 1;           % the next corner, cyclic
  at = r + (j - 1) * n;
  valid = i <= m;
  di = sgn * (Q(:, i) - level);
  dj = sgn * (Q(at) - level);
  a = valid & di >= 0;                   % corner i kept
  OX(a, 2*i-1) = X(a, i);
  OY(a, 2*i-1) = Y(a, i);
  OQ(a, 2*i-1) = Q(a, i);
  keep(a, 2*i-1) = true;
  b = valid & ((di >= 0) ~= (dj >= 0));  % edge i-j cut by the level
  t = di(b) ./ (di(b) - dj(b));
  OX(b, 2*i) = X(b, i) + t .* (X(at(b)) - X(b, i));
  OY(b, 2*i) = Y(b, i) + t .* (Y(at(b)) - Y(b, i));
  OQ(b, 2*i) = level(b);
  keep(b, 2*i) = true;
end
m = sum (keep, 2);
[~, order] = sort (~keep, 2);            % kept entries first, in order
at = r + (order - 1) * n;
width = max ([m; 1]);
X = reshape (OX(at(:, 1:width)), n, width);
Y = reshape (OY(at(:, 1:width)), n, width);
Q = reshape (OQ(at(:, 1:width)), n, width);
end
