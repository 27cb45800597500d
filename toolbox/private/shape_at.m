function [N, dN] = shape_at (shape, p)
% SHAPE_AT  Shape functions of a cell at arbitrary natural coordinates.
%
%   [N, dN] = shape_at (shape, p)
%
%   shape  'line', 'tri3', 'tri6', 'quad4', 'quad8', 'tet4', 'tet10',
%          'hex8' or 'hex20', local nodes in the module's orders:
%            line       s in [-1, 1], nodes 1 (-1), 2 (1);
%            triangles  (r, s), L1 = 1 - r - s: corners 1 (0,0), 2 (1,0),
%                       3 (0,1), mid-sides 4 (1-2), 5 (2-3), 6 (3-1);
%            quadrilaterals in [-1, 1]^2: corners 1 (1,1), 2 (1,-1),
%                       3 (-1,1), 4 (-1,-1), mid-sides 5 (1,0), 6 (-1,0),
%                       7 (0,1), 8 (0,-1);
%            solids as in shape_solid.
%   p      np x d natural coordinates (d the cell's dimension).
%   N (np x nn) the shape functions, dN (np x nn x d) their derivatives
%   by the natural coordinates, taken by a complex step (exact to rounding
%   for these polynomials).
N = values (shape, p);
h = 1e-30;
d = size (p, 2);
dN = zeros (size (N, 1), size (N, 2), d);
for c = 1:d
  q = complex (p, 0);
  q(:, c) = q(:, c) + 1i * h;
  dN(:, :, c) = imag (values (shape, q)) / h;
end
end

function N = values (shape, p)
% The shape functions at the points p, polynomials only (complex steps
% pass through).
switch shape
  case 'line'
    N = [1 - p(:, 1), 1 + p(:, 1)] / 2;
  case {'tri3', 'tri6'}
    r = p(:, 1);  s = p(:, 2);  L = 1 - r - s;
    if strcmp (shape, 'tri3')
      N = [L, r, s];
    else
      N = [L .* (2 * L - 1), r .* (2 * r - 1), s .* (2 * s - 1), 4 * L .* r, 4 * r .* s, 4 * s .* L];
    end
  case {'quad4', 'quad8'}
    na = [1 1 -1 -1 1 -1 0 0];
    nb = [1 -1 1 -1 0 0 1 -1];
    a = p(:, 1);  b = p(:, 2);
    if strcmp (shape, 'quad4')
      N = complex (zeros (size (p, 1), 4), 0);
      for k = 1:4
        N(:, k) = (1 + a * na(k)) .* (1 + b * nb(k)) / 4;
      end
    else
      N = complex (zeros (size (p, 1), 8), 0);
      for k = 1:4
        N(:, k) = (1 + a * na(k)) .* (1 + b * nb(k)) .* (a * na(k) + b * nb(k) - 1) / 4;
      end
      for k = 5:6
        N(:, k) = (1 + a * na(k)) .* (1 - b .^ 2) / 2;
      end
      for k = 7:8
        N(:, k) = (1 - a .^ 2) .* (1 + b * nb(k)) / 2;
      end
    end
  case {'tet4', 'tet10'}
    L = [1 - p(:, 1) - p(:, 2) - p(:, 3), p(:, 1), p(:, 2), p(:, 3)];
    if strcmp (shape, 'tet4')
      N = L;
    else
      edges = [1 2; 2 3; 3 1; 4 1; 4 3; 4 2];
      N = [L .* (2 * L - 1), 4 * L(:, edges(:, 1)) .* L(:, edges(:, 2))];
    end
  otherwise                                  % hex8, hex20
    s = [-1 -1 -1; 1 -1 -1; 1 1 -1; -1 1 -1; -1 -1 1; 1 -1 1; 1 1 1; -1 1 1];
    np = size (p, 1);
    if strcmp (shape, 'hex8')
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
        m = (s(edges(e, 1), :) + s(edges(e, 2), :)) / 2;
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
end
if isreal (p)
  N = real (N);
end
end
