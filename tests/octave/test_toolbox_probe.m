% mekolit_probe: fields that the shape functions reproduce are read
% exactly inside the elements and on their boundaries; points outside give
% NaN with a warning; the stresses of a result are the element's own.

%!function v = lin (p)
%! v = 1 + p * (1:columns (p)).' - 0.5 * p(:, 1);
%!endfunction

%!function v = quad (p)
%! v = 2 + p(:, 1) .^ 2 - 3 * p(:, 1) .* p(:, 2) + p(:, end) .^ 2 + p(:, 1);
%!endfunction

%!test
%! % plane cells, a distorted map for the linear field (exact on any
%! % isoparametric cell) and an affine one for the quadratic field of the
%! % six- and eight-node cells; points inside, at nodes and on edges
%! rand ('seed', 7);
%! curved = @(s, t) [2 * s + 0.3 * t + 0.2 * s .* t, t + 0.1 * s];
%! affine = @(s, t) [2 * s + 0.3 * t, t + 0.1 * s];
%! for nn = [3 4 6 8]
%!   for m = 1:2
%!     map = {curved, affine}{m};
%!     [xy, km] = plane_mesh (nn, 3, 2, map);
%!     st = rand (30, 2) * 0.98 + 0.01;
%!     P = [map(st(:, 1), st(:, 2)); xy; (xy(km(:, 1), :) + xy(km(:, 2), :)) / 2];
%!     v = mekolit_probe (xy, km, [lin(xy), quad(xy)], P);
%!     assert (v(:, 1), lin (P), 1e-12);
%!     if m == 2 && nn >= 6
%!       assert (v(:, 2), quad (P), 1e-12);
%!     end
%!   end
%! end

%!test
%! % solids, jittered for the linear field, affine for the quadratic one
%! rand ('seed', 8);
%! for kind = {'tet4', 'hex8', 'tet10', 'hex20'}
%!   for jitter = [0.25 0]
%!     [xy, km] = solid_box_mesh (kind{1}, [2 2 3], @(q) q * [2 0 0; 0.2 1 0; 0 0.1 1.5], jitter);
%!     q = rand (25, 3) * 0.98 + 0.01;
%!     P = [q * [2 0 0; 0.2 1 0; 0 0.1 1.5]; xy(1:7:end, :); (xy(km(:, 1), :) + xy(km(:, 2), :)) / 2];
%!     v = mekolit_probe (xy, km, [lin(xy), quad(xy)], P);
%!     assert (v(:, 1), lin (P), 1e-12);
%!     if jitter == 0 && any (strcmp (kind{1}, {'tet10', 'hex20'}))
%!       assert (v(:, 2), quad (P), 1e-12);
%!     end
%!   end
%! end

%!test
%! % outside: NaN rows, element 0, one warning that counts them; s the
%! % distance along the points
%! [xy, km] = plane_mesh (4, 2, 2, @(s, t) [s, t]);
%! P = [0.5 0.5; 1.5 0.5; 0.25 0.75; -1e-3 0.5; 1 1];
%! lastwarn ('');
%! [v, s, e] = mekolit_probe (xy, km, xy, P);
%! [msg, id] = lastwarn ();
%! assert (id, 'mekolit:probeOutside');
%! assert (msg, '2 von 5 Punkten liegen ausserhalb des Netzes (der erste: Punkt 2); ihre Werte sind NaN.');
%! assert (v([1 3 5], :), P([1 3 5], :), 1e-14);
%! assert (all (isnan (v([2 4], :)(:))));
%! assert (e([2 4]), [0; 0]);
%! assert (all (e([1 3 5]) >= 1 & e([1 3 5]) <= 4));
%! assert (s, cumsum ([0; 1; sqrt(1.25^2 + 0.25^2); sqrt(0.251^2 + 0.25^2); sqrt(1.001^2 + 0.5^2)]), 1e-14);
%! % no warning when every point is inside
%! lastwarn ('');
%! mekolit_probe (xy, km, xy, P([1 3], :));
%! assert (lastwarn (), '');

%!test
%! % a result: each element's own stresses, so the jump at a joint of two
%! % materials is seen on either side of it; on the joint the lower element
%! xy = [0 0; 1 0; 2 0; 0 1; 1 1; 2 1];
%! km = [2 1 5 4; 3 2 6 5];                 % corners 1, 2, 4, 3 around
%! ep = [1 100 0; 1 300 0];
%! u = [0 0; 1e-3 0; 2e-3 0; 0 0; 1e-3 0; 2e-3 0];
%! r = mekolit_results (u, xy, km, ep, zeros (6, 2), zeros (6, 2));
%! [v, ~, e] = mekolit_probe (xy, km, r, [0.5 0.5; 1.5 0.2; 1 0.5]);
%! assert (v(:, 1), [0.1; 0.3; 0.1], 1e-12);
%! assert (e, [1; 2; 1]);
%! % the nodal means at the joint give the mean of both
%! v = mekolit_probe (xy, km, r.nodal_stress, [1 0.5]);
%! assert (v(1), 0.2, 1e-12);

%!test
%! % line elements: a point on a bar's axis takes the linear interpolation;
%! % one beside it is outside; with et a surface in space is not searched
%! xy = [0 0; 4 0; 4 3];
%! km = [1 2; 2 3];
%! T = [10; 30; 60];
%! warning ('off', 'mekolit:probeOutside', 'local');
%! v = mekolit_probe (xy, km, T, [1 0; 4 0; 4 1.5; 2 0.1], [10; 10]);
%! assert (v, [15; 30; 45; NaN], 1e-12);
%! v = mekolit_probe ([xy, zeros(3, 1)], [1 2 3], [1; 2; 3], [1 0.5 0], 5003);
%! assert (isnan (v));

%!shared xy, km
%! [xy, km] = plane_mesh (3, 2, 1, @(s, t) [s, t]);
%!error <mekolit_probe erwartet 4 bis 5 Eingabewerte> mekolit_probe (xy, km, xy)
%!error <Die Punkte von mekolit_probe brauchen 2 Spalten> mekolit_probe (xy, km, xy, [1 2 3])
%!error <Die Punkte von mekolit_probe enthaelt NaN> mekolit_probe (xy, km, xy, [1 NaN])
%!error <Das Feld von mekolit_probe braucht 6 Zeilen> mekolit_probe (xy, km, ones (5, 1), [0 0])
%!error <Knotennummern ausserhalb 1 bis 6> mekolit_probe (xy, [km(1:end-1, :); 1 2 7], xy, [0 0])
%!error <et von mekolit_probe muss 4 Zeilen> mekolit_probe (xy, km, xy, [0 0], [1036; 1036])
%!error <Das Ergebnis r von mekolit_probe passt nicht> mekolit_probe (xy, km, struct ('stress', zeros (2, 8, 4)), [0 0])
%!test
%! try
%!   mekolit_probe (xy, km, xy, {1});
%! catch err
%!   assert (err.identifier, 'mekolit:probePoints');
%! end
