function label = plot_shell (ax, X, km, U, v, opt, style)
% PLOT_SHELL  Plates and shells drawn as their surfaces, for mekolit_plot.
%
%   label = plot_shell (ax, X, km, U, v, opt, style)
%
%   X      n_node x 3 coordinates (a plate's z = 0)
%   km     n_elem x 3 or 4 corners (quadrilaterals 1, 2, 4, 3 around)
%   U      n_node x 3 translations (a plate's w along z) or empty
%   v      n_node x 1 field to colour the surface by (interpolated between
%          the corners), or empty: the surface plain
%   opt    mekolit_plot's options (scale, levels, name); style its style
%   The surface is drawn on the deformed shape when U is given (scaled as
%   mekolit_plot scales), over the undeformed edges.
F = km;
if size (km, 2) == 4
  F = km(:, [1 2 4 3]);
end
s = 0;
if ~isempty (U)
  s = plot_scale (X, km, U, 3, opt.scale);
end
P = X;
if s ~= 0
  P = X + s * U;
  patch ('parent', ax, 'faces', F, 'vertices', X, 'facecolor', 'none', 'edgecolor', [0.75 0.75 0.75]);
end
edge = 'k';
if ~style.edges
  edge = 'none';
end
if isempty (v)
  patch ('parent', ax, 'faces', F, 'vertices', P, 'facecolor', [0.85 0.88 0.95], 'edgecolor', edge);
  label = 'model';
  if s ~= 0
    label = sprintf ('deformed shape (displacements x %g)', s);
  end
  return;
end
patch ('parent', ax, 'faces', F, 'vertices', P, 'facevertexcdata', double (v(:)), ...
       'facecolor', 'interp', 'edgecolor', edge);
if ~isempty (style.clim)
  caxis (ax, style.clim);
end
colormap (ax, jet (max (2, opt.levels)));
c = colorbar (ax);
name = style.name;
if isempty (name)
  name = 'field';
end
ylabel (c, name);
label = sprintf ('%s: %.4g to %.4g', name, min (v(:)), max (v(:)));
end
