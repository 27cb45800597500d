function plot_space_frame (ax, P, km, U, s, H, t)
% PLOT_SPACE_FRAME  Space frame members bent in their local x-y and x-z planes.  Local axes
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
