function F = body_plane (X, P, w, shape, order, ring_order)
% BODY_PLANE  Consistent nodal loads of a body force on plane elastic elements.
%
%   F = body_plane (X, P, w, shape, order, ring_order)
%
%   X, w, shape as for body_continuum; P the elements' parameters, t first
%   and, with four or more columns, the state fourth (0 plane stress, 1
%   plane strain: the body force times t over the area; 2 axisymmetric:
%   times 2*pi*r over the section, the loads of the whole ring, t not
%   read). order is the rule of the flat states, ring_order that of the
%   ring, whose integrand carries r as well.  The states are checked by
%   the caller.
ne = size (X, 1);
state = zeros (ne, 1);
if size (P, 2) >= 4
  state = P(:, 4);
end
ring = state == 2;
if ~any (ring)
  F = body_continuum (X, w .* P(:, 1), shape, order);
  return;
end
F = zeros (ne, size (X, 2) * size (X, 3));
if any (~ring)
  F(~ring, :) = body_continuum (X(~ring, :, :), w(~ring, :) .* P(~ring, 1), shape, order);
end
F(ring, :) = body_continuum (X(ring, :, :), w(ring, :), shape, ring_order, true);
end
