function [omega, phi, varargout] = mekolit_modes (xy, km, ep, kr, k, varargin)
% MEKOLIT_MODES  Lowest natural frequencies and mode shapes of a supported structure.
%
%   omega = mekolit_modes (xy, km, ep, kr, k)
%   [omega, phi] = mekolit_modes (xy, km, ep, kr, k)
%   [omega, phi] = mekolit_modes (xy, km, ep, kr, k, li)
%   [omega, phi] = mekolit_modes (xy, km, ep, kr, k, li, et)
%   [omega, phi] = mekolit_modes (xy, km, ep, kr, k, opts)
%
%   The free vibration K*x = omega^2*M*x of the model, with K from mekolit
%   (or mekolit_csc) and the mass M from mekolit_mass, solved on the free
%   DOFs: those that mekolit does not eliminate (neither fixed in kr nor
%   given a value in pu, nor tied to another DOF in li, nor across the
%   direction of a skew node).
%
%   opts  a struct with any of the fields
%           density, point_mass, lumped   the mass as for mekolit_mass
%                    (help mekolit_mass): the density of the elements (per
%                    unit length of line elements, per unit volume of plane
%                    ones), point masses n_node x n_dof, the lumped form
%           sc, li, pu, et, skew_flag, skew_data   the optional inputs of
%                    mekolit by name: springs enter the stiffness, DOFs with
%                    a prescribed value in pu are held (their value plays
%                    no part in a modal analysis), skew supports need both
%                    skew_flag and skew_data
%           sparse   true: sparse matrices and eigs; false: the band and eig
%                    on full matrices; absent: chosen by size (below)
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
%   Without opts.density only the consistent-mass variants carry mass: code
%   10015 (line beam, ep = [EI mu]) and code 10020 (plane frame,
%   ep = [EI EA mu]), mu the mass per unit length; with it every element
%   type with inertia (help mekolit_mass).  DOFs without any mass have no
%   mode of their own; k may be at most the number of free DOFs with mass.
%
%   Accuracy: the lowest frequencies converge fast under refinement, but a
%   slender beam's stiffness gets badly conditioned on very fine meshes
%   (the condition grows with the fourth power of the element count), so
%   rounding limits them: 20 to 200 elements per member are plenty, a
%   cantilever of 1000 elements is off by about 2e-5.
%
%   Small models (up to 400 free DOFs, or k above half of them) are solved
%   with eig on full matrices from the band, larger ones with eigs on the
%   sparse matrices of mekolit_csc and mekolit_mass (opts.sparse), shifted
%   and inverted about 0 through a sparse Cholesky factor of K with a
%   fill-reducing order; both as the inverse problem M*x = K*x/omega^2,
%   whose largest values are the lowest frequencies.  A building of 2,541
%   nodes and 15,246 DOFs takes a few seconds for ten modes
%   (examples/building_modes.m).
%
%   Refusals (err.identifier):
%     mekolit:modeCount   k is not a positive integer, or larger than the
%                         number of free DOFs with mass.
%     mekolit:noMass      no free DOF carries mass (no density, point mass,
%                         or element of code 10015 or 10020 with mu > 0).
%     mekolit:modeOption  an unknown field of opts, opts not 1 x 1, or
%                         opts.sparse not true or false.
%     mekolit:mechanism   the supports do not hold the structure: the
%                         message names the rigid-body motion that is
%                         still free (e.g. "Verschiebung in x-Richtung",
%                         "Drehung um die z-Achse"), or, for a mechanism,
%                         the nodes and DOFs of its free motion (the
%                         test of mekolit_solve, see help mekolit_solve).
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
%   A space-frame cantilever with a density and a point mass at its tip:
%     n = 20;  xy = [linspace(0, 4, n+1).' zeros(n+1, 2)];  km = [(1:n).' (2:n+1).'];
%     ep = repmat ([2.1e11 8.1e10 8e-6 2e-6 1e-7 2e-3], n, 1);   % E G Iy Iz It A
%     kr = zeros (n+1, 6);  kr(1, :) = 1;
%     pm = zeros (n+1, 6);  pm(end, 1:3) = 50;
%     omega = mekolit_modes (xy, km, ep, kr, 4, struct ('density', 15.7, 'point_mass', pm));
%
% See also MEKOLIT_MASS, MEKOLIT, MEKOLIT_PLOT, MEKOLIT_SPARSE.

call_counts ('mekolit_modes', nargin, 5, 7, nargout, 2);
if ~(isnumeric (xy) || islogical (xy)) || ~isreal (xy) || issparse (xy) || ~all (isfinite (xy(:))) || isempty (xy) || ndims (xy) > 2
  error ('mekolit:modeInput', 'Die Koordinatenmatrix xy muss eine reelle, endliche, nicht leere Matrix sein.');
end
xy = double (xy);   % single and integer coordinates as the doubles they denote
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
if n_dof ~= fix (n_dof) || n_dof < 1 || ~(isnumeric (kr) || islogical (kr)) || ~isreal (kr) || ndims (kr) > 2 ...
   || numel (kr) ~= n_node * n_dof
  error ('mekolit:modeInput', ...
         'Die Randbedingungsmatrix kr muss n_node x n_dof sein (%d Knoten): ihre Spalten geben n_dof.', n_node);
end
if any (cellfun (@isstruct, varargin)) && numel (varargin) ~= 1
  error ('mekolit:modeOption', 'Die Optionen opts von mekolit_modes kommen allein nach k, ohne li und et.');
end
if ~isempty (varargin) && ~isstruct (varargin{1})
  opts = struct ('li', varargin(1), 'et', {[]});
  if numel (varargin) == 2
    opts.et = varargin{2};
  end
else
  opts = struct ();
  if ~isempty (varargin)
    opts = varargin{1};
  end
end
if isstruct (opts) && numel (opts) == 1
  % the inputs of mekolit by name: numeric matrices, li and pu one value per DOF
  names = intersect (fieldnames (opts), {'sc', 'li', 'pu', 'et', 'skew_flag', 'skew_data'});
  for i = 1:numel (names)
    v = opts.(names{i});
    check_argument ('mekolit:modeInput', sprintf ('Die Eingabe %s von mekolit_modes', names{i}), v, 'numeric', 'matrix');
    if any (strcmp (names{i}, {'li', 'pu'})) && ~isempty (v) && numel (v) ~= n_node * n_dof
      error ('mekolit:modeInput', 'Die Eingabe %s von mekolit_modes braucht %d Werte (n_node x n_dof).', ...
             names{i}, n_node * n_dof);
    end
  end
end

% The model's inputs by name: the options struct, or the old li and et.
[model, mass_opts, use_sparse] = modes_options (varargin, nargin - 5);
args = modes_inputs (xy, km, ep, kr, model, n_node, n_dof);
[free, rep] = modes_free_dofs (kr, model.li, n_node, n_dof, model.pu, model.skew_flag, size (xy, 2));

% The matrices, the factor and the modes; Octave's own lack of memory in
% them ends as that of the compiled functions, with mekolit:memory.
try
  [omega, phi] = modes_compute (xy, k, args, model, mass_opts, use_sparse, free, rep, n_node, n_dof);
catch err
  modes_memory (err);
end
end

function [omega, phi] = modes_compute (xy, k, args, model, mass_opts, use_sparse, free, rep, n_node, n_dof)
% The modes of the model: its matrices on the free DOFs, the tests of its
% supports, the factor and the eigenvalue problem.
% The two matrices of the same equations: band or sparse.
if isempty (use_sparse)
  sparse_path = numel (free) > 400 && k <= numel (free) / 2;
else
  sparse_path = use_sparse;
end
if sparse_path
  [status, K, ~] = mekolit_csc (args{:});
  mass_opts.sparse = true;
  [status_m, M] = mekolit_mass (args{:}, mass_opts);
else
  [status, B, ~] = mekolit (args{:});
  if isempty (mass_opts)
    [status_m, Mb] = mekolit_mass (args{:});
  else
    [status_m, Mb] = mekolit_mass (args{:}, mass_opts);
  end
  K = mekolit_sparse (B);
  M = mekolit_sparse (Mb);
end
if status == 0 || status_m == 0
  error ('mekolit:memory', 'Nicht genuegend Speicher fuer die Elementmatrizen.');
end
K = K(free, free);
M = M(free, free);

% Enough mass for k modes, enough supports for a positive stiffness.
n_mass = nnz (diag (M) > 0);
if n_mass == 0
  error ('mekolit:noMass', ...
         ['Das Modell hat keine Masse an freien Freiheitsgraden: opts.density (Dichte der ' ...
          'Elemente) oder opts.point_mass angeben; ohne sie tragen nur die Elementtypen ' ...
          '10015 und 10020 Masse (mu in ep).']);
end
if k > n_mass
  error ('mekolit:modeCount', ...
         'Das Modell hat nur %d freie Freiheitsgrade mit Masse; k = %d Eigenformen sind zu viele.', n_mass, k);
end
% The one test for free motions that no support stops, then the factor.
modes_free_motion (K, free, xy, n_dof, model);
[mu, V] = lowest_modes (K, M, free, xy, n_dof, k, sparse_path);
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

function [mu, V] = lowest_modes (K, M, free, xy, n_dof, k, sparse_path)
% The k largest values mu of the inverse problem M*x = mu*K*x and their
% vectors, on the factor of K.
[L, q] = stiffness_factor (K, free, xy, n_dof);

% The inverse problem M*x = mu*K*x, mu = 1/omega^2: its largest values.
n = numel (free);
if ~sparse_path || k > n / 2
  [V, D] = eig (full ((M + M.') / 2), full ((K + K.') / 2));
  [mu, order] = sort (diag (D), 'descend');
  V = V(:, order(1:k));
  mu = mu(1:k);
else
  % Shift-invert about 0 on the sparse factor: with K(q, q) = L*L'
  % (Cholesky with a fill-reducing order q), y = L'*x(q) turns it into the
  % symmetric standard problem C*y = mu*y, C = L\M(q, q)/L'.
  % A fixed start vector, so that a call gives the same shapes every time
  % (also within a pair of equal frequencies).
  eig_opts = struct ('issym', true, 'maxit', 1000, 'v0', mod ((1:n).' * 0.6180339887, 1) - 0.5);
  Mq = M(q, q);
  U = L.';
  C = @(y) L \ (Mq * (U \ y));
  [Y, D] = eigs (C, n, k, 'la', eig_opts);
  clear Mq;
  [mu, order] = sort (diag (D), 'descend');
  V = zeros (n, k);
  V(q, :) = U \ Y(:, order);
end
end

function [model, mass_opts, use_sparse] = modes_options (extra, count)
% The optional inputs: li (and et) by position, or one options struct.
model = struct ('sc', [], 'li', [], 'pu', [], 'et', [], 'skew_flag', [], 'skew_data', []);
mass_opts = [];
use_sparse = [];
if count == 1 && isstruct (extra{1})
  opts = extra{1};
  if numel (opts) ~= 1
    error ('mekolit:modeOption', 'Die Optionen von mekolit_modes muessen eine einzelne Struktur (1 x 1) sein.');
  end
  mass_opts = struct ();
  names = fieldnames (opts);
  for i = 1:numel (names)
    name = names{i};
    switch name
      case {'sc', 'li', 'pu', 'et', 'skew_flag', 'skew_data'}
        model.(name) = opts.(name);
      case {'density', 'point_mass', 'lumped'}
        mass_opts.(name) = opts.(name);
      case 'sparse'
        v = opts.sparse;
        if ~((islogical (v) || isnumeric (v)) && isscalar (v) && (v == 0 || v == 1))
          error ('mekolit:modeOption', 'Die Option opts.sparse muss true oder false sein.');
        end
        use_sparse = logical (v);
      otherwise
        error ('mekolit:modeOption', ...
               ['Unbekanntes Feld opts.%s fuer mekolit_modes: erlaubt sind density, point_mass, ' ...
                'lumped, sparse, sc, li, pu, et, skew_flag und skew_data.'], name);
    end
  end
  return;
end
if count >= 1
  model.li = extra{1};
end
if count >= 2
  model.et = extra{2};
end
end

function args = modes_inputs (xy, km, ep, kr, model, n_node, n_dof)
% The inputs of mekolit for the model: zero loads, and the optional ones up
% to the last one given (those before it zero; et of code 0).
z = zeros (n_node, n_dof);
names = {'sc', 'li', 'pu', 'et', 'skew_flag', 'skew_data'};
defaults = {z, z, z, zeros(size (km, 1), 5), zeros(n_node, 1), zeros(n_node, 3)};
args = {xy, km, ep, kr, z};
given = cellfun (@(name) ~isempty (model.(name)), names);
for i = 1:max ([0, find(given)])
  v = model.(names{i});
  if isempty (v)
    v = defaults{i};
  end
  args{end+1} = v;
end
end

function modes_free_motion (K, free, xy, n_dof, model)
% The test for free motions that no support stops: ends the call with
% mekolit:mechanism, naming the rigid-body motion that is still free.  The
% one place of this test: the stiffness K on the free DOFs, their numbers,
% the coordinates, the DOFs per node and the model's inputs by name.
names = modes_rigid_motion (K, free, xy, n_dof, model.skew_flag, model.skew_data);
if ~isempty (names)
  error ('mekolit:mechanism', ...
         ['Das Tragwerk ist nicht ausreichend gelagert: es kann sich als starrer Koerper ' ...
          'bewegen (%s). Fuer Eigenformen fehlt ein Auflager (kr).'], strjoin (names, ', '));
end
end

function [L, q] = stiffness_factor (K, free, xy, n_dof)
% The Cholesky factor of K, L*L' = K(q, q), the compiled one of
% mekolit_solve (threaded, stopped by Ctrl-C, mekolit:memory when memory is
% short; chol where it is not built); or ends with a message when K is
% singular (a mechanism; naming the equations without stiffness) or
% indefinite.  A factor that exists still passes mekolit_solve's test for
% a motion without strain (the smallest eigenvalue of the scaled stiffness
% by inverse iteration on the factor), so that a mechanism the rounding
% leaves a tiny positive pivot is refused as mekolit_solve refuses it.  The
% tests are free of the units and of the mesh size: a fine mesh of a
% slender beam is badly conditioned without being singular.
d = full (diag (K));
if exist ('mekolit_solve_chol', 'file') == 3
  [~, status, mu, x, L, q] = mekolit_solve_chol (K, zeros (size (K, 1), 0), 3);
  if status == 2                        % symmetric but for rounding
    [~, status, mu, x, L, q] = mekolit_solve_chol ((K + K.') / 2, zeros (size (K, 1), 0), 3);
  end
  p = double (status ~= 1);
else
  try
    [L, p, q] = chol (K, 'lower', 'vector');
  catch err
    modes_memory (err);
  end
  if p == 0
    [mu, x] = solve_inverse_iteration (@(b) back_solve (L, q, b), d, 3);
  end
end
if p == 0
  solve_mechanism_check (mu, x, d, free, n_dof, size (xy, 2));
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
  error ('mekolit:mechanism', ...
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

function x = back_solve (L, q, b)
x = zeros (size (b));
x(q) = L.' \ (L \ b(q));
end

function modes_memory (err)
% A lack of memory in Octave's own functions ends as in the compiled ones,
% the memory freed given back to the system.
if strcmp (err.identifier, 'Octave:bad-alloc')
  if exist ('mekolit_solve_chol', 'file') == 3
    mekolit_solve_chol ('trim');
  end
  error ('mekolit:memory', 'Nicht genuegend Speicher fuer die Eigenformen.');
end
rethrow (err);
end
