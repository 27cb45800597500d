% mekolit_solve with 'method', 'amg': conjugate gradients with algebraic
% multigrid agree with the direct path on plane continua and frames, say
% what they did in info, and end with an error where they do not converge.

%!function m = frame_lattice (nx, ny, nz)
%!  % a frame lattice of unit bays, clamped at z = 0 (y = 0 in the plane);
%!  % plane frame (code 20) for nz = 0, space frame (code 120) otherwise;
%!  % members along every grid line, a sideways and a downward load at the top
%!  if nz == 0
%!    [X, Y] = ndgrid (0:nx, 0:ny);
%!    xy = [X(:) Y(:)];
%!    up = 2;
%!  else
%!    [X, Y, Z] = ndgrid (0:nx, 0:ny, 0:nz);
%!    xy = [X(:) Y(:) Z(:)];
%!    up = 3;
%!  end
%!  n = rows (xy);
%!  km = zeros (0, 2);
%!  for a = 1:n
%!    for d = 1:columns (xy)
%!      b = find (all (abs (xy - (xy(a, :) + ((1:columns (xy)) == d))) < 1e-12, 2));
%!      km(end+1:end+numel (b), :) = [a * ones(numel (b), 1) b];
%!    end
%!  end
%!  top = xy(:, up) == max (xy(:, up));
%!  if nz == 0
%!    m.ep = repmat ([2e3 3e5 0 0], rows (km), 1);
%!    m.kr = repmat (double (xy(:, up) == 0), 1, 3);
%!    m.bk = zeros (n, 3);
%!    m.bk(top, :) = repmat ([1 -2 0], nnz (top), 1);
%!  else
%!    m.ep = repmat ([2.1e5 8.1e4 3e-4 2e-4 1e-4 1e-2], rows (km), 1);
%!    m.kr = repmat (double (xy(:, up) == 0), 1, 6);
%!    m.bk = zeros (n, 6);
%!    m.bk(top, :) = repmat ([1 0.5 -2 0 0 0.1], nnz (top), 1);
%!  end
%!  m.xy = xy;
%!  m.km = km;
%!endfunction

%!test
%! % multigrid against the direct path: the plate of eight-node
%! % quadrilaterals, a plane frame lattice, a space frame lattice; two load
%! % cases at once
%! models = {solve_models('plate_ok'), frame_lattice(8, 8, 0), frame_lattice(3, 3, 4)};
%! for c = 1:numel (models)
%!   m = models{c};
%!   [status, K, f] = mekolit_csc (m.xy, m.km, m.ep, m.kr, m.bk);
%!   assert (status, 1);
%!   F = [f, circshift(f, 7)];
%!   [ud, id] = mekolit_solve (K, F, 'method', 'direct');
%!   [ua, ia] = mekolit_solve (K, F, 'method', 'amg', 'xy', m.xy);
%!   assert (ia.method, 'amg');
%!   assert (id.method, 'direct');
%!   assert (ia.iterations > 0 && ia.iterations < 200);
%!   assert (ia.residual <= 1e-9);
%!   assert (ia.seconds >= 0);
%!   assert (max (abs (ua(:) - ud(:))) <= 1e-8 * max (abs (ud(:))), sprintf ('model %d', c));
%! end

%!test
%! % the rigid-body modes matter: without xy the plate still converges,
%! % but in more iterations
%! m = solve_models ('plate_ok');
%! [~, K, f] = mekolit_csc (m.xy, m.km, m.ep, m.kr, m.bk);
%! [~, with] = mekolit_solve (K, f, 'method', 'amg', 'xy', m.xy);
%! [~, without] = mekolit_solve (K, f, 'method', 'amg', 'maxit', 2000);
%! assert (with.iterations < without.iterations);

%!test
%! % a band goes to multigrid through its sparse matrix; 'auto' takes the
%! % direct path at this size
%! m = solve_models ('plate_ok');
%! [~, B, f] = mekolit (m.xy, m.km, m.ep, m.kr, m.bk);
%! [ua, ia] = mekolit_solve (B, f, 'method', 'amg', 'xy', m.xy);
%! [ud, id] = mekolit_solve (B, f, 'xy', m.xy);
%! assert (id.method, 'direct');
%! assert (ua, ud, 1e-8 * max (abs (ud)));

%!test
%! % 'auto' above 2e5 equations with xy: multigrid; where multigrid does
%! % not converge (here within one iteration) 'auto' goes on to the
%! % direct path instead of failing; both give the same u
%! m = solve_models ('plate_large');
%! [~, K, f] = mekolit_csc (m.xy, m.km, m.ep, m.kr, m.bk);
%! assert (rows (K) > 2e5);
%! [ua, ia] = mekolit_solve (K, f, 'xy', m.xy);
%! [ud, id] = mekolit_solve (K, f, 'xy', m.xy, 'maxit', 1);
%! assert ({ia.method, id.method}, {'amg', 'direct'});
%! assert (max (abs (ua - ud)) <= 1e-8 * max (abs (ud)));

%!test
%! % one iteration is not enough: an error, not a result
%! m = solve_models ('plate_ok');
%! [~, K, f] = mekolit_csc (m.xy, m.km, m.ep, m.kr, m.bk);
%! try
%!   mekolit_solve (K, f, 'method', 'amg', 'xy', m.xy, 'maxit', 1);
%!   error ('no error');
%! catch err
%!   assert (err.identifier, 'mekolit:notConverged');
%!   assert (~isempty (strfind (err.message, 'nach 1 Iterationen nicht erreicht')), err.message);
%! end

%!error id=mekolit:badOption mekolit_solve (speye (2), [1; 1], 'method', 'cg')
%!error <Unbekannte Option> mekolit_solve (speye (2), [1; 1], 'tolerance', 1e-3)
%!error <zwischen 0 und 1> mekolit_solve (speye (2), [1; 1], 'tol', 2)
%!error <positive ganze Zahl> mekolit_solve (speye (2), [1; 1], 'maxit', 0.5)
%!error <passen nicht zur Systemmatrix> mekolit_solve (speye (3), [1; 1; 1], 'xy', [0 0; 1 0])
