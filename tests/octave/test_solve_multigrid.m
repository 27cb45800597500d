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
%! % 'auto' on a 3-D block where multigrid is the cheaper: multigrid; where
%! % multigrid does not converge (here within one iteration) 'auto' goes on
%! % to the direct path instead of failing; both give the same u
%! lap = spdiags (ones (60, 1) * [-1 2 -1], -1:1, 60, 60);
%! K = kron (kron (lap, speye (60)), speye (60)) + kron (speye (3600), lap) + kron (kron (speye (60), lap), speye (60));
%! f = ones (rows (K), 1);
%! [ua, ia] = mekolit_solve (K, f);
%! [ud, id] = mekolit_solve (K, f, 'maxit', 1);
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

%!test
%! % the default's choice where it is clear, by the predicted cost: below
%! % 2e4 equations and on 2-D meshes the factor (a 2-D Laplacian of 1.6e5
%! % equations: 1e9 flops, milliseconds, against a second of multigrid); a
%! % 3-D block of 2.2e5 equations multigrid (2e11 flops, seconds, against
%! % 1.7 s); a plate of eight-node quadrilaterals the factor; each result
%! % solves its system
%! lap = @(N) spdiags (ones (N, 1) * [-1 2 -1], -1:1, N, N);
%! lap2 = @(N) kron (lap (N), speye (N)) + kron (speye (N), lap (N));
%! lap3 = @(N) kron (kron (lap (N), speye (N)), speye (N)) + kron (speye (N^2), lap (N)) ...
%!             + kron (kron (speye (N), lap (N)), speye (N));
%! m = solve_models ('plate_large');
%! [~, Kq, ~] = mekolit_csc (m.xy, m.km, m.ep, m.kr, m.bk);
%! cases = {
%!   'small 2-D',     lap2(100),  [],          'direct'
%!   '2-D Laplacian', lap2(400),  [],          'direct'
%!   'plate',         Kq,         m.xy,        'direct'
%!   '3-D block',     lap3(60),   [],          'amg'
%! };
%! if exist ('mekolit_solve_amg', 'file') ~= 3 || exist ('mekolit_solve_chol', 'file') ~= 3
%!   cases(:, 4) = {'direct'};
%! end
%! for c = 1:rows (cases)
%!   [name, K, xy, method] = cases{c, :};
%!   f = ones (rows (K), 1);
%!   if isempty (xy)
%!     [u, info] = mekolit_solve (K, f);
%!   else
%!     [u, info] = mekolit_solve (K, f, 'xy', xy);
%!   end
%!   assert (info.method, method, name);
%!   assert (norm (K * u - f) / norm (f) < 1e-8, name);
%! end
