function [omega, phi] = mekolit_modes (xy, km, ep, kr, k, li, et)
% MEKOLIT_MODES  Lowest natural frequencies and mode shapes of a supported structure.
%
%   omega = mekolit_modes (xy, km, ep, kr, k)
%   [omega, phi] = mekolit_modes (xy, km, ep, kr, k)
%   [omega, phi] = mekolit_modes (xy, km, ep, kr, k, li)
%   [omega, phi] = mekolit_modes (xy, km, ep, kr, k, li, et)
%
%   The free vibration K*x = omega^2*M*x of the model, with K from mekolit
%   and the consistent mass M from mekolit_mass, solved on the free DOFs
%   (neither fixed in kr nor tied to another DOF in li).
%
%   xy, km, ep, kr, li, et   the model as for mekolit (help mekolit); kr is
%            n_node x n_dof and its columns give n_dof (a vector kr,
%            node by node, must hold exactly n_node*n_dof marks).
%   k        the number of modes: a positive integer.
%   omega    k x 1 angular frequencies, ascending, in radians per unit of
%            time: sqrt of stiffness over mass in the units of the inputs,
%            e.g. rad/s with EI in N*m^2, EA in N, mu in kg/m and lengths
%            in m.  The frequency in cycles per unit of time (Hz) is
%            omega / (2*pi), the period 2*pi ./ omega.
%   phi      n_node x n_dof x k mode shapes: phi(:, :, j) holds one row
%            per node, like the displacements of mekolit_solve, for
%            omega(j).  Each is mass-normalised, x.'*M*x = 1 (so
%            x.'*K*x = omega(j)^2), and the modes are M-orthogonal to one
%            another.  The sign is fixed so that the largest entry of each
%            shape is positive.  Fixed DOFs are 0; the DOFs of a tied group
%            all hold the group's motion.
%
%   Springs, prescribed displacements and skew supports are not inputs of
%   this function; for a model with them, call mekolit and mekolit_mass
%   with all inputs and solve the eigenproblem of their two matrices
%   (mekolit_sparse) on the DOFs that mekolit does not eliminate (help
%   mekolit_mass lists them; their mass rows are zero).
%
%   Only the consistent-mass variants carry mass: code 10015 (line beam,
%   ep = [EI mu]) and code 10020 (plane frame, ep = [EI EA mu]), mu the
%   mass per unit length; every other element adds stiffness but no mass
%   (help mekolit_mass).  DOFs without any mass have no mode of their own;
%   k may be at most the number of free DOFs with mass.
%
%   Accuracy: the lowest frequencies converge fast under refinement, but a
%   slender beam's stiffness gets badly conditioned on very fine meshes
%   (the condition grows with the fourth power of the element count), so
%   rounding limits them: 20 to 200 elements per member are plenty, a
%   cantilever of 1000 elements is off by about 2e-5.
%
%   Small models (up to 400 free DOFs, or k above half of them) are solved
%   with eig on full matrices, larger ones with eigs on the sparse
%   matrices (mekolit_sparse) through a sparse Cholesky factor of K, both
%   as the inverse problem M*x = K*x/omega^2, whose largest values are the
%   lowest frequencies.
%
%   Refusals (err.identifier):
%     mekolit:modeCount   k is not a positive integer, or larger than the
%                         number of free DOFs with mass.
%     mekolit:noMass      no free DOF carries mass (no element of code 10015
%                         or 10020, or mu = 0).
%     mekolit:singular    the supports do not hold the structure: the
%                         message names the rigid-body motion that is
%                         still free (e.g. "Verschiebung in x-Richtung",
%                         "Drehung um die z-Achse"), or the equations
%                         without stiffness of a mechanism.
%     mekolit:indefinite  the stiffness is not positive definite although
%                         regular (a negative EI or EA, or a mesh so fine
%                         that rounding takes the definiteness away).
%   and every refusal of mekolit and mekolit_mass for the model itself.
%
%   Example (cantilever of 20 line beams, length 2, EI = 5, mu = 0.3):
%     n = 20;  xy = linspace (0, 2, n+1).';  km = [(1:n).' (2:n+1).'];
%     kr = zeros (n+1, 2);  kr(1, :) = 1;
%     [omega, phi] = mekolit_modes (xy, km, repmat ([5 0.3], n, 1), kr, 3);
%     omega.' / sqrt (5 / (0.3 * 2^4))    % 3.516  22.03  61.70
%     mekolit_plot (xy, km, phi, 'mode', 2, 'omega', omega);
%
% See also MEKOLIT_MASS, MEKOLIT, MEKOLIT_PLOT, MEKOLIT_SPARSE.

call_counts ('mekolit_modes', nargin, 5, 7);
if ~(isnumeric (xy) || islogical (xy)) || ~isreal (xy) || issparse (xy) || ~all (isfinite (xy(:)))
  error ('mekolit:modeInput', 'Die Koordinatenmatrix xy muss reell und endlich sein.');
end
xy = double (xy);   % single and integer coordinates as the doubles they denote
if nargin < 6
  li = [];
end
if ~isnumeric (k) || ~isreal (k) || ~isscalar (k) || ~(k >= 1) || k ~= fix (k) || ~isfinite (k)
  error ('mekolit:modeCount', 'Die Anzahl der Eigenformen k muss eine positive ganze Zahl sein.');
end
k = double (k);
n_node = size (xy, 1);
if isvector (kr) && ~(n_node == 1 && ~isempty (kr))
  n_dof = numel (kr) / max (n_node, 1);
else
  n_dof = size (kr, 2);
end
if n_dof ~= fix (n_dof) || n_dof < 1
  error ('mekolit:modeInput', ...
         'Die Randbedingungsmatrix kr muss n_node x n_dof sein (%d Knoten): ihre Spalten geben n_dof.', n_node);
end

% The two matrices of the same equations.
z = zeros (n_node, n_dof);
args = {xy, km, ep, kr, z};
if nargin > 5
  if isempty (li)
    li = z;
  end
  args = [args, {z, li}];
end
if nargin > 6
  args = [args, {z, et}];
end
[status, B, ~] = mekolit (args{:});
[status_m, Mb] = mekolit_mass (args{:});
if status == 0 || status_m == 0
  error ('mekolit:memory', 'Nicht genuegend Speicher fuer die Elementmatrizen.');
end
[free, rep] = modes_free_dofs (kr, li, n_node, n_dof);
K = mekolit_sparse (B);
M = mekolit_sparse (Mb);
K = K(free, free);
M = M(free, free);

% Enough mass for k modes, enough supports for a positive stiffness.
n_mass = nnz (diag (M) > 0);
if n_mass == 0
  error ('mekolit:noMass', ...
         ['Das Modell hat keine Masse an freien Freiheitsgraden: nur die Elementtypen ' ...
          '10015 und 10020 tragen Masse (mu in ep).']);
end
if k > n_mass
  error ('mekolit:modeCount', ...
         'Das Modell hat nur %d freie Freiheitsgrade mit Masse; k = %d Eigenformen sind zu viele.', n_mass, k);
end
[R, Q] = stiffness_positive (K, free, xy, n_dof);

% The inverse problem M*x = mu*K*x, mu = 1/omega^2: its largest values.
n = numel (free);
if n <= 400 || k > n / 2
  [V, D] = eig (full ((M + M.') / 2), full ((K + K.') / 2));
  [mu, order] = sort (diag (D), 'descend');
  V = V(:, order(1:k));
  mu = mu(1:k);
else
  % With K = Q*R'*R*Q' (Cholesky with a fill-reducing order), y = R*Q'*x
  % turns it into the symmetric standard problem C*y = mu*y,
  % C = R'\(Q'*M*Q)/R.
  opts = struct ('issym', true, 'maxit', 1000);
  C = @(y) R' \ (Q' * (M * (Q * (R \ y))));
  [Y, D] = eigs (C, n, k, 'la', opts);
  [mu, order] = sort (diag (D), 'descend');
  V = Q * (R \ Y(:, order));
end
if ~all (mu > 0)
  error ('mekolit:modeCount', ...
         'Das Modell hat nur %d Eigenformen mit Masse; k = %d Eigenformen sind zu viele.', sum (mu > 0), k);
end
omega = sqrt (1 ./ mu);

% Mass-normalised shapes, largest entry positive, on every DOF.
X = zeros (n_node * n_dof, k);
for j = 1:k
  v = V(:, j);
  v = v / sqrt (full (v.' * (M * v)));
  [~, big] = max (abs (v));
  if v(big) < 0
    v = -v;
  end
  X(free, j) = v;
end
X = X(rep, :);                          % tied DOFs move with their group
phi = permute (reshape (X, n_dof, n_node, k), [2 1 3]);
end

function [R, Q] = stiffness_positive (K, free, xy, n_dof)
% The Cholesky factor of K, R'*R = Q'*K*Q; or ends with a message when
% the supports leave a rigid-body motion free
% (naming it), when K is singular otherwise (a mechanism; naming the
% equations without stiffness) or indefinite.  The tests are free of the
% units and of the mesh size: a fine mesh of a slender beam is badly
% conditioned without being singular.
names = modes_rigid_motion (K, free, xy, n_dof);
if ~isempty (names)
  error ('mekolit:singular', ...
         ['Das Tragwerk ist nicht ausreichend gelagert: es kann sich als starrer Koerper ' ...
          'bewegen (%s). Fuer Eigenformen fehlt ein Auflager (kr).'], strjoin (names, ', '));
end
[R, p, Q] = chol (K);
if p == 0
  return;
end
idle = free(full (sum (abs (K), 2)) == 0);
detail = '';
if ~isempty (idle)
  detail = sprintf (' Gleichungen ohne Steifigkeit: %s.', strtrim (sprintf ('%d ', idle(1:min (end, 10)))));
end
d = full (abs (diag (K)));
d(d == 0) = 1;
D = spdiags (1 ./ sqrt (d), 0, numel (d), numel (d));
[~, U, ~, ~] = lu (D * K * D);          % unit diagonal: pivots against 1
if ~isempty (idle) || any (abs (full (diag (U))) <= 1e-12)
  error ('mekolit:singular', ...
         ['Die Steifigkeitsmatrix ist singulaer: ein Teil des Tragwerks kann sich ohne ' ...
          'Verformung bewegen (Mechanismus); vermutlich fehlt ein Auflager (kr) oder ein Gelenk ' ...
          'ist zu viel.%s'], detail);
end
error ('mekolit:indefinite', ...
       ['Die Steifigkeitsmatrix ist nicht positiv definit: die Eigenfrequenzen waeren ' ...
        'nicht reell. Ursache ist eine Steifigkeit mit falschem Vorzeichen (ep) oder ein so ' ...
        'feines Netz schlanker Balken, dass die Matrix in Gleitkommazahlen nicht mehr positiv ' ...
        'definit ist.']);
end
