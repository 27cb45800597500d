## mekolit_mass with its options struct: the mass of every element type
## through the call (total mass, point masses), band and sparse equal bit for
## bit with every constraint, the same bits at every thread count, the old
## call forms unchanged, and the messages for the options.

%!function [xy, km, ep, kr, n_dof] = strip (code)
%!  % a small mesh of the type: a line of three members, or two triangles,
%!  % or one eight-node quadrilateral of 2 x 1, t = 0.5
%!  switch code
%!    case {10, 20, 110, 120, 121}
%!      d = struct ('c10', [2 2 1], 'c20', [2 3 4], 'c110', [3 3 1], 'c120', [3 6 6], 'c121', [3 6 7]).(sprintf ('c%d', code));
%!      x = [0 0 0; 1 0.5 0.2; 2.5 0.7 -0.4; 3 2 0.1];
%!      xy = x(:, 1:d(1));
%!      km = [1 2; 2 3; 3 4];
%!      ep = repmat ([3 2 0.02 0.05 0.01 0.3 20](1:d(3)), 3, 1);
%!      n_dof = d(2);
%!    case 1036
%!      xy = [0 0; 2 0; 2 1; 0 1.2];  km = [1 2 3; 1 3 4];  ep = repmat ([0.5 100 0.3], 2, 1);  n_dof = 2;
%!    case 1416
%!      xy = [2 1; 2 0; 0 1; 0 0; 2 0.5; 0 0.5; 1 1; 1 0];  km = 1:8;  ep = [0.5 100 0.3];  n_dof = 2;
%!  end
%!  kr = zeros (rows (xy), n_dof);
%!endfunction

%!function m = measure (xy, km, code)
%!  % length of the line, or thickness times area
%!  switch code
%!    case {1036, 1416}
%!      if code == 1036
%!        a = 0;
%!        for e = 1:rows (km)
%!          p = xy(km(e, :), :);
%!          a += abs (det ([p(2, :) - p(1, :); p(3, :) - p(1, :)])) / 2;
%!        end
%!      else
%!        a = 2;
%!      end
%!      m = 0.5 * a;
%!    otherwise
%!      m = sum (sqrt (sum ((xy(km(:, 2), :) - xy(km(:, 1), :)) .^ 2, 2)));
%!  end
%!endfunction

%!test
%! % t'*M*t of a rigid translation: density times length, or times thickness
%! % and area, plus the point masses along t; consistent and lumped; the
%! % lumped band is diagonal
%! for code = [10 20 110 120 121 1036 1416]
%!   [xy, km, ep, kr, n_dof] = strip (code);
%!   n = rows (xy);
%!   pm = zeros (n, n_dof);  pm(2, 1) = 0.7;  pm(end, 2) = 1.1;
%!   for lumped = [false true]
%!     o = struct ('density', 2.5, 'point_mass', pm, 'lumped', lumped);
%!     [s, Mb] = mekolit_mass (xy, km, ep, kr, kr, o);
%!     assert (s, 1);
%!     M = mekolit_sparse (Mb);
%!     for a = 1:min (columns (xy), n_dof)
%!       t = zeros (n, n_dof);  t(:, a) = 1;  t = reshape (t.', [], 1);
%!       expect = 2.5 * measure (xy, km, code) + sum (pm(:, a));
%!       assert (full (t.' * M * t), expect, 1e-12 * expect);
%!     end
%!     if lumped
%!       assert (nnz (M - diag (diag (M))), 0);
%!       assert (all (diag (M) >= 0));
%!     end
%!   end
%! end

%!test
%! % density per element: the mass of each member counts with its own
%! [xy, km, ep, kr] = strip (110);
%! L = sqrt (sum ((xy(km(:, 2), :) - xy(km(:, 1), :)) .^ 2, 2));
%! [~, Mb] = mekolit_mass (xy, km, ep, kr, kr, struct ('density', [1; 0; 3]));
%! t = reshape ([ones(4, 1) zeros(4, 2)].', [], 1);
%! assert (full (t.' * mekolit_sparse (Mb) * t), L(1) + 3 * L(3), 1e-13);

%!test
%! % band and sparse equal bit for bit, with supports, a tied pair, a
%! % prescribed value, a skew node and point masses, consistent and lumped
%! xy = [0 0; 1 0; 2 0; 0 1; 1 1; 2 1; 0 2; 1 2; 2 2];
%! km = [1 2 5; 1 5 4; 2 3 6; 2 6 5; 4 5 8; 4 8 7; 5 6 9; 5 9 8];
%! ep = repmat ([0.2 100 0.3], 8, 1);
%! kr = zeros (9, 2);  kr(1, :) = 1;
%! z = zeros (9, 2);
%! li = z;  li([3 9], 2) = 1;
%! pu = z;  pu(7, 1) = 0.01;
%! sf = zeros (9, 1);  sf(3) = 1;  sd = zeros (9, 3);  sd(3, 1) = 30;
%! pm = z;  pm(5, :) = [2 3];  pm(9, 2) = 1;
%! et = zeros (8, 5);
%! for lumped = [false true]
%!   o = struct ('density', [1:8].', 'point_mass', pm, 'lumped', lumped);
%!   [~, Mb] = mekolit_mass (xy, km, ep, kr, z, z, li, pu, et, sf, sd, o);
%!   o.sparse = true;
%!   [~, Ms] = mekolit_mass (xy, km, ep, kr, z, z, li, pu, et, sf, sd, o);
%!   B = mekolit_sparse (Mb);
%!   assert (issparse (Ms));
%!   assert (isequal (Ms, B));
%!   [i, j, v] = find (Ms);  [ib, jb, vb] = find (B);
%!   assert (isequal ([i j], [ib jb]));
%!   assert (isequal (typecast (v, 'uint64'), typecast (vb, 'uint64')));
%!   % the DOFs of known motion carry no mass: fixed, prescribed, skew across and tied
%!   assert (all (diag (Ms)([1 2 13 6]) == 0));
%!   assert (all (diag (Ms)([3:5 7:12 14:18]) > 0));
%! end

%!test
%! % band and sparse bit for bit for every type, with a support and point masses
%! for code = [10 20 110 120 121 1036 1416]
%!   [xy, km, ep, kr, n_dof] = strip (code);
%!   kr(1, :) = 1;
%!   pm = zeros (rows (xy), n_dof);  pm(end, :) = 1:n_dof;
%!   for lumped = [false true]
%!     o = struct ('density', 1.3, 'point_mass', pm, 'lumped', lumped);
%!     [~, Mb] = mekolit_mass (xy, km, ep, kr, kr, o);
%!     o.sparse = true;
%!     [~, Ms] = mekolit_mass (xy, km, ep, kr, kr, o);
%!     B = mekolit_sparse (Mb);
%!     [i, j, v] = find (Ms);  [ib, jb, vb] = find (B);
%!     assert (isequal ([i j], [ib jb]) && isequal (typecast (v, 'uint64'), typecast (vb, 'uint64')), sprintf ('code %d', code));
%!   end
%! end

%!test
%! % the same bits for every thread count, band and sparse, on a mesh large
%! % enough for the threads
%! n = 40;
%! [X, Y] = meshgrid (0:n, 0:n);
%! xy = [X(:) Y(:)];
%! id = reshape (1:(n+1)^2, n+1, n+1);
%! a = id(1:n, 1:n)(:);  b = id(2:n+1, 1:n)(:);  c = id(2:n+1, 2:n+1)(:);  d = id(1:n, 2:n+1)(:);
%! km = [a b c; a c d];
%! ep = repmat ([0.1 1 0.3], rows (km), 1);
%! kr = zeros (rows (xy), 2);  kr(1:n+1, :) = 1;
%! o = struct ('density', rand (rows (km), 1), 'point_mass', rand (rows (xy), 2));
%! old = getenv ('MEKOLIT_THREADS');
%! runs = {};
%! for threads = {'1', '3', '8'}
%!   setenv ('MEKOLIT_THREADS', threads{1});
%!   [~, Mb] = mekolit_mass (xy, km, ep, kr, kr, o);
%!   o.sparse = true;
%!   [~, Ms] = mekolit_mass (xy, km, ep, kr, kr, o);
%!   o = rmfield (o, 'sparse');
%!   runs{end+1} = {Mb, Ms};
%! end
%! setenv ('MEKOLIT_THREADS', old);
%! for r = 2:numel (runs)
%!   assert (isequal (typecast (runs{r}{1}(:), 'uint64'), typecast (runs{1}{1}(:), 'uint64')));
%!   assert (isequal (runs{r}{2}, runs{1}{2}));
%!   assert (isequal (typecast (nonzeros (runs{r}{2}), 'uint64'), typecast (nonzeros (runs{1}{2}), 'uint64')));
%! end

%!test
%! % the old call forms keep every bit: no options (or empty ones) give the
%! % mass of 10015 and 10020 alone; a density leaves their mu alone
%! xy = [0 0; 1 0; 1 1];  km = [1 2; 2 3];  ep = [2 3 0.4; 2 3 0.6];
%! kr = zeros (3, 3);  kr(1, :) = 1;
%! [~, M0] = mekolit_mass (xy, km, ep, kr, kr);
%! [~, M1] = mekolit_mass (xy, km, ep, kr, kr, struct ());
%! [~, M2] = mekolit_mass (xy, km, ep, kr, kr, struct ('density', 9));
%! assert (isequal (typecast (M0(:), 'uint64'), typecast (M1(:), 'uint64'), typecast (M2(:), 'uint64')));
%! assert (any (M0(:) ~= 0));
%! % a plane frame of code 20 has no mass without a density, and no warning
%! % for its degenerate member either
%! ep20 = [2 3 0 0; 2 3 0 0];
%! lastwarn ('');
%! [~, M] = mekolit_mass ([0 0; 1 0; 1 0], km, ep20, kr, kr);
%! assert (all (M(:) == 0));
%! assert (isempty (lastwarn ()));
%! warning ('off', 'mekolit:elementSkipped', 'local');
%! [~, M] = mekolit_mass ([0 0; 1 0; 1 0], km, ep20, kr, kr, struct ('density', 1));
%! assert (any (M(:) ~= 0));
%! warning ('error', 'mekolit:elementSkipped', 'local');
%! try
%!   [~, M] = mekolit_mass ([0 0; 1 0; 1 0], km, ep20, kr, kr, struct ('density', 1));
%!   error ('no warning');
%! catch err
%!   assert (err.identifier, 'mekolit:elementSkipped');
%! end

%!test
%! % the options' messages and identifiers, through both gateways
%! [xy, km, ep, kr] = strip (10);
%! mex_dir = fullfile (fileparts (which ('mekolit')), 'mex');
%! cases = {
%!   struct('dens', 1),                    'mekolit:massOption',  'Unbekanntes Feld opts.dens fuer mekolit_mass: erlaubt sind density, point_mass, lumped, sparse und geometric.'
%!   struct('density', {1, 2}),            'mekolit:massOption',  'Die Optionen von mekolit_mass muessen eine einzelne Struktur (1 x 1) sein.'
%!   struct('lumped', 2),                  'mekolit:massOption',  'Die Option opts.lumped muss true oder false sein.'
%!   struct('sparse', 'ja'),               'mekolit:massOption',  'Die Option opts.sparse muss true oder false sein.'
%!   struct('density', -1),                'mekolit:massDensity', 'Die Dichte opts.density ist negativ oder nicht endlich (Wert Nr. 1).'
%!   struct('density', [1 NaN 1]),         'mekolit:massDensity', 'Die Dichte opts.density ist negativ oder nicht endlich (Wert Nr. 2).'
%!   struct('density', [1 Inf 1]),         'mekolit:massDensity', 'Die Dichte opts.density ist negativ oder nicht endlich (Wert Nr. 2).'
%!   struct('density', [1 2]),             'mekolit:massDensity', 'Die Dichte opts.density muss ein Skalar oder ein Vektor mit 3 Werten (einer je Element) sein.'
%!   struct('density', 'a'),               'mekolit:massDensity', 'Die Dichte opts.density muss eine reelle numerische Matrix sein.'
%!   struct('density', 1i),                'mekolit:massDensity', 'Die Dichte opts.density muss eine reelle numerische Matrix sein.'
%!   struct('point_mass', ones(4, 3)),    'mekolit:pointMass',   'Die Punktmassen opts.point_mass muessen 4 Zeilen (Knoten) und 2 Spalten (Freiheitsgrade je Knoten) haben.'
%!   struct('point_mass', [0 0; 0 -1; 0 0; 0 0]), 'mekolit:pointMass', 'Die Punktmasse opts.point_mass an Knoten 2, Freiheitsgrad 2 ist negativ oder nicht endlich.'
%!   struct('point_mass', {{1}}),          'mekolit:pointMass',   'Die Punktmassen opts.point_mass muessen eine reelle numerische Matrix sein.'
%! };
%! for dir = {'', mex_dir}
%!   if ~isempty (dir{1})
%!     addpath (dir{1});
%!   end
%!   unwind_protect
%!     for c = 1:rows (cases)
%!       try
%!         [~, ~] = mekolit_mass (xy, km, ep, kr, kr, cases{c, 1});
%!         error ('no error for case %d', c);
%!       catch err
%!         assert (err.identifier, cases{c, 2});
%!         assert (err.message, ['mekolit_mass: ' cases{c, 3}]);
%!       end
%!     end
%!   unwind_protect_cleanup
%!     if ~isempty (dir{1})
%!       rmpath (dir{1});
%!     end
%!   end_unwind_protect
%! end
%! % the model is read first: a model input that is wrong is named as without options
%! try
%!   [~, ~] = mekolit_mass (xy, km, ep, kr(1:3, :), kr, struct ('dens', 1));
%!   error ('no error');
%! catch err
%!   assert (err.identifier, 'mekolit:inputSize');
%! end
