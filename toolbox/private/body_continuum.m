function F = body_continuum (X, w, shape, order, ring)
% BODY_CONTINUUM  Consistent nodal loads of a body force on continuum elements.
%
%   F = body_continuum (X, w, shape, order)
%   F = body_continuum (X, w, shape, order, ring)
%
%   X      ne x dim x nn  node coordinates of every element of one type
%   w      ne x dim       the body force per unit volume (for plane
%                         elements already times the thickness)
%   shape  [N, dN, a, wt] = shape (order): the element's shape functions
%          N (np x nn) and their derivatives dN (np x nn x dim) with
%          respect to its natural coordinates, at the np points a of its
%          integration rule with weights wt (np x 1)
%   F      ne x dim*nn    the integral of N_k * w over each element, in
%                         element DOF order (the dim displacements of
%                         node 1, then node 2, ...)
%   ring   true: x is the radius of an axisymmetric section, and the
%          integral runs over the ring, N_k * w * 2*pi*r (default false)
%   The absolute value of the Jacobian determinant is taken, so either
%   orientation of an element gives the same loads.
%   The elements go in blocks: per block, the Jacobians at every point
%   are a few matrix products (coordinates times the derivatives at all
%   points), and the loads one more (the weights times N).
if nargin < 5
  ring = false;
end
[ne, dim, nn] = size (X);
[N, dN, ~, wt] = shape (order);
np = numel (wt);
F = zeros (ne, dim * nn);
block = max (1, floor (2^21 / (np * (dim * dim + 2))));   % about 16 MB per array set
for first = 1:block:ne
  e = first:min (ne, first + block - 1);
  m = numel (e);
  J = cell (dim, dim);                % J{a, b}(:, g) = d x_b / d xi_a at point g
  for b = 1:dim
    Xb = reshape (X(e, b, :), m, nn);
    for a = 1:dim
      J{a, b} = Xb * dN(:, :, a).';
    end
  end
  if dim == 2
    det = J{1, 1} .* J{2, 2} - J{1, 2} .* J{2, 1};
  else
    det = J{1, 1} .* (J{2, 2} .* J{3, 3} - J{2, 3} .* J{3, 2}) ...
        - J{1, 2} .* (J{2, 1} .* J{3, 3} - J{2, 3} .* J{3, 1}) ...
        + J{1, 3} .* (J{2, 1} .* J{3, 2} - J{2, 2} .* J{3, 1});
  end
  f = abs (det) .* wt(:).';           % m x np
  if ring
    f = f .* (2 * pi * (reshape (X(e, 1, :), m, nn) * N.'));
  end
  S = f * N;                          % m x nn: the integral of N_k
  for k = 1:nn
    F(e, (k - 1) * dim + (1:dim)) = S(:, k) .* w(e, :);
  end
end
end
