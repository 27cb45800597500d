function [u, info, varargout] = mekolit_solve (B, f, varargin)
% MEKOLIT_SOLVE  Displacements from the system of mekolit or mekolit_csc.
%
%   u = mekolit_solve (B, f)
%   u = mekolit_solve (K, f)
%   u = mekolit_solve (B, f, li)
%   [u, info] = mekolit_solve (K, f, 'name', value, ...)
%   [u, info] = mekolit_solve (K, f, li, 'name', value, ...)
%
%   B   n_eq x w   band matrix as returned by mekolit (a full matrix)
%   K   n_eq x n_eq  sparse matrix as returned by mekolit_csc (a sparse
%                  matrix is taken as the system matrix itself)
%   f   n_eq x k   load vector (k load cases side by side)
%   li  n x n_dof  (optional) the tied-DOF labels given to mekolit; the
%                  DOFs of a group then get the group's common displacement
%                  instead of the 0 of their decoupled equations.
%   u   n_eq x k   displacements, node-major: reshape (u, n_dof, []).' has
%                  one row per node.
%   info           struct: method ('direct' or 'amg'), route (the solver
%                  that ran, below), iterations (0 for the direct path),
%                  residual (the largest relative residual
%                  |f - K*u| / |f| over the load cases), seconds.
%
%   Options:
%   'method'  'auto' (default), 'direct' or 'amg'.
%   'xy'      the node coordinates given to mekolit: the rigid-body motions
%             of the model, which multigrid needs for elasticity and frames,
%             and the nodes and DOFs named in the message of a mechanism
%             (without 'xy' or li the message names equations).
%   'tol'     multigrid: relative residual to reach (default 1e-10).
%   'maxit'   multigrid: most iterations (default 500).
%
%   Which path, and why:
%   - 'direct' on a sparse K: one sparse Cholesky factorization with a
%     fill-reducing ordering (CHOLMOD, the library of Octave's own K\f),
%     through the compiled mekolit_solve_chol: K is read where it is, the
%     factor is held once and solves every load case and the mechanism
%     test; it needs no more memory and no more time than K\f (measured
%     at 2.4e6 equations: 172 s and 5.6 GiB peak against 189 s and 5.7
%     GiB).  Without the compiled function (MATLAB, or not built):
%     chol (K, 'lower', 'vector').  The factor runs on the system's BLAS,
%     threaded after make deps (mekolit_version says which, and how many
%     threads), with CHOLMOD's ordering (AMD, and METIS where AMD leaves
%     much fill: AMD alone was the fastest on plates, METIS and nested
%     dissection on 3-D blocks, bench/results.md).  Ctrl-C stops it at
%     once (the abandoned factor ends on its own and gives its memory
%     back); a lack of memory ends with 'mekolit:memory'.
%   - 'direct' on a band B of at most 250 columns: banded Cholesky
%     (LAPACK dpbtrf and dpbtrs) on the band as it is, through the compiled
%     mekolit_solve_band (the factor is the one array it adds): narrow
%     bands (line structures, strips) solve faster so than through a
%     sparse matrix, measured 6 times at 52 columns, 3 times at 130, 1.2
%     times at 310.  A wider band is mostly empty (at 910 columns the band
%     factor takes 3.4 times as long): it is turned into the sparse matrix
%     (mekolit_sparse, the band and the result in memory) and solved as K.
%   - 'amg': conjugate gradients preconditioned by algebraic multigrid
%     (PETSc's GAMG) through the compiled mekolit_solve_amg, with the
%     rigid-body motions of 'xy' as its near-null space; far less memory
%     than a factor, and faster on large 2-D and 3-D meshes.  Ends with
%     the error 'mekolit:notConverged' when 'tol' is not reached within
%     'maxit' iterations, and with 'mekolit:noMultigrid' where the
%     compiled function is missing (MATLAB, or PETSc absent at the build).
%     PETSc's own options (the environment variable PETSC_OPTIONS, read
%     at each call) can tune the multigrid.  PETSc runs in a child process
%     of Octave for each call: Ctrl-C stops it at once, in the set-up as
%     in the iterations, and a lack of memory ends with 'mekolit:memory',
%     the memory given back.
%   - 'auto' (the default): the band factor for a band B of at most 250
%     columns; for a sparse K of 2e4 equations or more the cheaper of the
%     direct path and multigrid by their predicted cost: CHOLMOD's
%     symbolic factor (a fraction of the factor's time, and kept for the
%     factor) gives the factor's flops and entries; the factor's time is
%     its flops over the rate of the BLAS (6e10 flop/s for a threaded
%     BLAS, 4e9 for the reference BLAS), multigrid's 0.5 s plus 0.8
%     microseconds per entry of K.  The factor is made when it is the
%     faster and its memory (16 bytes per entry of the factor) fits into
%     80 % of the memory the system has available; otherwise multigrid,
%     and the direct path after all when multigrid does not converge.  So
%     2-D models mostly factor (a plate of 1e6 equations: 6e9 flops, 0.1 s
%     predicted against 7 s), 3-D models of more than some 1e5 equations
%     take multigrid (a block of 2.2e5 equations: 2e11 flops, 3.5 s
%     against 1.7 s).  'xy' makes multigrid converge faster on elasticity
%     and frames (the rigid-body motions); give it where you have it.
%
%   Mechanisms: after the factorization, three steps of inverse iteration
%   estimate the smallest eigenvalue mu of the stiffness scaled to a unit
%   diagonal, D^-1/2*K*D^-1/2, and its motion y, spread over
%   m = |y|^2/max(y.^2) DOFs.  mu*sqrt(m) below 50*eps is a motion without
%   strain (a mechanism or a rigid-body motion): the error
%   'mekolit:mechanism' names the nodes and DOFs that move most in it.
%   Rounding leaves a singular matrix an eigenvalue of about eps/sqrt(m)
%   (measured 1.5 to 4 eps/sqrt(m) on trusses and plates); a sound
%   structure's mu is its stiffness against its softest motion, far above
%   that even when badly conditioned (a cantilever of 2000 beams: 3e-14,
%   3000 eps/sqrt(m); a plate strip 1000 times as long as deep: 3e-16,
%   600 eps/sqrt(m)).  When the factorization fails (a pivot that is not
%   positive), the matrix is factored once more with 1e-13 times its
%   diagonal added: if that succeeds with mu at the added amount, the
%   structure is a mechanism as well; otherwise K is indefinite, solved
%   by LU with the warning
%   'mekolit:indefinite' (a stiffness of the wrong sign: a negative
%   modulus, thickness or rigidity in ep, a negative spring in sc).
%   Equations without any stiffness (nodes no element uses, not held by
%   kr) end with 'mekolit:mechanism' naming those nodes.  The multigrid
%   path makes no such test: a mechanism leaves it without convergence.
%
%   Example:
%     [status, B, f] = mekolit (xy, km, ep, kr, bk);
%     u = mekolit_solve (B, f);
%     [status, K, f] = mekolit_csc (xy, km, ep, kr, bk);
%     u = mekolit_solve (K, f);          % the same u
%   2-D and 3-D models of any size: the sparse system and the coordinates,
%   the path chosen by its cost (info.method says which):
%     [status, K, f] = mekolit_csc (xy, km, ep, kr, bk);
%     [u, info] = mekolit_solve (K, f, 'xy', xy);
%   Multigrid asked for (a large 3-D solid):
%     [u, info] = mekolit_solve (K, f, 'method', 'amg', 'xy', xy);
%
% See also MEKOLIT, MEKOLIT_CSC, MEKOLIT_SPARSE.

call_counts ('mekolit_solve', nargin, 2, Inf, nargout, 2);
[li, opt] = options (varargin);
clock0 = tic;
band = ~issparse (B);
if band
  if ~(isnumeric (B) || islogical (B)) || ~isreal (B) || ndims (B) ~= 2
    error ('mekolit:badBand', 'Die Bandmatrix B muss eine reelle numerische Matrix sein.');
  end
  n = size (B, 1);
  if n > 0 && size (B, 2) < 1
    error ('mekolit:badBand', ...
           'Die Bandmatrix B braucht mindestens eine Spalte (die Diagonale), eine Zeile je Gleichung.');
  end
else
  if ~isreal (B) || size (B, 1) ~= size (B, 2)
    error ('mekolit:badBand', ...
           'Eine duenn besetzte Systemmatrix K muss reell und quadratisch sein.');
  end
  n = size (B, 1);
end
if ~isnumeric (f) || ~isreal (f) || ndims (f) ~= 2 || size (f, 1) ~= n
  error ('mekolit:badLoad', ...
         'Der Lastvektor f muss %d Zeilen haben, eine je Gleichung der Systemmatrix.', n);
end
f = full (double (f));
if ~all (isfinite (f(:)))
  error ('mekolit:notFinite', 'Der Lastvektor f enthaelt Werte, die keine endlichen Zahlen sind (NaN oder Inf).');
end
[n_dof, n_coord] = layout (n, opt.xy, li);
info = struct ('method', 'direct', 'route', '', 'iterations', 0, 'residual', 0, 'seconds', 0);
if n == 0
  u = zeros (0, size (f, 2));
  info.seconds = toc (clock0);
  return;
end

method = opt.method;
limit = Inf;                          % the predicted seconds of multigrid
if strcmp (method, 'auto')
  method = 'direct';
  if ~band && n >= 2e4 && exist ('mekolit_solve_amg', 'file') == 3 && exist ('mekolit_solve_chol', 'file') == 3
    limit = amg_seconds (B);
  end
end

if strcmp (method, 'direct')
  [u, info, costly] = direct_path (B, f, n_dof, n_coord, limit, info);
  if costly
    method = 'amg';                   % the factor would take longer than multigrid
  end
end
if strcmp (method, 'amg')
  if exist ('mekolit_solve_amg', 'file') ~= 3
    error ('mekolit:noMultigrid', ...
           ['Der Mehrgitterloeser ist nicht verfuegbar: mekolit_solve_amg wurde nicht gebaut ' ...
            '(es braucht Octave und PETSc, unter Debian das Paket petsc-dev, vor make_mekolit).']);
  end
  if band
    B = mekolit_sparse (B);
  end
  idle_check (B, n_dof);
  [u, iterations, residual, converged] = mekolit_solve_amg (double (B), f, double (opt.xy), opt.tol, opt.maxit);
  if converged
    info.method = 'amg';
    info.route = 'mekolit_solve_amg';
    info.iterations = iterations;
    info.residual = residual;
  elseif strcmp (opt.method, 'auto')  % multigrid chosen, not asked for: the direct path
    [u, info] = direct_path (B, f, n_dof, n_coord, Inf, info);
  else
    error ('mekolit:notConverged', ...
           ['Der Mehrgitterloeser hat das Residuum %g nach %d Iterationen nicht erreicht ' ...
            '(erreicht: %g). Abhilfe: ''maxit'' erhoehen, ''xy'' angeben, oder ''method'', ' ...
            '''direct''; ohne Konvergenz ist das Tragwerk vermutlich kinematisch.'], ...
           opt.tol, iterations, residual);
  end
end

if ~isempty (li)
  u = copy_tied (u, li);
end
info.seconds = toc (clock0);
end

function [u, info, costly] = direct_path (B, f, n_dof, n_coord, limit, info)
% The direct path: the band factor for a band of at most 250 columns, the
% sparse factor otherwise; costly (u empty) when the sparse factor's
% predicted time exceeds limit seconds or its memory what is available.
n = size (B, 1);
band = ~issparse (B);
status = -1;
costly = false;
if band && size (B, 2) <= 250 && exist ('mekolit_solve_band', 'file') == 3
  idle_check (B, n_dof);
  [u, status, mu, x] = mekolit_solve_band (double (B), f, 3);
  info.route = 'mekolit_solve_band';
end
if status ~= 1                    % a wide band, or the fallbacks below
  if band
    B = mekolit_sparse (B);
  end
  B = double (B);
  idle_check (B, n_dof);
  [u, mu, x, info.route, costly] = sparse_direct (B, f, limit);
  if costly
    return;
  end
end
info.method = 'direct';
if issparse (B)
  d = full (diag (B));
else
  d = B(:, 1);
end
solve_mechanism_check (mu, x, d, (1:n).', n_dof, n_coord);
info.residual = relative_residual (B, u, f);
end

function t = amg_seconds (K)
% The predicted seconds of the multigrid path: 0.7 to 0.8 microseconds per
% entry of K, measured on 3-D Laplacians of 1e6 and 1.7e6 equations and on
% ten-node tetrahedra of 2.7e6 equations, and half a second to start PETSc.
t = 0.5 + 8e-7 * nnz (K);
end

function [u, mu, x, route, costly] = sparse_direct (K, f, limit)
% The direct path on a sparse K: Cholesky, or the shifted Cholesky of a
% mechanism that rounding made indefinite, or LU for an indefinite K.
compiled = exist ('mekolit_solve_chol', 'file') == 3;
costly = false;
if compiled && isfinite (limit)
  [u, status, mu, x] = mekolit_solve_chol (K, f, 3, '', limit);
  route = 'mekolit_solve_chol';
  if status == 3
    costly = true;
    return;
  end
elseif compiled
  [u, status, mu, x] = mekolit_solve_chol (K, f, 3);
  route = 'mekolit_solve_chol';
else
  [u, status, mu, x] = chol_solve (K, f);
  route = 'chol';
end
if status == 1
  return;
end
d = full (diag (K));
if status == 0 && all (d > 0)
  shift = 1e-13;
  Ks = K + spdiags (shift * d, 0, size (K, 1), size (K, 1));
  if compiled
    [~, status_s, mu_s, x_s] = mekolit_solve_chol (Ks, zeros (size (f, 1), 0), 3);
  else
    [~, status_s, mu_s, x_s] = chol_solve (Ks, zeros (size (f, 1), 0));
  end
  clear Ks;
  if status_s == 1 && mu_s < 2 * shift
    mu = 0;                         % K itself is singular within the shift
    x = x_s;
    u = [];
    return;
  end
end
[L, U, P, Q] = lu (K);
pivots = abs (full (diag (U)));
if any (pivots <= 1e3 * eps * max (abs (d))) || any (~isfinite (pivots))
  error ('mekolit:singular', ...
         ['Das Gleichungssystem ist singulaer: vermutlich fehlt ein Auflager (kr), ' ...
          'so dass sich das Tragwerk oder ein Teil davon frei bewegen kann.']);
end
warning ('mekolit:indefinite', ...
         ['Die Matrix ist nicht positiv definit; das Gleichungssystem wird ' ...
          'mit einer LU-Zerlegung geloest. Ueblich ist das nur bei einer Steifigkeit ' ...
          'mit falschem Vorzeichen (ep, sc).']);
u = Q * (U \ (L \ (P * f)));
mu = 1;
x = [];
route = 'lu';
end

function [u, status, mu, x] = chol_solve (K, f)
% The direct path without the compiled function: the lower factor with its
% ordering, K(q, q) = L*L'; status 1, 0 (not positive definite) or 2 (not
% symmetric), as mekolit_solve_chol.
u = [];
mu = [];
x = [];
if ~all (isfinite (nonzeros (K)))
  error ('mekolit:notFinite', 'Die Systemmatrix enthaelt Werte, die keine endlichen Zahlen sind (NaN oder Inf).');
end
if nnz (K - K.') > 0
  status = 2;
  return;
end
[L, p, q] = chol (K, 'lower', 'vector');
if p ~= 0
  status = 0;
  return;
end
status = 1;
u = zeros (size (f));
u(q, :) = L' \ (L \ f(q, :));
[mu, x] = solve_inverse_iteration (@(b) back (L, q, b), full (diag (K)), 3);
end

function x = back (L, q, b)
x = zeros (size (b));
x(q) = L' \ (L \ b(q));
end

function idle_check (K, n_dof)
% Equations without any stiffness: nodes that no element uses and kr does
% not hold (or DOFs no element has), named as nodes where n_dof is known.
% Only equations with a zero diagonal are looked at, column by column.
if issparse (K)
  cand = find (full (diag (K)) == 0);
  idle = cand(~any (K(:, cand), 1));
  idle = idle(:);
else                                % a band: row r and the entries (r-o, r)
  [n, w] = size (K);
  idle = find (K(:, 1) == 0);
  keep = ~any (K(idle, :), 2);
  for o = 1:w-1
    above = idle - o;
    inside = above >= 1;
    keep(inside) = keep(inside) & K(above(inside) + o * n) == 0;
  end
  idle = idle(keep);
end
if isempty (idle)
  return;
end
if n_dof < 1
  where = sprintf ('die Gleichungen %s', strtrim (sprintf ('%d ', idle(1:min (end, 10)))));
else
  nodes = unique (floor ((idle - 1) / n_dof) + 1);
  where = sprintf ('die Knoten %s', strtrim (sprintf ('%d ', nodes(1:min (end, 10)))));
end
error ('mekolit:mechanism', ...
       ['Das Tragwerk ist kinematisch: %s haben keine Steifigkeit (Knoten, die kein ' ...
        'Element verbindet und kein Auflager haelt, oder Freiheitsgrade ohne Element).'], where);
end

function r = relative_residual (K, u, f)
% The largest relative residual |f - K*u| / |f| over the load cases (0 for
% a zero load); K is sparse, or a band.
if issparse (K)
  res = f - K * u;
else
  res = f - band_times (K, u);
end
scale = sqrt (sum (f .^ 2, 1));
scale(scale == 0) = 1;
r = max ([0, sqrt(sum (res .^ 2, 1)) ./ scale]);
end

function y = band_times (B, x)
% K*x for the band B (column o+1 the entries (r, r+o)), one diagonal at a time.
[n, w] = size (B);
y = B(:, 1) .* x;
for o = 1:w-1
  d = B(1:n-o, o+1);
  y(1:n-o, :) = y(1:n-o, :) + d .* x(1+o:n, :);
  y(1+o:n, :) = y(1+o:n, :) + d .* x(1:n-o, :);
end
end

function [n_dof, n_coord] = layout (n, xy, li)
% DOFs and coordinates per node, from xy or li; 0 where not known.
n_dof = 0;
n_coord = 0;
if ~isempty (xy)
  n_coord = size (xy, 2);
  if mod (n, size (xy, 1)) == 0
    n_dof = n / size (xy, 1);
  else
    error ('mekolit:badOption', ...
           'Die Koordinaten xy passen nicht zur Systemmatrix: %d Gleichungen, %d Knoten.', n, size (xy, 1));
  end
elseif ~isempty (li) && ~isvector (li)
  n_dof = size (li, 2);
end
end

function [li, opt] = options (args)
% The optional li and the name-value pairs.
li = [];
if mod (numel (args), 2) == 1
  if ischar (args{1})
    error ('mekolit:badOption', 'Die Option ''%s'' von mekolit_solve hat keinen Wert.', args{1});
  end
  li = args{1};
  args = args(2:end);
end
opt = struct ('method', 'auto', 'xy', [], 'tol', 1e-10, 'maxit', 500);
for k = 1:2:numel (args)
  name = args{k};
  value = args{k+1};
  if ~ischar (name)
    error ('mekolit:badOption', 'Optionen von mekolit_solve sind Name-Wert-Paare (''method'', ''xy'', ''tol'', ''maxit'').');
  end
  switch lower (name)
    case 'method'
      if ~ischar (value) || ~any (strcmpi (value, {'auto', 'direct', 'amg'}))
        error ('mekolit:badOption', 'Die Option ''method'' ist ''auto'', ''direct'' oder ''amg''.');
      end
      opt.method = lower (value);
    case 'xy'
      if ~isnumeric (value) || ~isreal (value) || ndims (value) ~= 2
        error ('mekolit:badOption', 'Die Option ''xy'' ist die reelle Koordinatenmatrix des Modells.');
      end
      opt.xy = double (value);
    case 'tol'
      if ~isnumeric (value) || ~isscalar (value) || ~(value > 0 && value < 1)
        error ('mekolit:badOption', 'Die Option ''tol'' ist eine Zahl zwischen 0 und 1.');
      end
      opt.tol = double (value);
    case 'maxit'
      if ~isnumeric (value) || ~isscalar (value) || ~(value >= 1) || value ~= fix (value)
        error ('mekolit:badOption', 'Die Option ''maxit'' ist eine positive ganze Zahl.');
      end
      opt.maxit = double (value);
    otherwise
      error ('mekolit:badOption', 'Unbekannte Option ''%s'' von mekolit_solve.', name);
  end
end
end

function u = copy_tied (u, li)
% Gives every member of a group of equal nonzero labels the value of the
% group's highest node-major DOF, which carries the group's equation.
n_eq = size (u, 1);
if numel (li) ~= n_eq
  error ('mekolit:badLinks', ...
         'Die Matrix der identischen Verschiebungen li muss %d Werte haben.', n_eq);
end
if isvector (li)
  n_node = n_eq / numel (li);           % a vector li is read DOF by DOF
  li = li(:);
else
  n_node = size (li, 1);
end
n_dof = n_eq / n_node;
lab = fix (reshape (double (li), n_node, n_dof).' + 0.1);   % node-major
lab = lab(:);
g = find (lab ~= 0);
if isempty (g)
  return;
end
[~, ~, grp] = unique (lab(g));
rep = accumarray (grp(:), g(:), [], @max);
u(g, :) = u(rep(grp), :);
end
%!shared xy, km, ep, bk
%! % a bar of three segments along x, EA = 6, length 3: axial chain
%! xy = [0 0; 1 0; 2 0; 3 0];
%! km = [1 2; 2 3; 3 4];
%! ep = [6; 6; 6];
%! bk = [0 0; 0 0; 0 0; 12 0];
%!test
%! % cantilever bar with an end load: u = F*x/EA, v held everywhere
%! kr = [1 1; 0 1; 0 1; 0 1];
%! [status, B, f] = mekolit (xy, km, ep, kr, bk);
%! u = reshape (mekolit_solve (B, f), 2, []).';
%! assert (u(:, 1), 12 * xy(:, 1) / 6, 1e-12);
%! assert (u(:, 2), zeros (4, 1), 1e-12);
%!test
%! % a prescribed end displacement of 0.3 gives a uniform strain; two
%! % load cases side by side solve like one each
%! kr = [1 1; 0 1; 0 1; 0 1];
%! pu = [0 0; 0 0; 0 0; 0.3 0];
%! [~, B, f] = mekolit (xy, km, ep, kr, 0 * bk, zeros (4, 2), zeros (4, 2), pu);
%! u = mekolit_solve (B, [f, 2 * f]);
%! assert (u(1:2:end, 1), [0; 0.1; 0.2; 0.3], 1e-12);
%! assert (u(:, 2), 2 * u(:, 1), 1e-12);
%!test
%! % tied DOFs: two parallel bars whose free ends share u carry the
%! % load together, u = F*L/(2*EA)
%! xy2 = [0 0; 1 0; 0 1; 1 1];
%! kr = [1 1; 0 1; 1 1; 0 1];
%! li = [0 0; 5 0; 0 0; 5 0];
%! [~, B, f] = mekolit (xy2, [1 2; 3 4], [6; 6], kr, bk, zeros (4, 2), li);
%! u = reshape (mekolit_solve (B, f, li), 2, []).';
%! assert (u(:, 1), [0; 1; 0; 1], 1e-12);
%! u0 = reshape (mekolit_solve (B, f), 2, []).';
%! assert (u0(2, 1), 0, 1e-12);            % the tied DOF's own equation
%!test
%! % an indefinite but regular system goes through the LU fallback, and
%! % says so; a positive-definite one says nothing
%! lastwarn ('');
%! u = mekolit_solve ([2 -1; 2 0], [1; 4]);
%! assert (u, [2; 3], 1e-12);
%! assert (lastwarn (), '');
%! u = mekolit_solve ([1 2; -1 0], [3; 1]);
%! [~, id] = lastwarn ();
%! assert (id, 'mekolit:indefinite');
%! assert (u, [1; 1], 1e-12);
%!error <kinematisch: die Gleichungen 2 4 6 8 haben keine Steifigkeit>
%! % v is free at every node and nothing resists it
%! [~, B, f] = mekolit (xy, km, ep, [1 0; 0 0; 0 0; 0 0], bk);
%! mekolit_solve (B, f);
%!error <kinematisch: es kann sich ohne Verformung bewegen .*, am staerksten in den Gleichungen>
%! % a free-floating plane truss triangle: rigid-body motion
%! [~, B, f] = mekolit ([0 0; 1 0; 0 1], [1 2; 2 3; 3 1], [1; 1; 1], zeros (3, 2), [0 0; 1 0; 0 0]);
%! mekolit_solve (B, f);
%!test
%! % the identifier of a singular system
%! try
%!   mekolit_solve ([1 1; 1 0], [1; 1]);
%!   error ('no error');
%! catch err
%!   assert (err.identifier, 'mekolit:mechanism');
%! end
%!error <4 Zeilen> mekolit_solve (ones (4, 2), ones (3, 1))
%!test
%! % the sparse system of mekolit_csc solves like the band: the cantilever
%! % bar, a prescribed end value and tied DOFs give the same u
%! kr = [1 1; 0 1; 0 1; 0 1];
%! [~, B, f] = mekolit (xy, km, ep, kr, bk);
%! [status, K, g] = mekolit_csc (xy, km, ep, kr, bk);
%! assert (status, 1);
%! assert (issparse (K));
%! assert (mekolit_solve (K, g), mekolit_solve (B, f), 1e-14);
%! xy2 = [0 0; 1 0; 0 1; 1 1];
%! kr2 = [1 1; 0 1; 1 1; 0 1];
%! li = [0 0; 5 0; 0 0; 5 0];
%! [~, K, g] = mekolit_csc (xy2, [1 2; 3 4], [6; 6], kr2, bk, zeros (4, 2), li);
%! u = reshape (mekolit_solve (K, g, li), 2, []).';
%! assert (u(:, 1), [0; 1; 0; 1], 1e-12);
%!error <kinematisch: die Gleichungen 2 haben> mekolit_solve (sparse ([1 0; 0 0]), [1; 1])
%!error <reell und quadratisch> mekolit_solve (sparse (ones (3, 2)), ones (3, 1))
%!error <'method' von mekolit_solve hat keinen Wert> mekolit_solve (speye (2), [1; 1], 'method')
%!error id=mekolit:notFinite mekolit_solve (sparse ([2 NaN; NaN 2]), [1; 1])
%!error id=mekolit:notFinite mekolit_solve ([2 Inf; 2 0], [1; 1])
%!error id=mekolit:notFinite mekolit_solve (sparse ([2 -1; -1 2]), [1; NaN])
%!error id=mekolit:notFinite mekolit_solve (sparse ([2 NaN; NaN 2]), [1; 1], 'method', 'amg')
