% mekolit_plot draws every kind of model into an invisible figure and
% writes a non-empty PNG, without a display.

%!function check_png (xy, km, u, varargin)
%!  f = [tempname() '.png'];
%!  h = figure ('visible', 'off');
%!  unwind_protect
%!    mekolit_plot (xy, km, u, varargin{:}, 'file', f);
%!    info = dir (f);
%!    assert (numel (info), 1);
%!    assert (info.bytes > 1000);
%!  unwind_protect_cleanup
%!    close (h);
%!    if exist (f, 'file')
%!      delete (f);
%!    end
%!  end_unwind_protect
%!endfunction

%!test
%! warning ('off', 'Octave:gnuplot-graphics');
%! % line models: plane bar, line beam, plane frame, space bar, space frame
%! cases = {
%!   'plane bar',   [0 0; 2 0; 1 1],       [1 2; 2 3; 1 3], [0 0; 0 0; 0.1 -0.2]
%!   'line beam',   [0; 1; 2],             [1 2; 2 3],      [0 0; -0.1 -0.15; -0.3 -0.2]
%!   'plane frame', [0 0; 0 3; 4 3; 4 0],  [1 2; 2 3; 4 3], [0 0 0; 0.1 0 -0.02; 0.1 0 0.01; 0 0 0]
%!   'space bar',   [0 0 0; 1 0 0; 0 1 0; 0 0 1], [1 4; 2 4; 3 4], [zeros(3, 3); 0.1 0.1 -0.1]
%!   'space frame', [0 0 0; 0 0 3; 2 0 3], [1 2; 2 3], [zeros(1, 6); 0.1 0 0 0 0.01 0; 0.1 0 -0.1 0 0.02 0]
%! };
%! for k = 1:rows (cases)
%!   check_png (cases{k, 2}, cases{k, 3}, cases{k, 4});
%! end
%! % undeformed only, a given scale, and a node-major vector with 'dof'
%! check_png ([0 0; 1 0], [1 2], []);
%! check_png ([0 0; 1 0], [1 2], [0 0 0.1 0], 'scale', 3, 'dof', 2);

%!test
%! warning ('off', 'Octave:gnuplot-graphics');
%! % plane meshes: two triangles, one eight-node quadrilateral, and a
%! % field on two six-node triangles
%! xy = [0 0; 1 0; 1 1; 0 1];
%! check_png (xy, [1 2 3; 1 3 4], [0 0; 0.01 0; 0.01 -0.003; 0 -0.003]);
%! xq = [1 1; 1 0; 0 1; 0 0; 1 0.5; 0 0.5; 0.5 1; 0.5 0];
%! check_png (xq, 1:8, [xq(:, 1) * 0.01, -xq(:, 2) * 0.003]);
%! [X, Y] = meshgrid (0:0.5:1);
%! x6 = [X(:) Y(:)];
%! k6 = [1 7 9 4 8 5; 1 9 3 5 6 2];
%! check_png (x6, k6, x6(:, 1) .^ 2 - x6(:, 2), 'levels', 6, 'title', 'field');
%! % a field that is flat at its top over whole elements
%! check_png (x6, k6, min (x6(:, 1), 0.5));
%! % a nodal field (say a stress) on the triangles and the quadrilateral
%! check_png (xy, [1 2 3; 1 3 4], [], 'field', xy(:, 1));
%! check_png (xq, 1:8, [], 'field', xq(:, 1) .* xq(:, 2));

%!test
%! warning ('off', 'Octave:gnuplot-graphics');
%! % the automatic scale shows the largest displacement as about a tenth
%! % of the model size, rounded to 1, 2 or 5 times a power of ten
%! h = figure ('visible', 'off');
%! ax = mekolit_plot ([0 0; 10 0], [1 2], [0 0; 0.004 0]);
%! assert (get (get (ax, 'title'), 'string'), 'deformed shape (displacements x 200)');
%! close (h);

%!test
%! warning ('off', 'Octave:gnuplot-graphics');
%! % the bent members follow the exact cubic of a cantilever with an end
%! % load: w(L/2) = 5*P*L^3/(48*EI), drawn at scale 1
%! L = 2;  P = -3;  EI = 50;
%! cases = {
%!   % xy, ep, kr, bk, coordinate drawn, node DOFs
%!   [0; L],           [EI 0 0],           [1 1; 0 0],  [0 0; P 0],  2, 2
%!   [0 0; L 0],       [EI 1e6 0 0],       [1 1 1; 0 0 0], [0 0 0; 0 P 0], 2, 3
%!   [0 0 0; L 0 0],   [1 1 EI 9 1 1e6],   [ones(1, 6); zeros(1, 6)], [zeros(1, 6); 0 0 P 0 0 0], 3, 6
%!   [0 0 0; L 0 0],   [1 1 9 EI 1 1e6],   [ones(1, 6); zeros(1, 6)], [zeros(1, 6); 0 P 0 0 0 0], 2, 6
%! };
%! for k = 1:rows (cases)
%!   [xy, ep, kr, bk, c, nd] = cases{k, :};
%!   [status, B, f] = mekolit (xy, [1 2], ep, kr, bk);
%!   u = mekolit_solve (B, f);
%!   h = figure ('visible', 'off');
%!   ax = mekolit_plot (xy, [1 2], u, 'scale', 1);
%!   line = findobj (ax, 'type', 'line', 'linewidth', 2);
%!   data = {get(line, 'xdata'), get(line, 'ydata'), get(line, 'zdata')};
%!   close (h);
%!   mid = 9;                              % t = 1/2 of 17 points
%!   assert (data{1}(mid), L / 2, 1e-12);
%!   assert (data{c}(mid), 5 * P * L^3 / (48 * EI), 1e-9);
%!   assert (data{c}(17), P * L^3 / (3 * EI), 1e-9);
%! end

%!error <paarweise> mekolit_plot ([0 0; 1 0], [1 2], [], 'scale')
%!error <Unbekannte Option> mekolit_plot ([0 0; 1 0], [1 2], [], 'colour', 1)
%!error <einen Wert je Knoten> mekolit_plot ([0 0; 1 0; 0 1], [1 2 3], [], 'field', [1 2])
%!error <passt nicht zu 2 Knoten> mekolit_plot ([0 0; 1 0], [1 2], [1 2 3])

%!test
%! warning ('off', 'Octave:gnuplot-graphics');
%! % a mode shape of mekolit_modes is drawn like a deformed shape; the title
%! % names the mode, its angular frequency and its frequency
%! n = 8;
%! xy = linspace (0, 2, n+1).';
%! km = [(1:n).' (2:n+1).'];
%! kr = zeros (n+1, 2); kr(1, :) = 1;
%! [omega, phi] = mekolit_modes (xy, km, repmat ([5 0.3], n, 1), kr, 3);
%! check_png (xy, km, phi, 'mode', 2, 'omega', omega);
%! h = figure ('visible', 'off');
%! ax = mekolit_plot (xy, km, phi, 'mode', 3, 'omega', omega, 'scale', 1);
%! label = get (get (ax, 'title'), 'string');
%! line = findobj (ax, 'type', 'line', 'linewidth', 2);
%! y = get (line, 'ydata');
%! close (h);
%! assert (strncmp (label, sprintf ('mode 3: omega = %.4g, f = %.4g', omega(3), omega(3) / (2*pi)), 20));
%! assert (y(17), phi(2, 1, 3), 1e-12);        % the curve runs through the shape
%! h = figure ('visible', 'off');
%! ax = mekolit_plot (xy, km, phi);             % mode 1 when none is named
%! assert (strncmp (get (get (ax, 'title'), 'string'), 'mode 1', 6));
%! close (h);

%!test
%! % a line beam running towards smaller x bends with the slopes dw/dx: the
%! % deformed curve of w = x^2 through the midpoint is the same either way
%! for order = {[1 2], [2 1]}
%!   km = order{1};
%!   h = figure ('visible', 'off');
%!   ax = mekolit_plot ([0; 2], km, [0 0; 4 4], 'scale', 1);
%!   line = findobj (ax, 'type', 'line', 'linewidth', 2);
%!   x = get (line, 'xdata');
%!   y = get (line, 'ydata');
%!   close (h);
%!   assert (interp1 (x(1:17), y(1:17), 1), 1, 1e-12);
%! end

%!error <zwischen 1 und 3> mekolit_plot ([0; 1], [1 2], zeros (2, 2, 3), 'mode', 4)
%!error <mindestens 2 Eigenfrequenzen> mekolit_plot ([0; 1], [1 2], zeros (2, 2, 3), 'mode', 2, 'omega', 1)

%!function n = segments (ax, color)
%!  % the segments of the line objects of one colour (NaN-separated pairs)
%!  h = findobj (ax, 'type', 'line', 'color', color);
%!  n = sum (cellfun (@numel, cellstr_or_cell (get (h, 'xdata')))) / 3;
%!endfunction

%!function c = cellstr_or_cell (x)
%!  if iscell (x)
%!    c = x;
%!  else
%!    c = {x};
%!  end
%!endfunction

%!test
%! warning ('off', 'Octave:gnuplot-graphics');
%! % edges on (default for a small mesh) and off: every element edge once,
%! % or the outline of the mesh only; undeformed grey, deformed blue
%! xy = [0 0; 1 0; 1 1; 0 1];
%! km = [1 2 3; 1 3 4];
%! u = [0 0; 0.01 0; 0.01 -0.003; 0 -0.003];
%! cases = {{}, 5; {'edges', true}, 5; {'edges', false}, 4};
%! for k = 1:rows (cases)
%!   h = figure ('visible', 'off');
%!   ax = mekolit_plot (xy, km, u, cases{k, 1}{:});
%!   assert (segments (ax, [0.55 0.55 0.55]), cases{k, 2});
%!   assert (segments (ax, [0 0.35 0.8]), cases{k, 2});
%!   close (h);
%! end
%! % six-node triangles: the outline runs through the mid-side nodes
%! [X, Y] = meshgrid (0:0.5:1);
%! x6 = [X(:) Y(:)];
%! k6 = [1 7 9 4 8 5; 1 9 3 5 6 2];
%! for c = {{true, 10}, {false, 8}}
%!   h = figure ('visible', 'off');
%!   ax = mekolit_plot (x6, k6, [], 'field', x6(:, 1), 'edges', c{1}{1});
%!   assert (segments (ax, [0.3 0.3 0.3]), c{1}{2});
%!   close (h);
%! end

%!test
%! warning ('off', 'Octave:gnuplot-graphics');
%! % 'clim' fixes the colour scale, values beyond it take the end bands;
%! % the colour bar is labelled with the field's name
%! [X, Y] = meshgrid (0:0.5:1);
%! x6 = [X(:) Y(:)];
%! k6 = [1 7 9 4 8 5; 1 9 3 5 6 2];
%! cases = {
%!   % options                                   caxis        label
%!   {},                                           [0 1],       'field'
%!   {'clim', [0.2 0.5]},                          [0.2 0.5],   'field'
%!   {'name', 'temperature'},                      [0 1],       'temperature'
%! };
%! for k = 1:rows (cases)
%!   h = figure ('visible', 'off');
%!   ax = mekolit_plot (x6, k6, [], 'field', x6(:, 1), cases{k, 1}{:});
%!   assert (caxis (ax), cases{k, 2});
%!   p = findobj (ax, 'type', 'patch');
%!   c = get (p, 'facevertexcdata');
%!   assert (min (c) >= cases{k, 2}(1) && max (c) <= cases{k, 2}(2));
%!   cb = findobj (h, 'tag', 'colorbar');
%!   assert (get (get (cb, 'ylabel'), 'string'), cases{k, 3});
%!   close (h);
%! end
%! % a stress names its colour bar
%! r = struct ('displacements', zeros (9, 2), 'end_forces', nan (2, 12), ...
%!             'nodal_stress', [x6, x6(:, 1)], 'von_mises', x6(:, 2));
%! h = figure ('visible', 'off');
%! mekolit_plot (x6, k6, r, 'stress', 'von_mises');
%! assert (get (get (findobj (h, 'tag', 'colorbar'), 'ylabel'), 'string'), 'von mises');
%! close (h);

%!error <edges von mekolit_plot ist true oder false> mekolit_plot ([0 0; 1 0; 0 1], [1 2 3], [], 'edges', 2)
%!error <clim von mekolit_plot> mekolit_plot ([0 0; 1 0; 0 1], [1 2 3], [], 'field', [1 2 3], 'clim', [1 0])
%!error <name von mekolit_plot ist ein Text> mekolit_plot ([0 0; 1 0; 0 1], [1 2 3], [], 'field', [1 2 3], 'name', 3)

%!function [xy, km] = structured_quad8 (nx, ny)
%!  % eight-node quadrilaterals on [0,2] x [0,1] in mekolit's local order
%!  [X, Y] = meshgrid (linspace (0, 2, 2 * nx + 1), linspace (0, 1, 2 * ny + 1));
%!  id = reshape (1:numel (X), size (X));
%!  i = 1:2:2 * ny;  j = 1:2:2 * nx;
%!  c = @(di, dj) reshape (id(i + di, j + dj), [], 1);
%!  km = [c(0, 0), c(0, 2), c(2, 0), c(2, 2), c(0, 1), c(2, 1), c(1, 0), c(1, 2)];
%!  used = unique (km);
%!  new = zeros (numel (X), 1);
%!  new(used) = 1:numel (used);
%!  km = new(km);
%!  xy = [X(used), Y(used)];
%!endfunction

%!test
%! % above 20000 elements a field is one patch of the element corners with
%! % the colours interpolated between them (the values at the nodes, the
%! % corners around the boundary), not cut into bands
%! [xy, km] = structured_quad8 (160, 130);
%! v = xy(:, 1) .* xy(:, 2);
%! h = figure ('visible', 'off');
%! ax = mekolit_plot (xy, km, [], 'field', v);
%! p = findobj (ax, 'type', 'patch');
%! assert (get (p, 'faces'), km(:, [1 2 4 3]));
%! assert (get (p, 'facevertexcdata'), v);
%! assert (get (p, 'facecolor'), 'interp');
%! close (h);

%!test
%! % a field on 1e5 eight-node quadrilaterals printed to PNG: the picture
%! % shows the field (many of the band colours), not a block of edges; the
%! % edges are off by default, only the outline of the mesh is drawn.
%! % Needs an OpenGL graphics toolkit (under make: a virtual X server).
%! if isempty (getenv ('DISPLAY')) || ~any (strcmp (available_graphics_toolkits (), 'qt'))
%!   printf ('skipped: the large plot needs a display and the qt graphics toolkit\n');
%! else
%!   nx = 400;  ny = 250;
%!   [xy, km] = structured_quad8 (nx, ny);
%!   v = sin (3 * xy(:, 1)) .* cos (2 * xy(:, 2));
%!   f = [tempname() '.png'];
%!   h = figure ('visible', 'off');
%!   graphics_toolkit (h, 'qt');
%!   unwind_protect
%!     ax = mekolit_plot (xy, km, [], 'field', v, 'levels', 12, 'file', f);
%!     % the outline: 2 segments per element side on the boundary
%!     assert (segments (ax, [0.3 0.3 0.3]), 2 * 2 * (nx + ny));
%!     img = imread (f);
%!     colours = unique (reshape (img, [], 3), 'rows');
%!     map = round (255 * jet (12));
%!     seen = ismember (map, double (colours), 'rows');
%!     assert (sum (seen) >= 10);
%!     % no colour but the white around it takes over the picture (as the
%!     % grey of the edges of every element would)
%!     pixels = reshape (img, [], 3);
%!     pixels = pixels(any (pixels < 255, 2), :);
%!     [~, ~, j] = unique (pixels, 'rows');
%!     assert (max (accumarray (j, 1)) / numel (j) < 0.3);
%!   unwind_protect_cleanup
%!     close (h);
%!     if exist (f, 'file')
%!       delete (f);
%!     end
%!   end_unwind_protect
%! end
%!test
%! warning ('off', 'Octave:gnuplot-graphics');
%! % solids of every kind by their boundary faces: deformed, a stress of r
%! % on the deformed shape, and the field of scalar tetrahedra
%! for kind = {'tet4', 'tet10', 'hex8', 'hex20'}
%!   [xy, km] = solid_box_mesh (kind{1}, [2 1 1], @(p) p .* [2 1 1], 0);
%!   n = rows (xy);
%!   u = 0.01 * [xy(:, 3), 0 * xy(:, 1), -xy(:, 1) .^ 2];
%!   check_png (xy, km, u);
%!   r = mekolit_results (u, xy, km, repmat ([100 0.3], rows (km), 1), zeros (n, 3), zeros (n, 3));
%!   check_png (xy, km, r, 'stress', 'tzx');
%!   check_png (xy, km, r, 'stress', 'von_mises', 'scale', 0);
%! end
%! [xt, kt] = solid_box_mesh ('tet10', [2 1 1], @(p) p, 0);
%! check_png (xt, kt, xt(:, 1) .^ 2);   % one value per node: the field
%! fail ('mekolit_plot (xy, km, r, ''stress'', ''sxx'')', 'sx, sy, sz');
%! fail ('mekolit_plot (xy, km, r, ''diagram'', ''M'')', 'ebene Rahmen');
