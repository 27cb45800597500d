function plot_segments (ax, P, km, color, width)
% PLOT_SEGMENTS  One line object for all two-node elements, broken by NaN.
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
