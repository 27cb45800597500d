function [u, v, a, t] = mekolit_transient (K, M, C, F, u0, v0, dt, nsteps, opts)
% MEKOLIT_TRANSIENT  Time history of M*a + C*v + K*u = F by the Newmark family.
%
%   [u, v, a, t] = mekolit_transient (K, M, C, F, u0, v0, dt, nsteps)
%   [u, v, a, t] = mekolit_transient (K, M, C, F, u0, v0, dt, nsteps, opts)
%
%   Steps the equations of motion from t = 0 in nsteps steps of dt by the
%   implicit Newmark method, average acceleration (beta = 1/4, gamma = 1/2:
%   unconditionally stable, no numerical damping, the energy of an
%   undamped free vibration kept to rounding, the period lengthened by
%   about (omega*dt)^2/12) unless opts says otherwise.  The effective
%   matrix M/(beta*dt^2) + gamma/(beta*dt)*C + K (times 1 + alpha for HHT)
%   is factored once (sparse Cholesky with a fill-reducing order, or LU
%   when it is not positive definite); every step is two triangular solves.
%
%   K, M, C  n x n stiffness, mass and damping (sparse or full, e.g.
%            mekolit_sparse of the bands of mekolit and mekolit_mass, or
%            mekolit_csc and mekolit_mass with opts.sparse, and
%            mekolit_damping); C = [] for none.  The DOFs that mekolit
%            eliminates keep their equation of K alone (a unit row, no
%            mass) and stay at the value of F there, 0 for fixed DOFs.
%   F        the loads: n x (nsteps+1) columns at t = 0, dt, ..., nsteps*dt;
%            n x 1 for a constant load (a step load from t = 0); or a
%            function handle f(t) returning the n x 1 load at time t.
%   u0, v0   n x 1 initial displacements and velocities (empty: 0).  The
%            initial acceleration solves M*a0 = F(0) - C*v0 - K*u0 on the
%            DOFs with mass (diagonal of M not 0); 0 on the others.
%   dt       the time step, positive.  nsteps: a positive integer.
%   opts     a struct with any of the fields
%            beta, gamma  the Newmark parameters (0 < beta <= 1/2,
%                     gamma >= 1/2; beta >= gamma/2 for unconditional
%                     stability); default 1/4 and 1/2
%            alpha    HHT-alpha, -1/3 <= alpha <= 0: numerical damping of
%                     the high frequencies at second-order accuracy, with
%                     beta = (1 - alpha)^2/4, gamma = 1/2 - alpha (giving
%                     beta or gamma as well is refused); default 0
%            every    output every n-th step (a positive integer, default
%                     1): the columns of the output are steps 0, every,
%                     2*every, ... up to nsteps
%   u, v, a  n x m displacements, velocities and accelerations at the
%            output times, the initial state first.
%   t        1 x m the output times.
%
%   The stepping is a plain loop and can be interrupted (Ctrl-C); an
%   interrupted call assigns no output.
%
%   Refusals (err.identifier):
%     mekolit:nargin, mekolit:nargout  wrong number of inputs, more than
%                        four outputs.
%     mekolit:transientInput  K, M, C not square real numeric matrices of
%                        one size n, F not n x 1, n x (nsteps+1) or a
%                        function handle (or f(t) not n x 1 and finite),
%                        u0, v0 not n x 1, a value not finite, dt not
%                        positive, nsteps not a positive integer.
%     mekolit:transientOption  an unknown field of opts, opts not 1 x 1,
%                        beta, gamma, alpha or every out of range, alpha
%                        with beta or gamma.
%     mekolit:singular   the effective matrix is singular.
%
%   Example (a single DOF, m = 2, k = 50: period 2*pi/5; step load 10)
%     [u, v, a, t] = mekolit_transient (50, 2, [], 10, 0, 0, 0.01, 500);
%     max (u)          % 2*10/50 = 0.4, the dynamic amplification 2
%     plot (t, u);
%
% See also MEKOLIT_DAMPING, MEKOLIT_HARMONIC, MEKOLIT_MODES, MEKOLIT_MASS.

call_counts ('mekolit_transient', nargin, 8, 9, nargout, 4);
n = transient_matrix (K, 'K', 0);
transient_matrix (M, 'M', n);
if isempty (C)
  C = sparse (n, n);
else
  transient_matrix (C, 'C', n);
end
if ~isnumeric (dt) || ~isreal (dt) || ~isscalar (dt) || ~(dt > 0) || ~isfinite (dt)
  error ('mekolit:transientInput', 'Der Zeitschritt dt muss eine positive endliche Zahl sein.');
end
if ~isnumeric (nsteps) || ~isreal (nsteps) || ~isscalar (nsteps) || ~(nsteps >= 1) || nsteps ~= fix (nsteps) ...
   || ~isfinite (nsteps)
  error ('mekolit:transientInput', 'Die Anzahl der Schritte nsteps muss eine positive ganze Zahl sein.');
end
dt = double (dt);
nsteps = double (nsteps);
u0 = transient_vector (u0, 'u0', n);
v0 = transient_vector (v0, 'v0', n);
if isa (F, 'function_handle')
  load_at = @(step) transient_load (F, step * dt, n);
else
  if ~(isnumeric (F) || islogical (F)) || ~isreal (F) || size (F, 1) ~= n ...
     || ~(size (F, 2) == 1 || size (F, 2) == nsteps + 1) || ~all (isfinite (F(:)))
    error ('mekolit:transientInput', ...
           ['Die Lasten F muessen reell und endlich sein und %d Zeilen und 1 oder nsteps+1 = %d ' ...
            'Spalten haben, oder ein Funktionshandle f(t).'], n, nsteps + 1);
  end
  F = double (F);
  if size (F, 2) == 1
    load_at = @(step) F;
  else
    load_at = @(step) F(:, step + 1);
  end
end
if nargin < 9
  opts = struct ();
end
[beta, gamma, alpha, every] = transient_options (opts);
K = double (K);
M = double (M);
C = double (C);

% The initial acceleration on the DOFs with mass.
a0 = zeros (n, 1);
r0 = load_at (0) - C * v0 - K * u0;
massive = find (full (diag (M)) ~= 0);
if ~isempty (massive)
  a0(massive) = M(massive, massive) \ r0(massive);
end

% The effective matrix, factored once.
c_m = 1 / (beta * dt^2);
c_c = (1 + alpha) * gamma / (beta * dt);
E = c_m * M + c_c * C + (1 + alpha) * K;
solve = transient_factor (E);

% The steps; outputs kept at every every-th.
keep = 0:every:nsteps;
m = numel (keep);
U = zeros (n, m);  V = zeros (n, m);  A = zeros (n, m);
U(:, 1) = u0;  V(:, 1) = v0;  A(:, 1) = a0;
un = u0;  vn = v0;  an = a0;
f_prev = load_at (0);
col = 1;
for step = 1:nsteps
  f_next = load_at (step);
  rhs = (1 + alpha) * f_next - alpha * f_prev ...
        + M * (c_m * un + vn / (beta * dt) + (1 / (2 * beta) - 1) * an) ...
        + (1 + alpha) * (C * (gamma / (beta * dt) * un - (1 - gamma / beta) * vn ...
                              - dt * (1 - gamma / (2 * beta)) * an)) ...
        + alpha * (C * vn + K * un);
  u_new = solve (rhs);
  a_new = c_m * (u_new - un - dt * vn) - (1 / (2 * beta) - 1) * an;
  v_new = vn + dt * ((1 - gamma) * an + gamma * a_new);
  un = u_new;  vn = v_new;  an = a_new;
  f_prev = f_next;
  if mod (step, every) == 0
    col = col + 1;
    U(:, col) = un;  V(:, col) = vn;  A(:, col) = an;
  end
end
u = U;  v = V;  a = A;
t = keep * dt;
end

function n = transient_matrix (X, name, n)
% A square real numeric matrix of size n (any size when n is 0), finite.
if ~(isnumeric (X) || islogical (X)) || ~isreal (X) || ndims (X) ~= 2 || size (X, 1) ~= size (X, 2) ...
   || (n > 0 && size (X, 1) ~= n) || size (X, 1) == 0
  if n > 0
    error ('mekolit:transientInput', 'Die Matrix %s muss reell, numerisch und %d x %d sein.', name, n, n);
  end
  error ('mekolit:transientInput', 'Die Matrix %s muss reell, numerisch und quadratisch sein.', name);
end
if ~all (isfinite (nonzeros (X)))
  error ('mekolit:transientInput', 'Die Matrix %s enthaelt NaN oder Inf.', name);
end
n = size (X, 1);
end

function x = transient_vector (x, name, n)
% An n x 1 real finite vector; empty is 0.
if isempty (x)
  x = zeros (n, 1);
  return;
end
if ~(isnumeric (x) || islogical (x)) || ~isreal (x) || numel (x) ~= n || ~all (isfinite (x(:)))
  error ('mekolit:transientInput', 'Der Anfangswert %s muss reell und endlich sein und %d Werte haben.', name, n);
end
x = double (full (x(:)));
end

function f = transient_load (F, t, n)
% The load of the handle at time t, checked.
f = F (t);
if ~(isnumeric (f) || islogical (f)) || ~isreal (f) || numel (f) ~= n || ~all (isfinite (f(:)))
  error ('mekolit:transientInput', ...
         'Die Lastfunktion F(t) muss bei t = %g einen reellen endlichen Vektor mit %d Werten geben.', t, n);
end
f = double (full (f(:)));
end

function [beta, gamma, alpha, every] = transient_options (opts)
% The method's parameters and the output step from the options struct.
if ~isstruct (opts) || numel (opts) ~= 1
  error ('mekolit:transientOption', 'Die Optionen von mekolit_transient muessen eine einzelne Struktur (1 x 1) sein.');
end
beta = 1 / 4;  gamma = 1 / 2;  alpha = 0;  every = 1;
names = fieldnames (opts);
for i = 1:numel (names)
  v = opts.(names{i});
  if ~isnumeric (v) || ~isreal (v) || ~isscalar (v) || ~isfinite (v)
    error ('mekolit:transientOption', 'Die Option opts.%s muss eine reelle endliche Zahl sein.', names{i});
  end
  v = double (v);
  switch names{i}
    case 'beta'
      if ~(v > 0 && v <= 0.5)
        error ('mekolit:transientOption', 'Die Option opts.beta muss in (0, 1/2] liegen.');
      end
      beta = v;
    case 'gamma'
      if ~(v >= 0.5 && v <= 1)
        error ('mekolit:transientOption', 'Die Option opts.gamma muss in [1/2, 1] liegen.');
      end
      gamma = v;
    case 'alpha'
      if ~(v >= -1 / 3 && v <= 0)
        error ('mekolit:transientOption', 'Die Option opts.alpha (HHT) muss in [-1/3, 0] liegen.');
      end
      alpha = v;
    case 'every'
      if ~(v >= 1 && v == fix (v))
        error ('mekolit:transientOption', 'Die Option opts.every muss eine positive ganze Zahl sein.');
      end
      every = v;
    otherwise
      error ('mekolit:transientOption', ...
             'Unbekanntes Feld opts.%s fuer mekolit_transient: erlaubt sind beta, gamma, alpha und every.', ...
             names{i});
  end
end
if isfield (opts, 'alpha')
  if isfield (opts, 'beta') || isfield (opts, 'gamma')
    error ('mekolit:transientOption', ...
           'Mit opts.alpha (HHT) folgen beta und gamma daraus; opts.beta und opts.gamma sind dann nicht erlaubt.');
  end
  beta = (1 - alpha)^2 / 4;
  gamma = 1 / 2 - alpha;
end
end

function solve = transient_factor (E)
% x = E \ b through one factor of E: Cholesky with a fill-reducing order
% when E is symmetric positive definite, else LU.
E = sparse (E);
p = 1;
if isequal (E, E.')
  [R, p, Q] = chol (E);
end
if p == 0
  Rt = R';                              % once, not at every step
  Qt = Q';
  solve = @(b) Q * (R \ (Rt \ (Qt * b)));
  return;
end
[L, U, P, Qc] = lu (E);
if any (abs (diag (U)) <= eps * max (abs (diag (U)))) || ~all (isfinite (diag (U)))
  error ('mekolit:singular', ...
         'Die effektive Matrix M/(beta*dt^2) + gamma/(beta*dt)*C + K ist singulaer.');
end
solve = @(b) Qc * (U \ (L \ (P * b)));
end
