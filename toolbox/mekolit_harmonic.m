function U = mekolit_harmonic (K, M, C, F, omega)
% MEKOLIT_HARMONIC  Steady-state response to harmonic loads at given frequencies.
%
%   U = mekolit_harmonic (K, M, C, F, omega)
%
%   The complex amplitudes U(:, j) of the steady state u(t) =
%   real (U(:, j)*exp (i*omega(j)*t)) under the load real (F*exp (i*omega(j)*t)):
%   (K - omega(j)^2*M + i*omega(j)*C) * U(:, j) = F, one sparse LU factor
%   per frequency.  abs (U) is the amplitude, angle (U) the phase against
%   the load (negative: the response lags).
%
%   K, M, C  n x n stiffness, mass and damping as for mekolit_transient
%            (sparse or full; C = [] for none, then U is real and infinite
%            at a natural frequency: the call is refused there).  The DOFs
%            that mekolit eliminates keep their unit row of K and no mass:
%            they take the value of F there (0 for a fixed DOF).
%   F        n x 1 load amplitudes, real or complex (a phase per DOF).
%   omega    vector of angular frequencies (radians per unit of time,
%            2*pi times the frequency in Hz), finite and not negative.
%   U        n x numel (omega) complex amplitudes, one column per frequency.
%
%   The loop over the frequencies can be interrupted (Ctrl-C); an
%   interrupted call assigns no output.
%
%   Refusals (err.identifier):
%     mekolit:nargin       not five inputs.
%     mekolit:harmonicInput  K, M, C not square real of one size n, F not
%                          n x 1 and finite, omega not a real finite vector
%                          of values >= 0.
%     mekolit:singular     the dynamic stiffness is singular at a frequency
%                          (resonance without damping): the message names it.
%
%   Example (one DOF, m = 2, k = 50, 2 % damping: the amplification at
%   resonance 1/(2*zeta) = 25)
%     w = 5;  c = 2 * 0.02 * w * 2;
%     U = mekolit_harmonic (50, 2, c, 1, [0 w]);
%     abs (U(2)) / abs (U(1))
%
% See also MEKOLIT_TRANSIENT, MEKOLIT_DAMPING, MEKOLIT_MODES.

call_counts ('mekolit_harmonic', nargin, 5, 5);
n = harmonic_matrix (K, 'K', 0);
harmonic_matrix (M, 'M', n);
if isempty (C)
  C = sparse (n, n);
else
  harmonic_matrix (C, 'C', n);
end
if ~isnumeric (F) || numel (F) ~= n || ~all (isfinite (F(:)))
  error ('mekolit:harmonicInput', 'Die Lastamplituden F muessen endlich sein und %d Werte haben.', n);
end
if ~isnumeric (omega) || ~isreal (omega) || isempty (omega) || ~isvector (omega) || ~all (isfinite (omega)) ...
   || any (omega < 0)
  error ('mekolit:harmonicInput', ...
         'Die Kreisfrequenzen omega muessen ein reeller Vektor endlicher Werte >= 0 sein.');
end
F = double (full (F(:)));
omega = double (omega(:)).';
K = sparse (double (K));
M = sparse (double (M));
C = sparse (double (C));

U = zeros (n, numel (omega));
for j = 1:numel (omega)
  w = omega(j);
  Z = K - w^2 * M + 1i * w * C;
  [L, R, P, Q] = lu (Z);
  d = abs (diag (R));
  if any (d <= eps * max (d))
    error ('mekolit:singular', ...
           'Die dynamische Steifigkeit ist bei omega = %g singulaer (Resonanz ohne Daempfung).', w);
  end
  U(:, j) = Q * (R \ (L \ (P * F)));
end
end

function n = harmonic_matrix (X, name, n)
% A square real numeric matrix of size n (any size when n is 0).
if ~(isnumeric (X) || islogical (X)) || ~isreal (X) || ndims (X) ~= 2 || size (X, 1) ~= size (X, 2) ...
   || (n > 0 && size (X, 1) ~= n) || size (X, 1) == 0 || ~all (isfinite (nonzeros (X)))
  error ('mekolit:harmonicInput', 'Die Matrix %s muss reell, endlich und quadratisch sein (gleiche Groesse wie K).', ...
         name);
end
n = size (X, 1);
end
