% mekolit_temperature_ep: a nodal temperature field into the dT columns of
% the thermal element codes; uniform fields exactly, linear and quadratic
% ones at the element's centre, a heated bar chain against its closed form.

%!function [xy, km] = chain (n_coord, n)
%! xy = zeros (n + 1, n_coord);
%! xy(:, 1) = linspace (0, 3, n + 1).' .^ 1.2;
%! km = [(1:n).', (2:n+1).'];
%!endfunction

%!test
%! % every thermal code: a uniform T gives exactly T - T0 in its dT column,
%! % the other columns unchanged
%! cases = {11, 2, 3;  111, 3, 3;  23, 2, 4;  24, 2, 11;  124, 3, 9;  125, 3, 18; ...
%!          13036, 2, 6;  13044, 2, 6;  13066, 2, 6;  13416, 2, 6; ...
%!          13004, 3, 4;  13008, 3, 4;  13010, 3, 4;  13020, 3, 4;  15003, 3, 5;  15004, 3, 5};
%! types = mekolit_types ();
%! for i = 1:rows (cases)
%!   t = types([types.code] == cases{i, 1});
%!   switch t.shape
%!     case 'line'
%!       [xy, km] = chain (cases{i, 2}, 3);
%!     case {'tri3', 'quad4', 'tri6', 'quad8'}
%!       [xy, km] = plane_mesh (t.nnode, 2, 2, @(s, q) [s + 0.2 * q, q]);
%!     otherwise
%!       [xy, km] = solid_box_mesh (t.shape, [1 1 2], @(q) q, 0.1);
%!   end
%!   m = rows (km);
%!   ep = reshape (1:m * t.nepar, m, t.nepar) / 7;
%!   c = pi * 11;
%!   out = mekolit_temperature_ep (km, ep, repmat (t.code, m, 1), c * ones (rows (xy), 1));
%!   expect = ep;
%!   expect(:, cases{i, 3}) = c;
%!   assert (isequal (out, expect), sprintf ('code %d', t.code));
%!   out = mekolit_temperature_ep (km, ep, repmat (t.code, m, 1), c * ones (1, rows (xy)), 20);
%!   assert (isequal (out(:, cases{i, 3}), (c - 20) * ones (m, 1)), sprintf ('code %d, T0', t.code));
%! end

%!test
%! % the centre value: linear fields in every cell, the quadratic field in
%! % the quadratic ones (not the mean of the nodes), on affine meshes
%! lin = @(p) 3 + p * [2; -1; 0.5](1:columns (p));
%! quad = @(p) 1 + p(:, 1) .^ 2 + 2 * p(:, 1) .* p(:, 2);
%! for c = {1036, 'tri3', [1 1] / 3; 13044, 'quad4', [0 0]; 13066, 'tri6', [1 1] / 3; 13416, 'quad8', [0 0]; ...
%!          13004, 'tet4', [1 1 1] / 4; 13008, 'hex8', [0 0 0]; 13010, 'tet10', [1 1 1] / 4; 13020, 'hex20', [0 0 0]}.'
%!   code = c{1};  shape = c{2};
%!   if numel (c{3}) == 2
%!     [xy, km] = plane_mesh (struct ('tri3', 3, 'quad4', 4, 'tri6', 6, 'quad8', 8).(shape), 3, 2, @(s, q) [2 * s + 0.5 * q, q]);
%!     A = [2 0.5; 0 1];
%!   else
%!     A = [2 0 0; 0.3 1 0; 0 0.2 1.5];
%!     [xy, km] = solid_box_mesh (shape, [2 1 2], @(q) q * A, 0);
%!   end
%!   m = rows (km);
%!   et = repmat (code, m, 1);
%!   if code == 1036
%!     et = repmat (13036, m, 1);
%!   end
%!   % the centre in space: the corners' mean (triangles, tetrahedra: the
%!   % centroid; parallelograms, parallelepipeds: their centre)
%!   ncorner = 3 * any (strcmp (shape, {'tri3', 'tri6'})) + 4 * any (strcmp (shape, {'quad4', 'quad8', 'tet4', 'tet10'})) ...
%!             + 8 * any (strcmp (shape, {'hex8', 'hex20'}));
%!   X = zeros (m, columns (xy));
%!   for k = 1:ncorner
%!     X = X + xy(km(:, k), :) / ncorner;
%!   end
%!   col = 6 - 2 * (columns (xy) == 3);
%!   ep = mekolit_temperature_ep (km, zeros (m, col), et, lin (xy));
%!   assert (ep(:, col), lin (X), 1e-12);
%!   if any (strcmp (shape, {'tri6', 'quad8', 'tet10', 'hex20'}))
%!     ep = mekolit_temperature_ep (km, zeros (m, col), et, quad (xy));
%!     assert (ep(:, col), quad (X), 1e-12);
%!     nodal_mean = mean (reshape (quad (xy(km, :)), size (km)), 2);
%!     assert (max (abs (ep(:, col) - nodal_mean)) > 1e-3);
%!   end
%! end

%!test
%! % a chain of heated bars fixed at x = 0, T linear along it: free
%! % expansion, the tip moves alpha times the integral of T - T0 (the
%! % midpoint value is exact for a linear field) and no bar carries a force
%! [xy, km] = chain (2, 6);
%! alpha = 1.2e-5;  T0 = 10;
%! T = 30 + 15 * xy(:, 1);
%! et = repmat ([11 2 0 0 0], rows (km), 1);
%! ep = mekolit_temperature_ep (km, repmat ([2e5 alpha 0], rows (km), 1), et, T, T0);
%! kr = [1 1; repmat([0 1], rows (xy) - 1, 1)];
%! bk = zeros (size (xy));
%! z = zeros (size (xy));
%! [~, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z, et);
%! u = reshape (mekolit_solve (B, f), 2, []).';
%! L = xy(end, 1);
%! assert (u(end, 1), alpha * ((30 - T0) * L + 15 * L ^ 2 / 2), 1e-14);
%! r = mekolit_results (u, xy, km, ep, kr, bk, z, z, z, et);
%! assert (r.axial, zeros (rows (km), 1), 1e-9);
%! % the same chain held at both ends: N = -EA*alpha*dT of each bar is not
%! % uniform, so the force is that of the mean strain (a series of springs)
%! kr(end, 1) = 1;
%! [~, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z, et);
%! r = mekolit_results (mekolit_solve (B, f), xy, km, ep, kr, bk, z, z, z, et);
%! Le = diff (xy(:, 1));
%! assert (r.axial, -2e5 * alpha * sum (ep(:, 3) .* Le) / L * ones (rows (km), 1), 1e-9);

%!test
%! % rows of other codes keep their values
%! ep = mekolit_temperature_ep ([1 2; 2 3], [1 0 0; 5 1e-5 0], [10; 11], [0 10 20]);
%! assert (ep, [1 0 0; 5 1e-5 15]);

%!error <mekolit_temperature_ep erwartet 4 bis 5 Eingabewerte> mekolit_temperature_ep ([1 2], [1 1 1], 11)
%!error <Kein Element von mekolit_temperature_ep hat einen Elementtyp mit Temperaturdehnung> mekolit_temperature_ep ([1 2], 1, 10, [0 1])
%!error <Element 2 von mekolit_temperature_ep \(Typ 13004\) braucht dT in Spalte 4> mekolit_temperature_ep ([1 2 3 4; 1 2 3 4], ones (2, 3), [3004; 13004], 1:4)
%!error <Knotennummer ausserhalb 1 bis 2> mekolit_temperature_ep ([1 2; 2 3], ones (2, 3), [11; 11], [0 1])
%!error <muessen 2 Zeilen haben> mekolit_temperature_ep ([1 2; 2 3], ones (2, 3), 11, [0 1 2])
%!error <Das Temperaturfeld T von mekolit_temperature_ep enthaelt NaN> mekolit_temperature_ep ([1 2], ones (1, 3), 11, [0 NaN])
%!error <Die Bezugstemperatur T0 von mekolit_temperature_ep ist kein einzelner Wert> mekolit_temperature_ep ([1 2], ones (1, 3), 11, [0 1], [1 2])
%!test
%! try
%!   mekolit_temperature_ep ([1 2], ones (1, 3), {11}, [0 1]);
%! catch err
%!   assert (err.identifier, 'mekolit:temperatureInput');
%! end
