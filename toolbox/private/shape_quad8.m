function [N, dN, a, wt] = shape_quad8 (order)
% SHAPE_QUAD8  Eight-node serendipity quadrilateral at an order x order Gauss rule.
%
%   [N, dN, a, wt] = shape_quad8 (order)
%
%   Local nodes in natural coordinates as the module numbers them: corners
%   1 (1,1), 2 (1,-1), 3 (-1,1), 4 (-1,-1); mid-sides 5 (1,0), 6 (-1,0),
%   7 (0,1), 8 (0,-1).
[x, w] = gauss_legendre (order);
[A, B] = meshgrid (x, x);
a = [A(:), B(:)];
wt = reshape (w(:) * w(:).', [], 1);
na = [1 1 -1 -1 1 -1 0 0];
nb = [1 -1 1 -1 0 0 1 -1];
np = size (a, 1);
N = zeros (np, 8);
dN = zeros (np, 8, 2);
for k = 1:8
  p = a(:, 1);  q = a(:, 2);
  if na(k) ~= 0 && nb(k) ~= 0
    N(:, k) = (1 + p * na(k)) .* (1 + q * nb(k)) .* (p * na(k) + q * nb(k) - 1) / 4;
    dN(:, k, 1) = na(k) * (1 + q * nb(k)) .* (2 * p * na(k) + q * nb(k)) / 4;
    dN(:, k, 2) = nb(k) * (1 + p * na(k)) .* (2 * q * nb(k) + p * na(k)) / 4;
  elseif na(k) == 0
    N(:, k) = (1 - p .^ 2) .* (1 + q * nb(k)) / 2;
    dN(:, k, 1) = -p .* (1 + q * nb(k));
    dN(:, k, 2) = nb(k) * (1 - p .^ 2) / 2;
  else
    N(:, k) = (1 + p * na(k)) .* (1 - q .^ 2) / 2;
    dN(:, k, 1) = na(k) * (1 - q .^ 2) / 2;
    dN(:, k, 2) = -q .* (1 + p * na(k));
  end
end
end
