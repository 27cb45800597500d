function plot_nodes (ax, P, color)
% PLOT_NODES  Node dots, left out where they would crowd the picture.
if size (P, 1) > 60
  return;
end
if size (P, 2) == 3
  plot3 (ax, P(:, 1), P(:, 2), P(:, 3), '.', 'color', color, 'markersize', 10);
else
  plot (ax, P(:, 1), P(:, 2), '.', 'color', color, 'markersize', 10);
end
end
