function [lambda, phi] = mekolit_buckling (xy, km, ep, kr, bk, k, opts)
% MEKOLIT_BUCKLING  Lowest buckling load factors and shapes of a supported structure.
%
%   lambda = mekolit_buckling (xy, km, ep, kr, bk, k)
%   [lambda, phi] = mekolit_buckling (xy, km, ep, kr, bk, k)
%   [lambda, phi] = mekolit_buckling (xy, km, ep, kr, bk, k, opts)
%
%   The linear buckling problem (K + Kp + lambda*Kg)*x = 0 of the model:
%   K the stiffness of mekolit (or mekolit_csc), Kg the geometric
%   stiffness of the reference state, the linear solution of the model as
%   it is given (the nodal loads bk, the member loads and temperatures in
%   ep, the prescribed values in pu), Kp that of the constant preload
%   opts.preload (not scaled), both from mekolit_mass with opts.geometric.
%   lambda(j) times the reference load is the j-th buckling load.  Solved
%   on the free DOFs as mekolit_modes does (neither fixed in kr nor given
%   a value in pu, nor tied to another DOF in li, nor across the direction
%   of a skew node).
%
%   xy, km, ep, kr, bk   the model as for mekolit (help mekolit); kr is
%            n_node x n_dof and its columns give n_dof.
%   k        the number of load factors: a positive integer.
%   opts     a struct with any of the fields
%            sc, li, pu, et, skew_flag, skew_data   the optional inputs of
%                     mekolit by name
%            preload  n_node x n_dof nodal loads that act unscaled beside
%                     the reference state (DOFs with a value in pu are
%                     held for it); default none
%            sparse   true: sparse matrices and eigs; false: the band and
%                     eig on full matrices; absent: chosen by size (above
%                     400 free DOFs with k at most half of them: sparse)
%   lambda   k x 1 load factors, ascending by their absolute value.  A
%            negative factor marks a buckling load of the reversed
%            reference load (a tie that buckles when the load is turned
%            round); factors above 1e12 in magnitude count as none.
%   phi      n_node x n_dof x k buckling shapes, one row per node as the
%            displacements of mekolit_solve, scaled to a largest entry of
%            1 (positive); fixed DOFs are 0, tied DOFs hold their group's
%            motion.
%
% WHICH ELEMENTS HAVE A GEOMETRIC STIFFNESS (help mekolit_mass)
%   Bars 10, 11, 110, 111; plane frames 20 to 24 and 10020; space frames
%   120 to 125 (both bending planes and the twist of the section, so a
%   doubly symmetric column also buckles in torsion at N = G*It*A/(Iy+Iz);
%   warping and the moments' share for lateral-torsional buckling are not
%   in it); plane elements 1036, 1044, 1066, 1416 and their variants with a
%   state or thermal strain under their in-plane stresses (buckling within
%   their plane; axisymmetry, state 2, is not covered and warns); the
%   solids 3004 to 3020 and 13004 to 13020 under their stresses.  Line
%   beams 15, 17, 10015 have none and warn as skipped elements; scalar
%   elements add nothing.  A frame member's normal force is its
%   value at the middle (mekolit_results' axial), so a member with an
%   axial member load takes its mean: use several elements along it.
%   Plates and shells (out-of-plane buckling) are not covered.
%
%   Refusals (err.identifier):
%     mekolit:nargin, mekolit:nargout  too few or too many inputs, more
%                        than two outputs.
%     mekolit:bucklingCount  k not a positive integer, or more factors
%                        than the reference state gives.
%     mekolit:bucklingOption  an unknown field of opts, opts not 1 x 1,
%                        opts.sparse not true or false, opts.preload not
%                        real, finite and n_node x n_dof, kr not n_node
%                        rows, xy not real and finite.
%     mekolit:noStress   the reference state stresses no element that has
%                        a geometric stiffness (or so little that every
%                        factor is above 1e12): no buckling load.
%     mekolit:mechanism  the supports do not hold the structure (the rigid
%                        motion named, or the mechanism as mekolit_solve
%                        names it).
%     mekolit:indefinite the stiffness is not positive definite although
%                        regular (a negative EI or EA).
%     mekolit:preloadBuckles  the preload alone buckles the structure
%                        (K + Kp is not positive definite).
%   and every refusal of mekolit, mekolit_solve and mekolit_mass for the
%   model itself.
%
%   Example (pinned column of 10 plane frame elements, EI = 2, L = 3):
%     n = 10;  xy = [zeros(n+1, 1) linspace(0, 3, n+1).'];
%     km = [(1:n).' (2:n+1).'];  ep = repmat ([2 1e4 0 0], n, 1);
%     kr = zeros (n+1, 3);  kr(1, 1:2) = 1;  kr(end, 1) = 1;
%     bk = zeros (n+1, 3);  bk(end, 2) = -1;      % unit compression
%     lambda = mekolit_buckling (xy, km, ep, kr, bk, 2)
%     % pi^2*2/3^2 = 2.1932 and 4 times that
%
% See also MEKOLIT_MASS, MEKOLIT_MODES, MEKOLIT_SOLVE, MEKOLIT.

call_counts ('mekolit_buckling', nargin, 6, 7, nargout, 2);
if ~(isnumeric (xy) || islogical (xy)) || ~isreal (xy) || issparse (xy) || ~all (isfinite (xy(:)))
  error ('mekolit:bucklingOption', 'Die Koordinatenmatrix xy muss reell und endlich sein.');
end
xy = double (xy);
if ~isnumeric (k) || ~isreal (k) || ~isscalar (k) || ~(k >= 1) || k ~= fix (k) || ~isfinite (k)
  error ('mekolit:bucklingCount', 'Die Anzahl der Knicklasten k muss eine positive ganze Zahl sein.');
end
k = double (k);
n_node = size (xy, 1);
n_dof = size (kr, 2);
if size (kr, 1) ~= n_node || n_dof < 1
  error ('mekolit:bucklingOption', ...
         'Die Randbedingungsmatrix kr muss n_node x n_dof sein (%d Zeilen, eine je Knoten).', n_node);
end
if nargin < 7
  opts = struct ();
end
[model, preload, use_sparse] = buckling_options (opts, n_node, n_dof);
args = buckling_inputs (xy, km, ep, kr, bk, model, n_node, n_dof);
[free, rep] = modes_free_dofs (kr, model.li, n_node, n_dof, model.pu, model.skew_flag, size (xy, 2));
if isempty (use_sparse)
  sparse_path = numel (free) > 400 && k <= numel (free) / 2;
else
  sparse_path = use_sparse;
end

% The reference state: the model's own solution.
[K, f] = buckling_system (args, sparse_path);
names = modes_rigid_motion (K(free, free), free, xy, n_dof, model.skew_flag, model.skew_data);
if ~isempty (names)
  error ('mekolit:mechanism', ...
         ['Das Tragwerk ist nicht ausreichend gelagert: es kann sich als starrer Koerper ' ...
          'bewegen (%s). Fuer Knicklasten fehlt ein Auflager (kr).'], strjoin (names, ', '));
end
u = mekolit_solve (K, f, 'xy', xy);
G = buckling_geometric (args, u, sparse_path);
G = G(free, free);
if nnz (G) == 0
  error ('mekolit:noStress', ...
         ['Die Referenzlast erzeugt in keinem Element mit geometrischer Steifigkeit eine ' ...
          'Normalkraft oder Spannung: es gibt keine Knicklast (bk, pu und die Lasten in ep pruefen).']);
end

% The preload's state: its nodal loads alone, the DOFs of pu held, the
% element loads of ep taken out again (they belong to the reference).
Kf = K(free, free);
if ~isempty (preload)
  held = reshape (double (kr).', [], 1) == 1;
  if ~isempty (model.pu)
    held = held | reshape (double (model.pu).', [], 1) ~= 0;
  end
  kr_pre = reshape (held, n_dof, n_node).';
  z = zeros (n_node, n_dof);
  args_pre = args;
  args_pre{4} = kr_pre;
  args_pre{5} = preload;
  if numel (args_pre) >= 8
    args_pre{8} = z;
  end
  args_zero = args_pre;
  args_zero{5} = z;
  [~, f_pre] = buckling_system (args_pre, sparse_path);
  [~, f_zero] = buckling_system (args_zero, sparse_path);
  u_pre = mekolit_solve (K, f_pre - f_zero, 'xy', xy);
  Gp = buckling_geometric (args, u_pre, sparse_path) - buckling_geometric (args, zeros (size (u)), sparse_path);
  Kf = Kf + Gp(free, free);
end
Kf = (Kf + Kf.') / 2;
G = (G + G.') / 2;

% The inverse problem -G*x = mu*Kf*x, mu = 1/lambda: its values of the
% largest magnitude, on the Cholesky factor of Kf.
[R, p, Q] = chol (sparse (Kf));
if p ~= 0
  if isempty (preload)
    error ('mekolit:indefinite', ...
           ['Die Steifigkeitsmatrix ist nicht positiv definit: eine Steifigkeit mit falschem ' ...
            'Vorzeichen (ep)?']);
  end
  error ('mekolit:preloadBuckles', ...
         ['Die Vorlast opts.preload allein bringt das Tragwerk schon zum Knicken ' ...
          '(K + Kg der Vorlast ist nicht positiv definit).']);
end
n = numel (free);
Rt = R';                                % once, not at every product
Qt = Q';
Gn = -G;
if ~sparse_path || k >= n - 1
  C = full (Rt \ (Qt * (Gn * Q)) / R);
  [Y, D] = eig ((C + C.') / 2);
else
  eig_opts = struct ('issym', true, 'maxit', 1000, 'v0', mod ((1:n).' * 0.6180339887, 1) - 0.5);
  apply_c = @(y) Rt \ (Qt * (Gn * (Q * (R \ y))));
  [Y, D] = eigs (apply_c, n, k, 'lm', eig_opts);
end
mu = diag (D);
[~, order] = sort (abs (mu), 'descend');
mu = mu(order);
Y = Y(:, order);
found = sum (abs (mu) > 1e-12);
if found == 0
  error ('mekolit:noStress', ...
         ['Die Referenzlast erzeugt keine nennenswerte Normalkraft oder Spannung: alle ' ...
          'Lastfaktoren waeren groesser als 1e12.']);
end
if found < k
  error ('mekolit:bucklingCount', ...
         'Der Referenzzustand gibt nur %d Knicklasten; k = %d sind zu viele.', found, k);
end
lambda = 1 ./ mu(1:k);
V = Q * (R \ Y(:, 1:k));

% Shapes scaled to a largest entry of 1, on every DOF.
X = zeros (n_node * n_dof, k);
for j = 1:k
  v = V(:, j);
  [~, big] = max (abs (v));
  X(free, j) = v / v(big);
end
X = X(rep, :);
phi = permute (reshape (X, n_dof, n_node, k), [2 1 3]);
end

function [model, preload, use_sparse] = buckling_options (opts, n_node, n_dof)
% The options struct: the model's optional inputs by name, the preload,
% the path.
model = struct ('sc', [], 'li', [], 'pu', [], 'et', [], 'skew_flag', [], 'skew_data', []);
preload = [];
use_sparse = [];
if ~isstruct (opts) || numel (opts) ~= 1
  error ('mekolit:bucklingOption', 'Die Optionen von mekolit_buckling muessen eine einzelne Struktur (1 x 1) sein.');
end
names = fieldnames (opts);
for i = 1:numel (names)
  name = names{i};
  v = opts.(name);
  switch name
    case {'sc', 'li', 'pu', 'et', 'skew_flag', 'skew_data'}
      model.(name) = v;
    case 'preload'
      if ~isempty (v)
        if ~(isnumeric (v) || islogical (v)) || ~isreal (v) || issparse (v) || ~isequal (size (v), [n_node n_dof]) ...
           || ~all (isfinite (v(:)))
          error ('mekolit:bucklingOption', ...
                 'Die Vorlast opts.preload muss reell und endlich sein und %d Zeilen und %d Spalten haben.', ...
                 n_node, n_dof);
        end
        preload = double (v);
      end
    case 'sparse'
      if ~((islogical (v) || isnumeric (v)) && isscalar (v) && (v == 0 || v == 1))
        error ('mekolit:bucklingOption', 'Die Option opts.sparse muss true oder false sein.');
      end
      use_sparse = logical (v);
    otherwise
      error ('mekolit:bucklingOption', ...
             ['Unbekanntes Feld opts.%s fuer mekolit_buckling: erlaubt sind preload, sparse, ' ...
              'sc, li, pu, et, skew_flag und skew_data.'], name);
  end
end
end

function args = buckling_inputs (xy, km, ep, kr, bk, model, n_node, n_dof)
% The inputs of mekolit for the model, the optional ones up to the last
% one given (those before it zero; et of code 0).
z = zeros (n_node, n_dof);
names = {'sc', 'li', 'pu', 'et', 'skew_flag', 'skew_data'};
defaults = {z, z, z, zeros(size (km, 1), 5), zeros(n_node, 1), zeros(n_node, 3)};
args = {xy, km, ep, kr, bk};
given = cellfun (@(name) ~isempty (model.(name)), names);
for i = 1:max ([0, find(given)])
  v = model.(names{i});
  if isempty (v)
    v = defaults{i};
  end
  args{end+1} = v;
end
end

function [K, f] = buckling_system (args, sparse_path)
% The stiffness (sparse) and load vector of mekolit's equations.
if sparse_path
  [status, K, f] = mekolit_csc (args{:});
else
  [status, B, f] = mekolit (args{:});
  K = mekolit_sparse (B);
end
if status == 0
  error ('mekolit:memory', 'Nicht genuegend Speicher fuer die Elementmatrizen.');
end
end

function G = buckling_geometric (args, u, sparse_path)
% The geometric stiffness of the state u (sparse), constrained as the mass.
[status, G] = mekolit_mass (args{:}, struct ('geometric', u, 'sparse', sparse_path));
if status == 0
  error ('mekolit:memory', 'Nicht genuegend Speicher fuer die Elementmatrizen.');
end
if ~sparse_path
  G = mekolit_sparse (G);
end
end
