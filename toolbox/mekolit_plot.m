function [ax, varargout] = mekolit_plot (xy, km, u, varargin)
% MEKOLIT_PLOT  Undeformed and deformed structure, or the field, of a model.
%
%   mekolit_plot (xy, km)
%   mekolit_plot (xy, km, u)
%   mekolit_plot (xy, km, u, 'name', value, ...)
%   ax = mekolit_plot (...)
%
%   xy  n_node x n_coord node coordinates, km n_elem x n_enode incidences,
%   both as given to mekolit; u the solution, either the node-major vector
%   from mekolit_solve or an n_node x n_dof matrix (one row per node), the
%   struct r of mekolit_results (its displacements are then drawn, and
%   the options 'diagram' and 'stress' read it), or the mode shapes phi of
%   mekolit_modes (n_node x n_dof x k), of which one mode is drawn like a
%   deformed shape.
%   The picture follows from the model's shape:
%     two-node elements, n_coord = 1   line beam: deflection w over x, the
%                                      deformed line drawn with the nodal
%                                      rotations (w, phi per node)
%     two-node elements, n_coord = 2   plane bar (u v) straight, plane frame
%                                      (u v phi) with bent members
%     two-node elements, n_coord = 3   space bar or frame, 3-D view
%     three-node triangles             deformed mesh over the undeformed one
%     four-node quadrilaterals         the same, boundary 1 2 4 3
%     eight-node quadrilaterals        the same; edges drawn through the
%                                      mid-side nodes, boundary 1 5 2 8 4 6 3 7
%     plane elements, one DOF          filled contours of the scalar field
%     plates (n_coord = 2, three DOFs) and shells (n_coord = 3; three
%       nodes, or four in one plane): the surface, deformed by w (plates)
%       or the translations, coloured by 'field' (for example a column of
%       r.nodal_shell_forces)
%     solids (n_coord = 3; tetrahedra, hexahedra: 4, 10, 8, 20 nodes)
%                                      the boundary faces, deformed over the
%                                      undeformed edges; 'field', 'stress'
%                                      (also sz, tyz, tzx) or a scalar u in
%                                      colour on them
%   The displacements are scaled so that the largest one appears as a tenth
%   of the model's size (rounded to 1, 2 or 5 times a power of ten); the
%   title names the factor.  Draws into the current axes; with a figure
%   made by figure ('visible', 'off') it runs without a display.
%   Meshes of 1e5 elements and more are drawn and printed in seconds by
%   Octave's OpenGL graphics (qt or fltk): without a display, start Octave
%   under a virtual X server, xvfb-run octave (Debian: xvfb, xauth and
%   libgl1-mesa-dri); gnuplot, Octave's toolkit without any display,
%   prints such meshes far more slowly.  Above 20000 elements a field is
%   drawn with its colours interpolated between the element corners rather
%   than cut into exact bands.
%
%   Options:
%     'scale'   displacement scale factor (0 draws the undeformed model)
%     'dof'     DOFs per node of a vector u (default numel (u) / n_node)
%     'field'   one value per node (e.g. a stress) drawn as filled contours
%               on the undeformed plane mesh of triangles or quadrilaterals
%     'levels'  number of contour bands of a field (default 12)
%     'clim'    [lo hi]: the range of the colour scale of a field (default
%               its smallest and largest value); values beyond show in the
%               end colours
%     'name'    what the field is, the label of its colour bar (default
%               'field', or the stress shown)
%     'edges'   true or false: draw every element's edges (default: true
%               up to 5000 elements); without them only the outline of the
%               mesh is drawn, so that a fine mesh does not hide its field
%     'mode'    the mode j of an n_node x n_dof x k u to draw (default 1)
%     'omega'   the angular frequencies of mekolit_modes: the title then
%               names omega(j) and the frequency omega(j)/(2*pi)
%     'diagram' 'N', 'V' or 'M': normal-force, shear-force or bending-moment
%               diagram of a plane frame or line beam (of a plane truss: N)
%               from r; values drawn across the members, positive N and V
%               on the side of the member's local y axis (its direction
%               turned by +90 degrees; for line beams +w), M on the side of
%               the tension fibre; M is positive where a beam sags under a
%               downward load (drawn below it), V = dM/dx along the member
%     'stress'  'sx', 'sy', 'txy' or 'von_mises': the nodal stress of r as
%               filled contours on the plane mesh
%     'title'   title text (default: what is shown and the scale)
%     'file'    name of a PNG file to write the figure into (print -dpng)
%
%   Example:
%     figure ('visible', 'off');
%     mekolit_plot (xy, km, u, 'scale', 50, 'file', 'truss.png');
%     [omega, phi] = mekolit_modes (xy, km, ep, kr, 3);
%     mekolit_plot (xy, km, phi, 'mode', 2, 'omega', omega);
%     r = mekolit_results (u, xy, km, ep, kr, bk);
%     mekolit_plot (xy, km, r, 'diagram', 'M');
%
% See also MEKOLIT, MEKOLIT_SOLVE, MEKOLIT_RESULTS.

call_counts ('mekolit_plot', nargin, 2, inf, nargout, 1);
if ~(isnumeric (xy) || islogical (xy)) || ~isreal (xy) || ~(isnumeric (km) || islogical (km)) || ~isreal (km)
  error ('mekolit:plotInput', 'Die Koordinaten xy und die Koinzidenzmatrix km muessen reelle numerische Matrizen sein.');
end
if nargin < 3
  u = [];
end
opt = struct ('scale', [], 'dof', [], 'field', [], 'levels', 12, 'title', [], 'file', '', ...
              'diagram', '', 'stress', '', 'mode', [], 'omega', [], 'edges', [], 'clim', [], ...
              'name', '');
if mod (numel (varargin), 2) ~= 0
  error ('mekolit:plotOption', 'Optionen von mekolit_plot kommen paarweise: Name, Wert.');
end
for k = 1:2:numel (varargin)
  name = varargin{k};
  if ~ischar (name) || size (name, 1) ~= 1
    error ('mekolit:plotOption', 'Der Name der Option Nr. %d von mekolit_plot ist kein Text.', (k + 1) / 2);
  end
  if ~isfield (opt, lower (name))
    error ('mekolit:plotOption', 'Unbekannte Option von mekolit_plot: %s.', name);
  end
  opt.(lower (name)) = varargin{k+1};
end
% the class and shape of every input before any work (edges, clim and name:
% plot_style)
xy = check_argument ('mekolit:plotInput', 'Die Koordinatenmatrix xy von mekolit_plot', xy, ...
                     'numeric', 'matrix', 'nonempty', 'finite');
km = check_argument ('mekolit:plotInput', 'Die Koinzidenzmatrix km von mekolit_plot', km, ...
                     'numeric', 'matrix', 'nonempty', 'finite');
count = {'numeric', 'scalar', 'finite', 'integer', 'positive'};
rules = {'scale', {'numeric', 'scalar', 'finite'}; 'dof', count; 'levels', count; 'mode', count;
         'omega', {'numeric', 'vector'}; 'field', {'numeric'}; 'title', {'char'}; 'file', {'char'};
         'diagram', {'char'}; 'stress', {'char'}};
for k = 1:size (rules, 1)
  if ~isempty (opt.(rules{k, 1}))
    check_argument ('mekolit:plotOption', sprintf ('Die Option %s von mekolit_plot', rules{k, 1}), ...
                    opt.(rules{k, 1}), rules{k, 2}{:});
  end
end

r = [];
if isstruct (u)
  r = u;
  if ~isfield (r, 'displacements') || ~isfield (r, 'end_forces')
    error ('mekolit:plotResults', 'Die Struktur u ist kein Ergebnis von mekolit_results.');
  end
  check_argument ('mekolit:plotResults', 'Das Feld end_forces der Ergebnisse u von mekolit_plot', r.end_forces, ...
                  'numeric', 'matrix');
  u = r.displacements;
end
u = check_argument ('mekolit:plotSolution', 'Die Loesung u von mekolit_plot', u, 'numeric', 'finite');
if (~isempty (opt.diagram) || ~isempty (opt.stress)) && isempty (r)
  error ('mekolit:plotResults', 'Die Optionen diagram und stress brauchen die Ergebnisse r von mekolit_results.');
end
xy = double (xy);
km = fix (double (km) + 0.1);
[n_node, n_coord] = size (xy);
n_enode = size (km, 2);
if any (km(:) < 0 | km(:) > n_node)
  error ('mekolit:plotNodes', 'Die Koinzidenzmatrix km enthaelt Knotennummern ausserhalb 1 bis %d.', n_node);
end
if any (all (km == 0, 2))
  error ('mekolit:plotNodes', 'Element %d der Koinzidenzmatrix km hat keine Knoten.', find (all (km == 0, 2), 1));
end
[u, mode_label] = plot_mode (u, opt.mode, opt.omega);
U = plot_node_rows (u, n_node, opt.dof);
n_dof = size (U, 2);
% plates (three DOFs per node on triangles or quadrilaterals in the
% plane) and shells (triangles, or quadrilaterals whose corners lie in one
% plane, in space): their surfaces
surface = n_coord == 2 && n_dof == 3 && any (n_enode == [3 4]) && all (km(:) > 0);
if n_coord == 3 && n_enode == 3 && all (km(:) > 0)
  surface = true;
elseif n_coord == 3 && n_enode == 4 && all (km(:) > 0)
  a = xy(km(:, 2), :) - xy(km(:, 1), :);
  b = xy(km(:, 3), :) - xy(km(:, 1), :);
  c = xy(km(:, 4), :) - xy(km(:, 1), :);
  scale = max ([sqrt(sum (a .^ 2, 2)), sqrt(sum (b .^ 2, 2)), sqrt(sum (c .^ 2, 2))], [], 2);
  surface = all (abs (sum (cross (a, b, 2) .* c, 2)) <= 1e-6 * scale .^ 3);
end
if surface
  if ~isempty (opt.diagram) || ~isempty (opt.stress)
    error ('mekolit:plotStress', ['Platten und Schalen zeigen ihre Schnittgroessen mit der Option field, ' ...
                                  'etwa r.nodal_shell_forces(:, 4) fuer mx.']);
  end
  if ~isempty (opt.field) && numel (opt.field) ~= n_node
    error ('mekolit:plotField', 'Die Option field braucht einen Wert je Knoten (%d Knoten).', n_node);
  end
  style = plot_style (opt, size (km, 1));
  X = [xy, zeros(n_node, 3 - n_coord)];
  T = [];
  if ~isempty (U) && n_coord == 2
    T = [zeros(n_node, 2), U(:, 1)];
  elseif ~isempty (U) && n_dof >= 3
    T = U(:, 1:3);
  end
  ax = gca ();
  hold (ax, 'on');
  label = plot_shell (ax, X, km, T, opt.field, opt, style);
  view (ax, 3);
  axis (ax, 'equal');
  if ~isempty (opt.title)
    label = opt.title;
  end
  title (ax, label);
  hold (ax, 'off');
  if ~isempty (opt.file)
    plot_print (ancestor (ax, 'figure'), opt.file, size (km, 1));
  end
  if nargout == 0
    clear ax;
  end
  return;
end
types = mekolit_types ();
if n_coord == 3 && any (n_enode == [types([types.dim] == 3).nnode])
  ax = plot_solid (xy, km, U, r, opt);   % solids: their boundary faces
  if nargout == 0
    clear ax;
  end
  return;
end

% Every option tested before a figure is made, so that a refused call
% leaves none behind.
if ~isempty (opt.diagram)
  kind = upper (opt.diagram);
  if ~ischar (kind) || ~any (strcmp (kind, {'N', 'V', 'M'})) || n_enode ~= 2 || n_coord > 2
    error ('mekolit:plotDiagram', ...
           'Die Option diagram ist N, V oder M und gilt fuer ebene Rahmen, Fachwerke und Balken.');
  end
end
names = {'sx', 'sy', 'txy', 'von_mises'};
if ~isempty (opt.stress)
  k = find (strcmpi (opt.stress, names));
  if isempty (k) || n_enode < 3
    error ('mekolit:plotStress', ...
           'Die Option stress ist sx, sy, txy oder von_mises und gilt fuer ebene Netze.');
  end
end
if ~isempty (opt.field) && (numel (opt.field) ~= n_node || n_enode < 3)
  error ('mekolit:plotField', ...
         'Die Option field braucht einen Wert je Knoten eines ebenen Netzes (%d Knoten).', n_node);
end
style = plot_style (opt, size (km, 1));

ax = gca ();
hold (ax, 'on');
if ~isempty (opt.diagram)
  label = plot_diagram (ax, xy, km, r, kind);
elseif ~isempty (opt.stress)
  if k == 4
    v = r.von_mises;
  else
    v = r.nodal_stress(:, k);
  end
  label = strrep (names{k}, '_', ' ');
  if k < 4
    label = ['stress ' label];
  end
  if isempty (opt.name)
    style.name = label;
  end
  plot_field (ax, xy, km, v, opt.levels, style);
elseif ~isempty (opt.field)
  label = plot_field (ax, xy, km, double (opt.field(:)), opt.levels, style);
elseif n_enode >= 3 && n_dof == 1
  label = plot_field (ax, xy, km, U(:, 1), opt.levels, style);
else
  s = plot_scale (xy, km, U, n_coord, opt.scale);
  if n_enode == 2
    plot_line_model (ax, xy, km, U, s, n_coord);
  else
    plot_plane_mesh (ax, xy, km, U, s, style.edges);
  end
  if isempty (U) || s == 0
    label = 'model';
  elseif ~isempty (mode_label)
    label = sprintf ('%s, shape x %g', mode_label, s);
  else
    label = sprintf ('deformed shape (displacements x %g)', s);
  end
end
if n_coord < 3
  axis (ax, 'equal');
else
  view (ax, 3);
  axis (ax, 'equal');
  grid (ax, 'on');
  xlabel (ax, 'x');
  ylabel (ax, 'y');
  zlabel (ax, 'z');
end
if ~isempty (opt.title)
  label = opt.title;
end
title (ax, label);
hold (ax, 'off');
if ~isempty (opt.file)
  plot_print (ancestor (ax, 'figure'), opt.file, size (km, 1));
end
if nargout == 0
  clear ax;
end
end
