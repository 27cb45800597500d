% The ranks give the verdicts of the in-process path (mekolit_csc, then
% mekolit_solve told the nodes): values that are not finite in each input,
% 1e308, mechanisms and equations without stiffness end with the same
% identifier and message, a load that mekolit_solve solves is solved.

%!function v = verdict (fn)
%!  % 'solved' and u, or the identifier and the message after the name
%!  v = struct ('id', 'solved', 'message', '', 'u', []);
%!  try
%!    v.u = fn ();
%!  catch err
%!    v.id = err.identifier;
%!    v.message = regexprep (err.message, '^mekolit_mpi: ', '');
%!  end
%!endfunction

%!function u = mekolit_solve_csc (args)
%!  [~, K, f] = mekolit_csc (args{:});
%!  u = mekolit_solve (K, f, 'xy', args{1});
%!endfunction

%!function names = moving (message)
%!  % the nodes and DOFs a mechanism's message names, in any order (DOFs
%!  % that move alike may come in either order)
%!  names = {};
%!  t = regexp (message, 'am staerksten an den Knoten (.*)\. Vermutlich', 'tokens', 'once');
%!  if ~isempty (t)
%!    names = sort (regexp (t{1}, '\d+ \([^)]*\)', 'match'));
%!  end
%!endfunction

%!test
%! warning ('off', 'all');
%! xy = [0 0; 1 0; 0 1; 1 1];
%! km = [1 2; 2 4; 4 3; 3 1; 1 4];
%! base = {xy, km, ones(5, 1), [1 1; 0 1; 0 0; 0 0], [0 0; 0 0; 1 -1; 0 0], ...
%!         [0 0; 0 0; 0 0; 0.5 0], zeros(4, 2), [0 0; 0 0.01; 0 0; 0 0]};
%! cases = {};
%! inputs = {'xy', 1; 'ep', 3; 'bk', 5; 'sc', 6; 'pu', 8};
%! for i = 1:rows (inputs)
%!   for value = [NaN Inf -Inf 1e308]
%!     args = base;
%!     args{inputs{i, 2}}(end) = value;
%!     cases(end+1, :) = {sprintf('%s %g', inputs{i, 1}, value), args};
%!   end
%! end
%! cases(end+1, :) = {'a load of 1e-300', [base(1:4), {base{5} * 1e-300}]};
%! cases(end+1, :) = {'held at one node only', [base(1:3), {[1 1; 0 0; 0 0; 0 0]}, base(5)]};
%! cases(end+1, :) = {'without the diagonal', {xy, km(1:4, :), ones(4, 1), base{4}, base{5}}};
%! cases(end+1, :) = {'a free triangle', {[0 0; 1 0; 0 1], [1 2; 2 3; 3 1], ones(3, 1), zeros(3, 2), [0 0; 1 0; 0 0]}};
%! cases(end+1, :) = {'a node no element holds', {xy, km(1:3, :), ones(3, 1), base{4}, base{5}}};
%! cases(end+1, :) = {'a frame hinge too many', {[0 0; 1 0; 2 0], [1 2; 2 3], repmat([1 1 0 0], 2, 1), ...
%!                                             [1 1 0; 0 0 0; 0 1 0], [0 0 0; 0 -1 0; 0 0 0]}};
%! runs = {2, 'cg'; 2, 'mumps'};
%! solved = 0;
%! for k = 1:rows (cases)
%!   [name, args] = cases{k, :};
%!   ref = verdict (@() mekolit_solve_csc (args));
%!   solved += strcmp (ref.id, 'solved');
%!   for r = 1:rows (runs)
%!     [np, solver] = runs{r, :};
%!     got = verdict (@() mekolit_mpi (np, args{:}, struct ('solver', solver, 'mpirun', 'timeout 120 mpirun')));
%!     where = sprintf ('%s, %s at %d: %s %s / %s %s', name, solver, np, got.id, got.message, ref.id, ref.message);
%!     assert (strcmp (got.id, ref.id), where);
%!     if strcmp (ref.id, 'solved')
%!       assert (isequal (isfinite (got.u), isfinite (ref.u)), where);
%!       assert (max (abs (got.u - ref.u)) <= 1e-8 * max (abs (ref.u(isfinite (ref.u)))), where);
%!     elseif isempty (moving (ref.message))
%!       assert (strcmp (got.message, ref.message), where);
%!     else
%!       assert (isequal (moving (got.message), moving (ref.message)), where);
%!       assert (strcmp (regexprep (got.message, 'Knoten .*\.', ''), regexprep (ref.message, 'Knoten .*\.', '')), where);
%!     end
%!   end
%! end
%! assert (solved >= 3);   % 1e308 and 1e-300 among them
