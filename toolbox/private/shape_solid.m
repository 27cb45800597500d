function [N, dN, a, wt] = shape_solid (kind, order)
% SHAPE_SOLID  Solid element shape functions at a Gauss rule.
%
%   [N, dN, a, wt] = shape_solid (kind, order)
%
%   kind   'tet4', 'tet10', 'hex8' or 'hex20', local nodes in the module's
%          (gmsh's) order:
%            tetrahedra in (r, s, t), r, s, t >= 0, r + s + t <= 1, with the
%            volume coordinates L = (1 - r - s - t, r, s, t): corners 1..4
%            at (0,0,0), (1,0,0), (0,1,0), (0,0,1); mid-edge nodes 5 (1-2),
%            6 (2-3), 7 (3-1), 8 (4-1), 9 (4-3), 10 (4-2);
%            hexahedra in the cube [-1, 1]^3: corners 1 (-,-,-), 2 (+,-,-),
%            3 (+,+,-), 4 (-,+,-), 5 (-,-,+), 6 (+,-,+), 7 (+,+,+),
%            8 (-,+,+); mid-edge nodes (serendipity) 9 (1-2), 10 (1-4),
%            11 (1-5), 12 (2-3), 13 (2-6), 14 (3-4), 15 (3-7), 16 (4-8),
%            17 (5-6), 18 (5-8), 19 (6-7), 20 (7-8).
%   order  Gauss points per direction: the hexahedra take the product
%          rule, the tetrahedra the product rule collapsed onto them
%          (r = u, s = v (1 - u), t = w (1 - u) (1 - v) over the unit cube),
%          exact for polynomials of degree 2*order - 3 in (r, s, t).
%   N (np x nn), dN (np x nn x 3) the derivatives by the natural
%   coordinates, a (np x 3) the points, wt (np x 1) the weights (summing to
%   the reference volume, 1/6 or 8).
%   The derivatives are those of the polynomials N, taken by a complex
%   step (exact to rounding for polynomials).
[x, w] = gauss_legendre (order);
[I, J, K] = ndgrid (1:order, 1:order, 1:order);
I = I(:);  J = J(:);  K = K(:);
if strcmp (kind, 'tet4') || strcmp (kind, 'tet10')
  u = (x(I) + 1) / 2;  v = (x(J) + 1) / 2;  s3 = (x(K) + 1) / 2;
  a = [u, v .* (1 - u), s3 .* (1 - u) .* (1 - v)];
  wt = w(I) .* w(J) .* w(K) / 8 .* (1 - u) .^ 2 .* (1 - v);
else
  a = [x(I), x(J), x(K)];
  wt = w(I) .* w(J) .* w(K);
end
N = values (kind, a);
h = 1e-30;
dN = zeros (size (N, 1), size (N, 2), 3);
for c = 1:3
  p = complex (a, 0);
  p(:, c) = p(:, c) + 1i * h;
  dN(:, :, c) = imag (values (kind, p)) / h;
end
end

function N = values (kind, p)
% The shape functions at the points p (np x 3), polynomials only.
switch kind
  case {'tet4', 'tet10'}
    L = [1 - p(:, 1) - p(:, 2) - p(:, 3), p(:, 1), p(:, 2), p(:, 3)];
    if strcmp (kind, 'tet4')
      N = L;
    else
      edges = [1 2; 2 3; 3 1; 4 1; 4 3; 4 2];
      N = [L .* (2 * L - 1), 4 * L(:, edges(:, 1)) .* L(:, edges(:, 2))];
    end
  otherwise
    s = [-1 -1 -1; 1 -1 -1; 1 1 -1; -1 1 -1; -1 -1 1; 1 -1 1; 1 1 1; -1 1 1];
    np = size (p, 1);
    if strcmp (kind, 'hex8')
      N = complex (zeros (np, 8), 0);
      for k = 1:8
        N(:, k) = (1 + p(:, 1) * s(k, 1)) .* (1 + p(:, 2) * s(k, 2)) .* (1 + p(:, 3) * s(k, 3)) / 8;
      end
    else
      edges = [1 2; 1 4; 1 5; 2 3; 2 6; 3 4; 3 7; 4 8; 5 6; 5 8; 6 7; 7 8];
      N = complex (zeros (np, 20), 0);
      for k = 1:8
        N(:, k) = (1 + p(:, 1) * s(k, 1)) .* (1 + p(:, 2) * s(k, 2)) .* (1 + p(:, 3) * s(k, 3)) ...
                  .* (p(:, 1) * s(k, 1) + p(:, 2) * s(k, 2) + p(:, 3) * s(k, 3) - 2) / 8;
      end
      for e = 1:12
        m = (s(edges(e, 1), :) + s(edges(e, 2), :)) / 2;   % the mid-edge node: one coordinate 0
        f = ones (np, 1);
        for c = 1:3
          if m(c) == 0
            f = f .* (1 - p(:, c) .^ 2);
          else
            f = f .* (1 + p(:, c) * m(c));
          end
        end
        N(:, 8 + e) = f / 4;
      end
    end
    if isreal (p)
      N = real (N);
    end
end
end
