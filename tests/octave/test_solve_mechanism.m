% mekolit_solve: mechanisms end with mekolit:mechanism naming the nodes
% that move, sound but ill-conditioned structures solve to their closed
% forms, through the sparse system and the band alike.

%!function [K, f, B, fb] = systems (m)
%!  z = zeros (size (m.kr));
%!  li = m.li;
%!  if isempty (li)
%!    li = z;
%!  end
%!  [s1, K, f] = mekolit_csc (m.xy, m.km, m.ep, m.kr, m.bk, z, li);
%!  [s2, B, fb] = mekolit (m.xy, m.km, m.ep, m.kr, m.bk, z, li);
%!  assert ([s1 s2], [1 1]);
%!endfunction

%!function nodes = named_nodes (msg)
%!  t = regexp (msg, '(\d+) \(', 'tokens');
%!  nodes = cellfun (@str2double, [t{:}]);
%!endfunction

%!test
%! % the mechanism table: model, nodes of which the first named must be
%! % one (empty: the first named node must lie at x = 2), the expected text
%! cases = {'truss',   [50:53 150:154], 'am staerksten an den Knoten';
%!          'bracket', [],              'am staerksten an den Knoten';
%!          'hinges',  [2:4 8:10],      'am staerksten an den Knoten';
%!          'unused',  [],              'die Knoten 23 24 haben keine Steifigkeit'};
%! for c = 1:rows (cases)
%!   [name, first, text] = cases{c, :};
%!   m = solve_models (name);
%!   [K, f, B, fb] = systems (m);
%!   for input = {K, B}
%!     try
%!       mekolit_solve (input{1}, f, m.li, 'xy', m.xy);
%!       error ('no error for %s', name);
%!     catch err
%!       assert (err.identifier, 'mekolit:mechanism', name);
%!       assert (~isempty (strfind (err.message, text)), [name ': ' err.message]);
%!       if strcmp (name, 'unused')
%!         continue;
%!       end
%!       nodes = named_nodes (err.message);
%!       if isempty (first)
%!         assert (m.xy(nodes(1), 1) == 2, [name ': ' err.message]);
%!       else
%!         assert (any (nodes(1) == first), [name ': ' err.message]);
%!       end
%!     end
%!   end
%! end

%!test
%! % without xy (or li) the motion is named by its equations: node 51 v is
%! % equation 102 of the truss
%! m = solve_models ('truss');
%! [K, f] = systems (m);
%! try
%!   mekolit_solve (K, f);
%!   error ('no error');
%! catch err
%!   assert (err.identifier, 'mekolit:mechanism');
%!   t = regexp (err.message, 'in den Gleichungen ([\d, ]+)\.', 'tokens');
%!   eqs = str2num (['[' t{1}{1} ']']);
%!   assert (any (eqs(1:2) == 102), err.message);
%! end

%!test
%! % the sound table: model, which entry of u, its closed form (NaN: K\f),
%! % relative tolerance
%! cases = {'beam200',  401, 2^3 / 15, 1e-6;              % F*L^3/(3*EI)
%!          'beam2000', 4001, 2^3 / 15, 1e-3;
%!          'chain',    21, 9 / 1e3 + 1 / 1e11, 1e-7;        % the sum of L/EA
%!          'truss_ok', NaN, NaN, 1e-9;
%!          'plate_ok', NaN, NaN, 1e-10;
%!          'hinge_ok', NaN, NaN, 1e-10};
%! for c = 1:rows (cases)
%!   [name, entry, exact, tol] = cases{c, :};
%!   m = solve_models (name);
%!   [K, f, B, fb] = systems (m);
%!   ref = K \ f;
%!   for input = {K, B}
%!     [u, info] = mekolit_solve (input{1}, f, 'xy', m.xy);
%!     assert (info.method, 'direct');
%!     if isnan (entry)
%!       assert (max (abs (u - ref)) <= tol * max (abs (ref)), name);
%!     else
%!       assert (u(entry), exact, tol * abs (exact));
%!     end
%!   end
%! end

%!test
%! % the band paths: a narrow band by banded Cholesky, a wide one (the
%! % plate with odd nodes first, then even ones: a band above 250) through
%! % the sparse matrix; both agree with the sparse path, several load cases
%! % at once
%! m = solve_models ('beam200');
%! [K, f, B] = systems (m);
%! F = [f, 2 * f, f(end:-1:1)];
%! [uk, ik] = mekolit_solve (K, F);
%! [ub, ib] = mekolit_solve (B, F);
%! assert ({ik.route, ib.route}, {'mekolit_solve_chol', 'mekolit_solve_band'});
%! assert (ub, uk, 1e-7 * max (abs (uk(:))));   % condition about n^4: 1e9
%! m = solve_models ('plate_ok');
%! order = [1:2:rows(m.xy), 2:2:rows(m.xy)];
%! back(order) = 1:rows (m.xy);
%! m.xy = m.xy(order, :); m.kr = m.kr(order, :); m.bk = m.bk(order, :);
%! m.km = back(m.km);
%! [K, f, B] = systems (m);
%! assert (columns (B) > 250);
%! F = [f, -f];
%! [uk, ik] = mekolit_solve (K, F);
%! [ub, ib] = mekolit_solve (B, F);
%! assert (ib.route, 'mekolit_solve_chol');
%! assert (ub, uk, 1e-12 * max (abs (uk(:))));
%! assert (uk(:, 2), -uk(:, 1), 0);

%!test
%! % a band whose factorization fails on a mechanism is named all the
%! % same: the bracket held at one node, as a band
%! m = solve_models ('bracket');
%! [~, f, B] = systems (m);
%! assert (columns (B) <= 250);
%! try
%!   mekolit_solve (B, f, 'xy', m.xy);
%!   error ('no error');
%! catch err
%!   assert (err.identifier, 'mekolit:mechanism');
%! end
