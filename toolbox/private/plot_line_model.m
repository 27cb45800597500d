function plot_line_model (ax, xy, km, U, s, n_coord)
% PLOT_LINE_MODEL  Two-node elements: the undeformed members grey, the deformed ones blue;
% beams, plane and space frames bent with their nodal rotations.
km = km(all (km > 0, 2), :);
n_dof = size (U, 2);
P = xy;
if n_coord == 1
  P = [xy, zeros(size (xy, 1), 1)];
end
plot_segments (ax, P, km, [0.6 0.6 0.6], 1);
plot_nodes (ax, P, 'k');
if isempty (U) || s == 0
  return;
end
t = linspace (0, 1, 17);
H = [1 - 3*t.^2 + 2*t.^3; t - 2*t.^2 + t.^3; 3*t.^2 - 2*t.^3; -t.^2 + t.^3];
if n_coord == 3 && n_dof == 6
  plot_space_frame (ax, P, km, U, s, H, t);
  return;
end
bend = (n_coord == 1 && n_dof >= 2) || (n_coord == 2 && n_dof == 3);
if ~bend
  T = plot_translations (U, n_coord, 2);
  plot_segments (ax, P + s * T, km, [0 0.35 0.8], 2);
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
    % the rotations are dw/dx; along a member from the larger x they turn
    r1 = U(a, 2) * sign (d(1)); r2 = U(b, 2) * sign (d(1));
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
T = plot_translations (U, n_coord, 2);
plot_nodes (ax, P + s * T, 'b');
end
