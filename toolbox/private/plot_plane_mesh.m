function plot_plane_mesh (ax, xy, km, U, s, edges)
% PLOT_PLANE_MESH  Plane meshes: the deformed elements filled (blue), the undeformed
% outlines over them (grey).
%
%   plot_plane_mesh (ax, xy, km, U, s)
%   plot_plane_mesh (ax, xy, km, U, s, edges)
%
%   edges false (default true): instead of every element's edges only the
%   outline of the mesh, deformed and undeformed, so that a fine mesh
%   stays readable.
if nargin < 6
  edges = true;
end
F = plot_outline (km, xy);
V = xy(:, 1:2);
if edges
  draw = @plot_edges;
else
  draw = @plot_boundary;
end
if ~isempty (U) && s ~= 0
  W = V + s * plot_translations (U, 2, size (km, 2));
  patch ('parent', ax, 'faces', F, 'vertices', W, 'facecolor', [0.75 0.85 1], ...
         'edgecolor', 'none');
  draw (ax, W, F, [0 0.35 0.8]);
end
draw (ax, V, F, [0.55 0.55 0.55]);
end
