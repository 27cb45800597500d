function [mu, x] = solve_inverse_iteration (apply_inv, d, n_step)
% SOLVE_INVERSE_ITERATION  Smallest eigenvalue of the diagonally scaled stiffness, from its factor.
%
%   [mu, x] = solve_inverse_iteration (apply_inv, d, n_step)
%
%   apply_inv  function handle: apply_inv (b) = K \ b for one column b, from
%              a factorization of the symmetric positive-definite K
%   d          the diagonal of K (a column; entries that are not positive
%              count as 1)
%   n_step     the number of solves (at least 1; 3 is what mekolit_solve
%              takes)
%   mu         estimate of the smallest eigenvalue of S = D^-1/2*K*D^-1/2
%              (unit diagonal): 1/|S^-1*y| for a unit y, above the
%              smallest eigenvalue and coming down to it at every step
%   x          the motion D^-1/2*y, scaled to a largest entry of 1
%
% The same start vector and steps as the compiled solvers of mekolit_solve
% (solve/inverse_iteration.cpp); solve_mechanism_check decides on mu.
n = numel (d);
root = ones (n, 1);
root(d > 0) = sqrt (d(d > 0));
t = (1:n).' * 0.6180339887498949;
y = t - floor (t) - 0.5;
y = y / norm (y);
mu = 0;
x = zeros (n, 1);
for step = 1:max (1, n_step)
  s = root .* apply_inv (root .* y);
  len = norm (s);
  if ~(len > 0) || ~isfinite (len)
    mu = 0;
    x = zeros (n, 1);
    return;
  end
  mu = 1 / len;
  y = s / len;
end
x = y ./ root;
if max (abs (x)) > 0
  x = x / max (abs (x));
end
end
