function plot_plane_mesh (ax, xy, km, U, s)
% PLOT_PLANE_MESH  Plane meshes: the deformed elements filled (blue), the undeformed
% outlines over them (grey).
F = plot_outline (km);
V = xy(:, 1:2);
if ~isempty (U) && s ~= 0
  W = V + s * plot_translations (U, 2, size (km, 2));
  patch ('parent', ax, 'faces', F, 'vertices', W, 'facecolor', [0.75 0.85 1], ...
         'edgecolor', 'none');
  plot_edges (ax, W, F, [0 0.35 0.8]);
end
plot_edges (ax, V, F, [0.55 0.55 0.55]);
end
