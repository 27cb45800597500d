function K = peer_frame3d (xy, km, ep, varargin)
% PEER_FRAME3D  Vectorized assembly of space frame members: local 12 x 12
%   matrices and rotations as arrays over the elements, each 3 x 3 block
%   turned into global axes as R.' * block * R for all elements at once.
%   peer_frame3d (xy, km, ep, band_width) is the band peer: the same entries
%   accumulated into the band, n_eq x band_width (peer_assemble).
  n = rows (xy) * 6;
  ne = rows (km);
  d = xy(km(:, 2), :) - xy(km(:, 1), :);
  L = sqrt (sum (d .^ 2, 2)).';
  cx = d(:, 1).' ./ L;  cy = d(:, 2).' ./ L;  cz = d(:, 3).' ./ L;
  E = ep(:, 1).';  G = ep(:, 2).';
  EA = ep(:, 6).' .* E;  EIy = ep(:, 3).' .* E;  EIz = ep(:, 4).' .* E;  GIt = ep(:, 5).' .* G;
  Dh = sqrt (cx .^ 2 + cy .^ 2);
  vertical = ~(Dh >= 1e-7);
  ay = -cy ./ Dh;  by = cx ./ Dh;
  ay(vertical) = 0;  by(vertical) = 1;
  R = zeros (3, 3, ne);
  R(1, 1, :) = cx;  R(1, 2, :) = cy;  R(1, 3, :) = cz;
  R(2, 1, :) = ay;  R(2, 2, :) = by;
  R(3, 1, :) = -by .* cz;  R(3, 2, :) = ay .* cz;  R(3, 3, :) = by .* cx - ay .* cy;

  L2 = L .^ 2;  L3 = L .^ 3;
  k = zeros (12, 12, ne);
  ent = {1, 1, EA ./ L;  1, 7, -EA ./ L;
         2, 2, 12 * EIz ./ L3;  2, 6, 6 * EIz ./ L2;  2, 8, -12 * EIz ./ L3;  2, 12, 6 * EIz ./ L2;
         3, 3, 12 * EIy ./ L3;  3, 5, -6 * EIy ./ L2;  3, 9, -12 * EIy ./ L3;  3, 11, -6 * EIy ./ L2;
         4, 4, GIt ./ L;  4, 10, -GIt ./ L;
         5, 5, 4 * EIy ./ L;  5, 9, 6 * EIy ./ L2;  5, 11, 2 * EIy ./ L;
         6, 6, 4 * EIz ./ L;  6, 8, -6 * EIz ./ L2;  6, 12, 2 * EIz ./ L;
         7, 7, EA ./ L;
         8, 8, 12 * EIz ./ L3;  8, 12, -6 * EIz ./ L2;
         9, 9, 12 * EIy ./ L3;  9, 11, 6 * EIy ./ L2;
         10, 10, GIt ./ L;  11, 11, 4 * EIy ./ L;  12, 12, 4 * EIz ./ L};
  for q = 1:rows (ent)
    r = ent{q, 1};  c = ent{q, 2};
    k(r, c, :) = ent{q, 3};
    k(c, r, :) = ent{q, 3};
  end

  Rk = reshape (R, 3, 3, 1, ne);          % (k, i)  for R.'
  Rl = reshape (R, 1, 3, 3, ne);          % (l, j)
  V = zeros (12, 12, ne);
  for p = 0:3
    for q = 0:3
      A = reshape (k(3*p+(1:3), 3*q+(1:3), :), 3, 3, 1, ne);     % (k, l)
      B = reshape (sum (A .* Rl, 2), 3, 1, 3, ne);               % (A R)(k, j)
      C = sum (Rk .* B, 1);                                      % (i, j) after the sum over k
      V(3*p+(1:3), 3*q+(1:3), :) = reshape (C, 3, 3, ne);
    end
  end
  [I, J] = peer_indices (km, 6);
  K = peer_assemble (I, J, V, n, varargin{:});
end
