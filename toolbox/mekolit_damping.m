function C = mekolit_damping (K, M, kind, zeta, f)
% MEKOLIT_DAMPING  Viscous damping matrix from damping ratios: Rayleigh or modal.
%
%   C = mekolit_damping (K, M, 'rayleigh', [zeta1 zeta2], [f1 f2])
%   C = mekolit_damping (K, M, 'modal', zeta)
%   C = mekolit_damping (K, M, 'modal', zeta, k)
%
%   'rayleigh'  C = a0*M + a1*K with the damping ratio zeta1 at the
%               frequency f1 and zeta2 at f2 (in cycles per unit of time,
%               Hz; f1 ~= f2, both positive): zeta(omega) = a0/(2*omega) +
%               a1*omega/2, omega = 2*pi*f.  Between f1 and f2 the ratio is
%               a little lower, outside higher.  C has the sparsity of K
%               and M (sparse when either is).  One ratio zeta1 alone with
%               f1 alone ([zeta1], [f1]) gives stiffness-proportional
%               damping, a1 = 2*zeta1/omega1.
%   'modal'     C = M*X*diag(2*zeta_j*omega_j)*X'*M over the k lowest
%               modes (mass-normalised shapes X, K*X = M*X*diag(omega^2)):
%               each of them gets exactly its ratio zeta_j, the higher
%               modes none.  zeta is one ratio for all k modes or k ratios
%               (k = numel (zeta) then).  C is a full n x n matrix (for
%               large models use 'rayleigh').  The modes are those of the
%               DOFs with mass (diagonal of M not 0): a DOF without mass
%               gets no damping, so give every DOF mass (the consistent
%               mass of mekolit_mass) for modal damping.
%
%   K, M     n x n stiffness and mass as for mekolit_transient (sparse or
%            full); zeta: ratios of critical damping, 0 <= zeta < 1.
%
%   Refusals (err.identifier):
%     mekolit:nargin      wrong number of inputs.
%     mekolit:dampingInput  K, M not square real of one size, kind not
%                         'rayleigh' or 'modal', zeta or f not finite and
%                         in range (zeta in [0, 1), f > 0, f1 ~= f2), k not
%                         a positive integer within the DOFs with mass.
%
%   Example (5 % at 1 Hz and 10 Hz)
%     K = [2 -1; -1 1] * 1e4;  M = eye (2);
%     C = mekolit_damping (K, M, 'rayleigh', [0.05 0.05], [1 10]);
%
% See also MEKOLIT_TRANSIENT, MEKOLIT_HARMONIC, MEKOLIT_MODES.

call_counts ('mekolit_damping', nargin, 4, 5);
n = damping_matrix (K, 'K', 0);
damping_matrix (M, 'M', n);
if ~ischar (kind) || ~any (strcmp (kind, {'rayleigh', 'modal'}))
  error ('mekolit:dampingInput', 'Die Art der Daempfung muss ''rayleigh'' oder ''modal'' sein.');
end
if ~isnumeric (zeta) || ~isreal (zeta) || isempty (zeta) || ~all (isfinite (zeta(:))) || any (zeta(:) < 0) ...
   || any (zeta(:) >= 1)
  error ('mekolit:dampingInput', 'Die Daempfungsgrade zeta muessen reell sein und in [0, 1) liegen.');
end
zeta = double (zeta(:));
K = double (K);
M = double (M);

if strcmp (kind, 'rayleigh')
  if nargin < 5 || ~isnumeric (f) || ~isreal (f) || numel (f) ~= numel (zeta) || numel (f) > 2 ...
     || ~all (isfinite (f(:))) || any (f(:) <= 0) || (numel (f) == 2 && f(1) == f(2))
    error ('mekolit:dampingInput', ...
           ['Rayleigh-Daempfung braucht zwei verschiedene positive Frequenzen f = [f1 f2] zu ' ...
            'zeta = [zeta1 zeta2] (oder eine zu einem).']);
  end
  w = 2 * pi * double (f(:));
  if numel (w) == 1
    c = [0; 2 * zeta / w];
  else
    c = [1 ./ (2 * w), w / 2] \ zeta;
  end
  C = c(1) * M + c(2) * K;
  return;
end

% Modal: the k lowest modes on the DOFs with mass.
if nargin < 5
  k = numel (zeta);
else
  k = f;
  if ~isnumeric (k) || ~isreal (k) || ~isscalar (k) || ~(k >= 1) || k ~= fix (k) || ~isfinite (k) ...
     || (numel (zeta) ~= 1 && numel (zeta) ~= k)
    error ('mekolit:dampingInput', ...
           'Die Anzahl der Eigenformen k muss eine positive ganze Zahl sein, passend zu numel (zeta).');
  end
end
if numel (zeta) == 1
  zeta = repmat (zeta, k, 1);
end
dofs = find (full (diag (M)) ~= 0);
if k > numel (dofs)
  error ('mekolit:dampingInput', 'Das Modell hat nur %d Freiheitsgrade mit Masse; k = %d ist zu viel.', ...
         numel (dofs), k);
end
Kf = full (K(dofs, dofs));
Mf = full (M(dofs, dofs));
[X, D] = eig ((Kf + Kf.') / 2, (Mf + Mf.') / 2);
[w2, order] = sort (diag (D));
X = X(:, order(1:k));
omega = sqrt (max (w2(1:k), 0));
for j = 1:k
  X(:, j) = X(:, j) / sqrt (X(:, j).' * Mf * X(:, j));
end
MX = Mf * X;
C = zeros (n, n);
C(dofs, dofs) = MX * diag (2 * zeta .* omega) * MX.';
C = (C + C.') / 2;
end

function n = damping_matrix (X, name, n)
% A square real numeric matrix of size n (any size when n is 0).
if ~(isnumeric (X) || islogical (X)) || ~isreal (X) || ndims (X) ~= 2 || size (X, 1) ~= size (X, 2) ...
   || (n > 0 && size (X, 1) ~= n) || size (X, 1) == 0 || ~all (isfinite (nonzeros (X)))
  error ('mekolit:dampingInput', 'Die Matrix %s muss reell, endlich und quadratisch sein (gleiche Groesse wie K).', ...
         name);
end
n = size (X, 1);
end
