% A handful of mekolit, mekolit_results and mekolit_csc calls for the
% memory check under valgrind: valid models of several element types in both call forms, with ties, prescribed
% values, springs and skew supports, and one call for each kind of refusal.
% Exits non-zero when a call does not give what it should.
xy = [0 0; 4 0; 4 3; 0 3];
km = [1 2; 2 3; 1 3; 3 4; 1 4];
ep = [10; 10; 10; 10; 10];
kr = [1 1; 0 1; 0 0; 0 0];
bk = [0 0; 0 0; 0 -1; 0 0];
z = zeros (4, 2);
li = [0 0; 0 0; 5 0; 5 0];
pu = [0 0; 0 0; 0 0; 0.1 0];
fails = 0;
function check (ok, what)
  if ! ok
    printf ('valgrind calls: %s failed\n', what);
    evalin ('base', 'fails += 1;');
  end
end

[s, K, f] = mekolit (xy, km, ep, kr, bk);
check (s == 1 && isequal (size (K), [8 8]) && isequal (size (f), [8 1]), 'plane truss, matrix form');
[s, K, f] = mekolit (2, 2, 2, 1, 5, 4, xy, km, ep, kr, bk, z + 0.5, li, pu, [10 2 0 0 0] .* ones (5, 1), ...
                     [0; 1; 0; 0], [0 0 0; 30 0 0; 0 0 0; 0 0 0]);
check (s == 1 && size (K, 1) == 8, 'plane truss, scalar form with every input');
[s, K, f] = mekolit ([0 0 0; 1 0 0; 1 1 0], [1 2; 2 3], ones (2, 6), [ones(1, 6); zeros(2, 6)], zeros (3, 6));
check (s == 1 && size (K, 1) == 18, 'space frame');
[s, K, f] = mekolit ([0 0 0; 1 0 0; 1 1 0], [1 2; 2 3], [ones(2, 6), [30; -60]], [ones(1, 6); zeros(2, 6)], ...
                     zeros (3, 6));
check (s == 1 && size (K, 1) == 18, 'space frame, rolled sections');
% a twenty-node hexahedron (the unit cube, gmsh's order) through all three
cube = [0 0 0; 1 0 0; 1 1 0; 0 1 0; 0 0 1; 1 0 1; 1 1 1; 0 1 1];
mid = [1 2; 1 4; 1 5; 2 3; 2 6; 3 4; 3 7; 4 8; 5 6; 5 8; 6 7; 7 8];
hx = [cube; (cube(mid(:, 1), :) + cube(mid(:, 2), :)) / 2];
hk = [1 1 1; 1 1 1; zeros(18, 3)];
hk(4, 1) = 1;
hb = zeros (20, 3);  hb(7, 3) = -1;
[s, K, f] = mekolit (hx, 1:20, [100 0.3], hk, hb);
check (s == 1 && size (K, 1) == 60, 'twenty-node hexahedron');
[s, Kc, fc] = mekolit_csc (hx, 1:20, [100 0.3], hk, hb);
check (s == 1 && isequal (Kc, mekolit_sparse (K)), 'twenty-node hexahedron, sparse');
r = mekolit_results (Kc \ fc, hx, 1:20, [100 0.3], hk, hb);
check (isequal (size (r.stress), [1 20 6]) && all (isfinite (r.von_mises)), 'twenty-node hexahedron, results');
q = [1 1; 1 -1; -1 1; -1 -1; 1 0; -1 0; 0 1; 0 -1];
[s, K, f] = mekolit (q, 1:8, [1 100 0.25], [1 1; 0 0; 1 0; 0 0; 0 0; 0 0; 0 0; 0 0], zeros (8, 2));
check (s == 1 && size (K, 1) == 16, 'eight-node quadrilateral');
[s, K, f] = mekolit ([0 0; 1 0; 0 1; 0.5 0; 0.5 0.5; 0 0.5], 1:6, zeros (1, 0), [1; 0; 0; 0; 0; 0], zeros (6, 1));
check (s == 1 && size (K, 1) == 6, 'six-node scalar triangle');
% the plane family: an axisymmetric heated six-node plane triangle, a
% four-node quadrilateral in plane strain, the scalar types, a mesh that
% warns (cyclic corners, a coincident node), and their results
t6 = [1 0; 2 0; 1 1; 1.5 0; 1.5 0.5; 1 0.5];
[s, K, f] = mekolit (t6, 1:6, [1 100 0.3 2 1e-3 10], [1 1; zeros(5, 2)], zeros (6, 2));
check (s == 1 && size (K, 1) == 12 && any (f), 'axisymmetric six-node plane triangle, heated');
r = mekolit_results (zeros (12, 1), t6, 1:6, [1 100 0.3 2 1e-3 10], [1 1; zeros(5, 2)], zeros (6, 2));
check (isequal (size (r.stress), [1 8 4]) && r.stress(1, 1, 4) < 0, 'results, axisymmetric six-node triangle');
q4 = [1 1; 1 0; 0 1; 0 0];
[s, K, f] = mekolit (q4, 1:4, [1 100 0.3 1], [1 1; 0 0; 1 1; 0 0], zeros (4, 2));
check (s == 1 && size (K, 1) == 8, 'four-node quadrilateral, plane strain');
for c = {3, [0 0; 1 0; 0 1]; 4, q4; 6, t6; 8, [q4; 1 0.5; 0 0.5; 0.5 1; 0.5 0]}.'
  [s, K, f] = mekolit (c{2}, 1:c{1}, [2 1], [1; zeros(c{1} - 1, 1)], zeros (c{1}, 1));
  r = mekolit_results (ones (c{1}, 1), c{2}, 1:c{1}, [2 1], [1; zeros(c{1} - 1, 1)], zeros (c{1}, 1));
  check (s == 1 && size (K, 1) == c{1} && all (abs (r.flux(1, 1:c{1}, 1)) < 1e-12), ...
         sprintf ('scalar field element of %d nodes', c{1}));
end
state = warning ('off', 'all');
[s, K, f] = mekolit_csc ([0 0; 1 0; 1 1; 0 1; 1 0], [1 2 3 4; 5 3 4 1], [1 100 0.3; 1 100 0.3], zeros (5, 2), zeros (5, 2));
warning (state);
check (s == 1 && size (K, 1) == 10, 'plane mesh that warns');
[s, K, f] = mekolit ([0; 2; 5], [1 2; 2 3], [8 1 1; 8 1 1], [1 1; 0 0; 0 0], zeros (3, 2));
check (s == 1 && size (K, 1) == 6, 'line beam');
[s, K, f] = mekolit ([0 0; 0 3; 4 4], [1 2; 3 2], [2 50 0 -1 0 -1 1 0 1 1e-5 20 10 0.3; 2 50 1 0 1 0 2 1 0 0 0 0 0], ...
                     [1 1 0; 0 0 0; 1 1 1], zeros (3, 3));
check (s == 1 && size (K, 1) == 9 && any (f), 'plane frame with member load, releases, temperature');
[s, K, f] = mekolit ([0 0 0; 1 0 0; 1 1 1], [1 2; 2 3], [ones(2, 6), [30; -60], ones(2, 6), [0; 1], [0 56; 4 0], ...
                     1e-5 * ones(2, 1), ones(2, 5)], [ones(1, 6); zeros(2, 6)], zeros (3, 6));
check (s == 1 && size (K, 1) == 18 && any (f), 'space frame with member load, releases, temperature');
bq = mekolit_body_load (q, 1:8, [1 100 0.25], 2, [0 -1]);
check (abs (sum (bq(:, 2)) + 8) < 1e-12, 'self weight of an eight-node quadrilateral');
% The mass matrix: line beams with ties, a plane frame with a skew node and
% a prescribed value, and its own output count.
[s, M] = mekolit_mass ([0; 1; 1; 2], [1 2; 3 4], [5 2; 5 2], [1 1; 0 0; 0 0; 0 0], zeros (4, 2), ...
                       zeros (4, 2), [0 0; 3 4; 3 4; 0 0]);
check (s == 1 && size (M, 1) == 8 && all (all (M(3:4, :) == 0)) && M(5, 1) > 0, 'line beams with mass, tied');
zf = zeros (3, 3);
[s, M] = mekolit_mass ([0 0; 0 2; 3 2], [1 2; 2 3], [1 100 2; 1 100 2], [1 1 1; 0 0 0; 0 0 0], zf, zf, zf, ...
                       [0 0 0; 0 0 0; 0 0 0.1], [10020 2 0 0 0; 10020 2 0 0 0], [0; 0; 1], [0 0 0; 0 0 0; 30 0 0]);
check (s == 1 && isequal (size (M), [9 6]) && M(9, 1) == 0 && M(8, 1) == 0 && M(7, 1) > 0, ...
       'plane frame with mass, skew node');
% With the options struct: a space frame with density and point masses,
% lumped, as the band and sparse; a wrong field name.
xs = [0 0 0; 1 0 0; 1 1 0];  ks = [1 2; 2 3];  es = repmat ([1 1 2 3 1 4], 2, 1);
krs = zeros (3, 6);  krs(1, :) = 1;  pms = zeros (3, 6);  pms(3, 1:3) = 2;
[s, M] = mekolit_mass (xs, ks, es, krs, krs, struct ('density', [1; 2], 'point_mass', pms, 'lumped', true));
check (s == 1 && size (M, 1) == 18 && M(13, 1) > 0, 'space frame, options, band');
[s, M] = mekolit_mass (xs, ks, es, krs, krs, struct ('density', 1, 'sparse', true));
check (s == 1 && issparse (M) && size (M, 1) == 18, 'space frame, options, sparse');
% The geometric stiffness of a state, band and sparse, and a state of the
% wrong size.
us = reshape ((1:18) / 100, 6, 3).';
[s, G] = mekolit_mass (xs, ks, es, krs, krs, struct ('geometric', us));
check (s == 1 && size (G, 1) == 18 && any (G(:) ~= 0), 'space frame, geometric, band');
[s, G] = mekolit_mass (xs, ks, es, krs, krs, struct ('geometric', us, 'sparse', true));
check (s == 1 && issparse (G) && nnz (G) > 0, 'space frame, geometric, sparse');
try
  [s, G] = mekolit_mass (xs, ks, es, krs, krs, struct ('geometric', 1));
  check (false, 'geometric state of the wrong size');
catch err
  check (! isempty (strfind (err.message, 'opts.geometric muss 18 Werte')), 'geometric state of the wrong size');
end
try
  [s, M] = mekolit_mass (xs, ks, es, krs, krs, struct ('dichte', 1));
  check (false, 'mass with an unknown option');
catch err
  check (! isempty (strfind (err.message, 'Unbekanntes Feld opts.dichte')), 'mass with an unknown option');
end
try
  [s, M, f] = mekolit_mass (xy, km, ep, kr, bk);
  check (false, 'mass with three outputs');
catch err
  check (! isempty (strfind (err.message, 'Zwei Ausgabewerte')), 'mass with three outputs');
end
try
  [s, M] = mekolit_mass (xy, km, ep, kr(1:3, :), bk);
  check (false, 'mass with a short kr');
catch err
  check (! isempty (strfind (err.message, 'Falsche Dimension der Randbedingungsmatrix kr')), 'mass with a short kr');
end

function expect_error (pattern, varargin)
  try
    [s, K, f] = mekolit (varargin{:});
    printf ('valgrind calls: no error, expected "%s"\n', pattern);
    evalin ('base', 'fails += 1;');
  catch err
    if isempty (strfind (err.message, pattern))
      printf ('valgrind calls: "%s" instead of "%s"\n', err.message, pattern);
      evalin ('base', 'fails += 1;');
    end
  end
end
try
  [s, K] = mekolit (xy, km, ep, kr, bk);
  check (false, 'two outputs');
catch err
  check (! isempty (strfind (err.message, 'Drei Ausgabewerte')), 'two outputs');
end
expect_error ('Nicht genuegend Eingabewerte', xy, km, ep, kr);
expect_error ('Unzulaessige Modelldimensionen', 2, 2, 2, 1, -3, 4, xy, km, ep, kr, bk);
expect_error ('Koordinatenmatrix xy ist nicht korrekt', 2, 2, 2, 1, 5, 5, xy, km, ep, kr, bk);
expect_error ('Falsche Spaltenanzahl der Federsteifigkeitsmatrix sc', xy, km, ep, kr, bk, zeros (2, 4));
expect_error ('Falsche Dimension der Randbedingungsmatrix kr', xy, km, ep, kr(1:3, :), bk);
expect_error ('keine reelle numerische Matrix', xy, km, ep, kr, bk, {1});
expect_error ('keine reelle numerische Matrix', xy, km, ep, kr, bk, z + 1i);
expect_error ('Knotennummer 9 liegt nicht zwischen 1 und 4', xy, [1 2; 2 9; 1 3; 3 4; 1 4], ep, kr, bk);
expect_error ('Unzulaessiger Wert in der Matrix der identischen Verschiebungen li', xy, km, ep, kr, bk, z, ...
              [NaN 0; 0 0; 0 0; 0 0]);
expect_error ('passt nicht zu den Modelldimensionen', xy, km, ep, kr, bk, z, z, z, [120 2 0 0 0] .* ones (5, 1));
expect_error ('Ein Input-Parameter fehlt', xy, km, ep, kr, bk, z, z, z, zeros (5, 5), zeros (4, 1));
n = 50000;
expect_error ('Die Bandmatrix ist zu gross', zeros (n, 2), [1 10738], 1, zeros (n, 2), zeros (n, 2));
% inputs of other classes are converted into call memory, which an error
% later in the call must release
expect_error ('Knotennummer 9 liegt nicht zwischen 1 und 4', single (xy), int32 ([1 2; 2 9; 1 3; 3 4; 1 4]), ...
              single (ep), logical (kr), single (bk));
expect_error ('Unzulaessiger Wert in der Matrix der Elementtypen et', xy, km, ep, kr, bk, single (z), int8 (li), ...
              single (pu), [Inf 0 0 0 0] .* ones (5, 1));
% a warning turned into an error, after the outputs were made
warning ('error', 'mekolit:nonFinite');
expect_error ('Nicht endliche Werte im Modell', xy, km, ep, kr, [0 0; NaN 0; 0 0; 0 0]);
warning ('on', 'mekolit:nonFinite');
% a band of about 10 MiB, zeroed on several threads
m = 40000;
b = (1:2:2*m-1)';
[s, K, f] = mekolit ([kron((0:m)', [1; 1]), repmat([0; 1], m + 1, 1)], [b, b + 2; b + 1, b + 3; b, b + 1; b, b + 3], ...
                     ones (4 * m, 1), [1 1; 1 1; zeros(2 * m, 2)], ones (2 * m + 2, 2));
check (s == 1 && isequal (size (K), [4 * m + 4, 8]), 'a band of 10 MiB');

% mekolit_results: a truss with every option, plane stress (its 3-D
% arrays), a refused u
[s, K, f] = mekolit (2, 2, 2, 1, 5, 4, xy, km, ep, kr, bk, z + 0.5, li, pu, [10 2 0 0 0] .* ones (5, 1), ...
                     [0; 1; 0; 0], [0 0 0; 30 0 0; 0 0 0; 0 0 0]);
r = mekolit_results (K(:, 1), 2, 2, 2, 1, 5, 4, xy, km, ep, kr, bk, z + 0.5, li, pu, ...
                     [10 2 0 0 0] .* ones (5, 1), [0; 1; 0; 0], [0 0 0; 30 0 0; 0 0 0; 0 0 0]);
check (isequal (size (r.reactions), [4 2]) && isequal (size (r.stress), [5 8 4]), 'results, truss');
r = mekolit_results (0.01 * q, q, 1:8, [1 100 0.25], zeros (8, 2), zeros (8, 2));
check (isequal (size (r.stress), [1 8 4]) && abs (r.stress(1, 1, 1) - 100 / 0.9375 * 0.0125) < 1e-12, ...
       'results, eight-node quadrilateral');
try
  mekolit_results (zeros (3, 1), xy, km, ep, kr, bk);
  check (false, 'results, u of the wrong size');
catch err
  check (! isempty (strfind (err.message, 'Verschiebungsvektor u')), 'results, u of the wrong size');
end

% mekolit_csc: the same models as sparse systems (every option, skew,
% ties, a quadrilateral), a refusal, and a model beyond the band limit
[s, K, f] = mekolit_csc (2, 2, 2, 1, 5, 4, xy, km, ep, kr, bk, z + 0.5, li, pu, [10 2 0 0 0] .* ones (5, 1), ...
                         [0; 1; 0; 0], [0 0 0; 30 0 0; 0 0 0; 0 0 0]);
[~, B, ~] = mekolit (2, 2, 2, 1, 5, 4, xy, km, ep, kr, bk, z + 0.5, li, pu, [10 2 0 0 0] .* ones (5, 1), ...
                     [0; 1; 0; 0], [0 0 0; 30 0 0; 0 0 0; 0 0 0]);
check (s == 1 && issparse (K) && isequal (K, mekolit_sparse (B)), 'sparse, truss with every input');
[s, K, f] = mekolit_csc (q, 1:8, [1 100 0.25], [1 1; 0 0; 1 0; 0 0; 0 0; 0 0; 0 0; 0 0], zeros (8, 2));
check (s == 1 && isequal (size (K), [16 16]), 'sparse, eight-node quadrilateral');
try
  [s, K, f] = mekolit_csc (xy, [1 2; 2 9; 1 3; 3 4; 1 4], ep, kr, bk);
  check (false, 'sparse, bad node number');
catch err
  check (! isempty (strfind (err.message, 'Knotennummer 9')), 'sparse, bad node number');
end
[s, K, f] = mekolit_csc (zeros (n, 2), [1 10738], 1, zeros (n, 2), zeros (n, 2));
check (s == 1 && size (K, 1) == 2 * n, 'sparse, beyond the band limit');

printf ('valgrind calls: %d failed\n', fails);
exit (fails > 0);
