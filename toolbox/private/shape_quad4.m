function [N, dN, a, wt] = shape_quad4 (order)
% SHAPE_QUAD4  Four-node quadrilateral at an order x order Gauss rule.
%
%   [N, dN, a, wt] = shape_quad4 (order)
%
%   Local nodes in natural coordinates as the module numbers them (the
%   corners of the eight-node quadrilateral): 1 (1,1), 2 (1,-1), 3 (-1,1),
%   4 (-1,-1).
[x, w] = gauss_legendre (order);
[A, B] = meshgrid (x, x);
a = [A(:), B(:)];
wt = reshape (w(:) * w(:).', [], 1);
na = [1 1 -1 -1];
nb = [1 -1 1 -1];
np = size (a, 1);
N = zeros (np, 4);
dN = zeros (np, 4, 2);
for k = 1:4
  N(:, k) = (1 + a(:, 1) * na(k)) .* (1 + a(:, 2) * nb(k)) / 4;
  dN(:, k, 1) = na(k) * (1 + a(:, 2) * nb(k)) / 4;
  dN(:, k, 2) = nb(k) * (1 + a(:, 1) * na(k)) / 4;
end
end
