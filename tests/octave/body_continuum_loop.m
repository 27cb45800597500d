function F = body_continuum_loop (X, w, shape, order, ring)
% BODY_CONTINUUM_LOOP  The loads of body_continuum point by point: the
%   reference the blocked products of the toolbox are checked against.
%
%   F = body_continuum_loop (X, w, shape, order)
%   F = body_continuum_loop (X, w, shape, order, ring)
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
if nargin < 5
  ring = false;
end
[ne, dim, nn] = size (X);
[N, dN, ~, wt] = shape (order);
F = zeros (ne, dim * nn);
for g = 1:numel (wt)
  J = zeros (ne, dim, dim);           % J(:, a, b) = d x_b / d xi_a
  for a = 1:dim
    for b = 1:dim
      J(:, a, b) = reshape (X(:, b, :), ne, nn) * reshape (dN(g, :, a), nn, 1);
    end
  end
  if dim == 2
    det = J(:, 1, 1) .* J(:, 2, 2) - J(:, 1, 2) .* J(:, 2, 1);
  else
    det = J(:, 1, 1) .* (J(:, 2, 2) .* J(:, 3, 3) - J(:, 2, 3) .* J(:, 3, 2)) ...
        - J(:, 1, 2) .* (J(:, 2, 1) .* J(:, 3, 3) - J(:, 2, 3) .* J(:, 3, 1)) ...
        + J(:, 1, 3) .* (J(:, 2, 1) .* J(:, 3, 2) - J(:, 2, 2) .* J(:, 3, 1));
  end
  f = abs (det) * wt(g);
  if ring
    f = f .* (2 * pi * (reshape (X(:, 1, :), ne, nn) * N(g, :).'));
  end
  for k = 1:nn
    F(:, (k - 1) * dim + (1:dim)) = F(:, (k - 1) * dim + (1:dim)) + (f * N(g, k)) .* w;
  end
end
end
