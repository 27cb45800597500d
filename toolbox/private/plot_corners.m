function F = plot_corners (km, xy)
% PLOT_CORNERS  The corners of each plane element around its boundary (mid-side
% nodes left out), for drawing meshes too fine for their mid-side nodes to show.
switch size (km, 2)
  case 8
    F = km(:, [1 2 4 3]);
  case 6
    F = km(:, 1:3);
  otherwise
    F = plot_outline (km, xy);
end
F = double (F);
F(F == 0) = NaN;
end
