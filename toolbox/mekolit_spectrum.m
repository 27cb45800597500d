function [r, peaks] = mekolit_spectrum (xy, km, ep, kr, spectrum, direction, k, opts)
% MEKOLIT_SPECTRUM  Response spectrum analysis on the lowest modes: SRSS or CQC.
%
%   r = mekolit_spectrum (xy, km, ep, kr, spectrum, direction, k)
%   [r, peaks] = mekolit_spectrum (xy, km, ep, kr, spectrum, direction, k, opts)
%
%   The peak response of the model to a ground acceleration along the
%   global axis direction whose design spectrum is given: the k lowest
%   modes of mekolit_modes (mass-normalised shapes x_j, frequencies
%   omega_j), their participation factors Gamma_j = x_j'*M*d (d the unit
%   ground motion: 1 at DOF direction of every node), the spectral
%   acceleration Sa_j at the period T_j = 2*pi/omega_j, the modal peaks
%   u_j = Gamma_j*Sa_j/omega_j^2 * x_j and the quantities of each mode by
%   mekolit_results, combined mode by mode into the peak of each quantity:
%   SRSS sqrt(sum r_j^2) or CQC sqrt(sum_i sum_j rho_ij r_i r_j) with the
%   correlation rho_ij = 8*z^2*(1 + q)*q^1.5 / ((1 - q^2)^2 +
%   4*z^2*q*(1 + q)^2), q = omega_j/omega_i, of the damping ratio z.  The
%   peaks are magnitudes (no sign).
%
%   xy, km, ep, kr   the model as for mekolit_modes; its mass from
%            opts.density and opts.point_mass (or mu in ep of 10015, 10020).
%   spectrum the design spectrum: an m x 2 matrix [T Sa] of periods
%            (ascending, not negative) and spectral accelerations,
%            interpolated linearly in T and held constant beyond its ends;
%            or a function handle Sa = f(T) of a vector of periods.
%   direction  1, 2 or 3: the global axis (x, y, z) of the ground motion;
%            the DOF of that number carries it at every node (the
%            translations come first at every node of the element types).
%   k        the number of modes: a positive integer.
%   opts     a struct with any of the fields
%            combination  'cqc' (default) or 'srss'
%            zeta     the damping ratio of the CQC correlation, default 0.05
%            density, point_mass, lumped, sc, li, pu, et, sparse  as for
%                     mekolit_modes (help mekolit_modes); skew supports
%                     are not taken (the ground motion in skew axes).
%   r        struct of the combined peaks (units of the model):
%            displacements  n_node x n_dof, relative to the ground
%            reactions      n_node x n_dof, the support forces
%            axial          n_elem x 1 normal forces of bars and frames
%            end_forces     n_elem x 12 member end forces in local axes
%   peaks    struct of the modal quantities:
%            omega, period    k x 1 angular frequencies and periods
%            gamma            k x 1 participation factors
%            mass             k x 1 effective modal masses Gamma_j^2; over
%                             all modes they sum to total_mass
%            total_mass       d'*M*d, the mass that moves with the ground
%                             along direction (without the supported DOFs)
%            acceleration     k x 1 spectral accelerations Sa_j
%            displacements    n_node x n_dof x k modal peak displacements
%                             u_j (with their signs)
%            rho              k x k correlation of the combination (the
%                             identity for SRSS)
%
%   Refusals (err.identifier):
%     mekolit:nargin      not 7 or 8 inputs; mekolit:nargout more than 2.
%     mekolit:spectrumInput  the spectrum not an m x 2 real finite matrix
%                         with ascending periods >= 0 nor a function
%                         handle (or its values not real, finite, one per
%                         period), direction not 1, 2 or 3 or beyond the
%                         coordinates, k not a positive integer.
%     mekolit:spectrumOption  an unknown field of opts, opts not 1 x 1,
%                         combination not 'cqc' or 'srss', zeta not in
%                         (0, 1), skew supports given.
%   and every refusal of mekolit_modes for the model and its mass.
%
%   Example (a cantilever of ten line frames with a tip mass, a flat
%   spectrum of 2.5 m/s^2)
%     n = 10;  xy = [zeros(n+1, 1) linspace(0, 10, n+1).'];
%     km = [(1:n).' (2:n+1).'];  ep = repmat ([2e7 5e9 0 0], n, 1);
%     kr = zeros (n+1, 3);  kr(1, :) = 1;  pm = zeros (n+1, 3);  pm(end, 1:2) = 1e4;
%     [r, peaks] = mekolit_spectrum (xy, km, ep, kr, [0 2.5; 10 2.5], 1, 3, ...
%                                    struct ('density', 100, 'point_mass', pm));
%     r.reactions(1, :)        % base shear and moment
%     sum (peaks.mass) / peaks.total_mass
%
% See also MEKOLIT_MODES, MEKOLIT_RESULTS, MEKOLIT_MASS.

call_counts ('mekolit_spectrum', nargin, 7, 8, nargout, 2);
if nargin < 8
  opts = struct ();
end
if ~isnumeric (direction) || ~isreal (direction) || ~isscalar (direction) || ~any (direction == [1 2 3]) ...
   || direction > size (xy, 2)
  error ('mekolit:spectrumInput', ...
         'Die Richtung direction muss 1, 2 oder 3 sein (eine Achse der Koordinaten xy).');
end
if ~isnumeric (k) || ~isreal (k) || ~isscalar (k) || ~(k >= 1) || k ~= fix (k) || ~isfinite (k)
  error ('mekolit:spectrumInput', 'Die Anzahl der Eigenformen k muss eine positive ganze Zahl sein.');
end
sa_of = spectrum_function (spectrum);
[modes_opts, model, combination, zeta] = spectrum_options (opts);

% The modes and the mass of the same equations.
[omega, phi] = mekolit_modes (xy, km, ep, kr, k, modes_opts);
n_node = size (xy, 1);
n_dof = size (kr, 2);
z = zeros (n_node, n_dof);
args = {xy, km, ep, kr, z};
names = {'sc', 'li', 'pu', 'et'};
defaults = {z, z, z, zeros(size (km, 1), 5)};
given = cellfun (@(name) ~isempty (model.(name)), names);
for i = 1:max ([0, find(given)])
  v = model.(names{i});
  if isempty (v)
    v = defaults{i};
  end
  args{end+1} = v;
end
mass_opts = struct ('sparse', true);
for name = {'density', 'point_mass', 'lumped'}
  if isfield (modes_opts, name{1})
    mass_opts.(name{1}) = modes_opts.(name{1});
  end
end
[~, M] = mekolit_mass (args{:}, mass_opts);
X = reshape (permute (phi, [2 1 3]), n_node * n_dof, k);
d = zeros (n_node * n_dof, 1);
d(direction:n_dof:end) = 1;
gamma = X.' * (M * d);
period = 2 * pi ./ omega;
sa = sa_of (period);

% The modal peaks and their quantities, combined.
w = omega(:);
if strcmp (combination, 'srss')
  rho = eye (k);
else
  q = w.' ./ w;                                     % q(i, j) = omega_j/omega_i
  rho = 8 * zeta^2 * (1 + q) .* q.^1.5 ./ ((1 - q.^2).^2 + 4 * zeta^2 * q .* (1 + q).^2);
end
fields = {'displacements', 'reactions', 'axial', 'end_forces'};
modal = cell (1, numel (fields));
U = zeros (n_node * n_dof, k);
for j = 1:k
  U(:, j) = gamma(j) * sa(j) / omega(j)^2 * X(:, j);
  res = mekolit_results (U(:, j), args{:});
  for f = 1:numel (fields)
    value = res.(fields{f});
    if j == 1
      modal{f} = zeros (numel (value), k);
    end
    modal{f}(:, j) = value(:);
  end
end
r = struct ();
shapes = {[n_node n_dof], [n_node n_dof], [size(km, 1) 1], [size(km, 1) 12]};
for f = 1:numel (fields)
  Q = modal{f};
  r.(fields{f}) = reshape (sqrt (max (sum ((Q * rho) .* Q, 2), 0)), shapes{f});
end
peaks = struct ('omega', omega, 'period', period, 'gamma', gamma, 'mass', gamma.^2, ...
                'total_mass', full (d.' * M * d), 'acceleration', sa, ...
                'displacements', permute (reshape (U, n_dof, n_node, k), [2 1 3]), 'rho', rho);
end

function sa_of = spectrum_function (spectrum)
% Sa at a column of periods: the handle's values, or the table interpolated.
if isa (spectrum, 'function_handle')
  sa_of = @(T) spectrum_values (spectrum, T);
  return;
end
if ~isnumeric (spectrum) || ~isreal (spectrum) || ndims (spectrum) ~= 2 || size (spectrum, 2) ~= 2 ...
   || size (spectrum, 1) < 1 || ~all (isfinite (spectrum(:))) || any (spectrum(:, 1) < 0) ...
   || any (diff (spectrum(:, 1)) <= 0)
  error ('mekolit:spectrumInput', ...
         ['Das Spektrum muss eine reelle endliche Matrix [T Sa] mit aufsteigenden Perioden T >= 0 ' ...
          'oder ein Funktionshandle Sa = f(T) sein.']);
end
spectrum = double (spectrum);
sa_of = @(T) spectrum_table (spectrum, T);
end

function sa = spectrum_table (spectrum, T)
% Linear in T between the rows, the end values beyond.
if size (spectrum, 1) == 1
  sa = repmat (spectrum(1, 2), size (T));
  return;
end
Tc = min (max (T, spectrum(1, 1)), spectrum(end, 1));
sa = interp1 (spectrum(:, 1), spectrum(:, 2), Tc);
end

function sa = spectrum_values (f, T)
sa = f (T);
if ~isnumeric (sa) || ~isreal (sa) || numel (sa) ~= numel (T) || ~all (isfinite (sa(:)))
  error ('mekolit:spectrumInput', ...
         'Die Spektrumsfunktion Sa = f(T) muss zu jeder Periode einen reellen endlichen Wert geben.');
end
sa = double (sa(:));
end

function [modes_opts, model, combination, zeta] = spectrum_options (opts)
% The options: the modes' own, the model's optional inputs, the combination.
if ~isstruct (opts) || numel (opts) ~= 1
  error ('mekolit:spectrumOption', 'Die Optionen von mekolit_spectrum muessen eine einzelne Struktur (1 x 1) sein.');
end
modes_opts = struct ();
model = struct ('sc', [], 'li', [], 'pu', [], 'et', []);
combination = 'cqc';
zeta = 0.05;
names = fieldnames (opts);
for i = 1:numel (names)
  name = names{i};
  v = opts.(name);
  switch name
    case {'density', 'point_mass', 'lumped', 'sparse'}
      modes_opts.(name) = v;
    case {'sc', 'li', 'pu', 'et'}
      modes_opts.(name) = v;
      model.(name) = v;
    case 'combination'
      if ~ischar (v) || ~any (strcmpi (v, {'cqc', 'srss'}))
        error ('mekolit:spectrumOption', 'Die Option opts.combination muss ''cqc'' oder ''srss'' sein.');
      end
      combination = lower (v);
    case 'zeta'
      if ~isnumeric (v) || ~isreal (v) || ~isscalar (v) || ~(v > 0 && v < 1)
        error ('mekolit:spectrumOption', 'Die Option opts.zeta muss eine Zahl in (0, 1) sein.');
      end
      zeta = double (v);
    case {'skew_flag', 'skew_data'}
      error ('mekolit:spectrumOption', ...
             'Schiefe Auflager (opts.%s) nimmt mekolit_spectrum nicht an.', name);
    otherwise
      error ('mekolit:spectrumOption', ...
             ['Unbekanntes Feld opts.%s fuer mekolit_spectrum: erlaubt sind combination, zeta, ' ...
              'density, point_mass, lumped, sparse, sc, li, pu und et.'], name);
  end
end
end
