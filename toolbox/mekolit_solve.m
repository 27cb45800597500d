function u = mekolit_solve (B, f, li)
% MEKOLIT_SOLVE  Displacements from the system of mekolit or mekolit_csc.
%
%   u = mekolit_solve (B, f)
%   u = mekolit_solve (K, f)
%   u = mekolit_solve (B, f, li)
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
%
%   The system is solved with a sparse Cholesky factorization with a
%   fill-reducing ordering.  When the matrix is not positive definite, a
%   sparse LU factorization is used instead and the warning
%   'mekolit:indefinite' says so: a sound structure with enough supports
%   gives a positive-definite matrix, so the usual cause is a stiffness of
%   the wrong sign (a negative modulus, thickness or rigidity in ep, a
%   negative spring in sc).  A singular system ends with
%   the error 'mekolit:singular' naming the equations without stiffness
%   where there are any; the usual cause is a missing support (kr), so that
%   the structure can move as a rigid body or a mechanism.
%
%   Example:
%     [status, B, f] = mekolit (xy, km, ep, kr, bk);
%     u = mekolit_solve (B, f);
%     [status, K, f] = mekolit_csc (xy, km, ep, kr, bk);
%     u = mekolit_solve (K, f);          % the same u
%
% See also MEKOLIT, MEKOLIT_CSC, MEKOLIT_SPARSE.

call_counts ('mekolit_solve', nargin, 2, 3);
if issparse (B)
  K = B;
  if ~isreal (K) || size (K, 1) ~= size (K, 2)
    error ('mekolit:badBand', ...
           'Eine duenn besetzte Systemmatrix K muss reell und quadratisch sein.');
  end
  K = double (K);
else
  K = mekolit_sparse (B);
end
n = size (K, 1);
if ~isnumeric (f) || ~isreal (f) || ndims (f) ~= 2 || size (f, 1) ~= n
  error ('mekolit:badLoad', ...
         'Der Lastvektor f muss %d Zeilen haben, eine je Gleichung der Systemmatrix.', n);
end
f = full (double (f));
if n == 0
  u = zeros (0, size (f, 2));
  return;
end

idle = find (full (sum (abs (K), 2)) == 0);
if ~isempty (idle)
  singular (sprintf (' Gleichungen ohne Steifigkeit: %s.', ...
                     strtrim (sprintf ('%d ', idle(1:min (end, 10))))));
end

dmax = full (max (abs (diag (K))));
tol = 1e3 * eps * dmax;                 % pivots below this count as zero
[R, p, Q] = chol (K);
if p == 0 && full (min (diag (R))) ^ 2 > tol
  u = Q * (R \ (R' \ (Q' * f)));
else
  [L, U, P, Q] = lu (K);
  d = abs (full (diag (U)));
  if any (d <= tol) || any (~isfinite (d))
    singular ('');
  end
  warning ('mekolit:indefinite', ...
           ['Die Matrix ist nicht positiv definit; das Gleichungssystem wird ' ...
            'mit einer LU-Zerlegung geloest. Ueblich ist das nur bei einer Steifigkeit ' ...
            'mit falschem Vorzeichen (ep, sc).']);
  u = Q * (U \ (L \ (P * f)));
end

if nargin > 2 && ~isempty (li)
  u = copy_tied (u, li);
end
end

function singular (detail)
error ('mekolit:singular', ...
       ['Das Gleichungssystem ist singulaer: vermutlich fehlt ein Auflager (kr), ' ...
        'so dass sich das Tragwerk oder ein Teil davon frei bewegen kann.%s'], detail);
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
%!error <singulaer: vermutlich fehlt ein Auflager.*Gleichungen ohne Steifigkeit: 2 4 6 8>
%! % v is free at every node and nothing resists it
%! [~, B, f] = mekolit (xy, km, ep, [1 0; 0 0; 0 0; 0 0], bk);
%! mekolit_solve (B, f);
%!error <singulaer: vermutlich fehlt ein Auflager>
%! % a free-floating plane truss triangle: rigid-body motion
%! [~, B, f] = mekolit ([0 0; 1 0; 0 1], [1 2; 2 3; 3 1], [1; 1; 1], zeros (3, 2), [0 0; 1 0; 0 0]);
%! mekolit_solve (B, f);
%!test
%! % the identifier of the singular system
%! try
%!   mekolit_solve ([1 1; 1 0], [1; 1]);
%!   error ('no error');
%! catch err
%!   assert (err.identifier, 'mekolit:singular');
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
%!error <singulaer> mekolit_solve (sparse ([1 0; 0 0]), [1; 1])
%!error <reell und quadratisch> mekolit_solve (sparse (ones (3, 2)), ones (3, 1))
