function K = peer_frame2d (xy, km, ep, varargin)
% PEER_FRAME2D  Vectorized assembly of plane frame members (3 DOFs a node).
%   peer_frame2d (xy, km, ep, band_width) is the band peer: the same entries
%   accumulated into the band, n_eq x band_width (peer_assemble).
  n = rows (xy) * 3;
  ne = rows (km);
  d = xy(km(:, 2), :) - xy(km(:, 1), :);
  L = sqrt (sum (d .^ 2, 2));
  c = d(:, 1) ./ L;  s = d(:, 2) ./ L;
  EI = ep(:, 1);  EA = ep(:, 2);
  ka = EA ./ L;  kb = 12 * EI ./ L .^ 3;  kc = 6 * EI ./ L .^ 2;  kd = 4 * EI ./ L;
  uu = ka .* c .* c + kb .* s .* s;
  vv = ka .* s .* s + kb .* c .* c;
  uv = (ka - kb) .* c .* s;
  V = zeros (6, 6, ne);
  A = [uu, uv, -kc .* s; uv, vv, kc .* c; -kc .* s, kc .* c, kd];    % (3ne) x 3
  A = permute (reshape (A, ne, 3, 3), [2, 3, 1]);
  B = [-uu, -uv, -kc .* s; -uv, -vv, kc .* c; kc .* s, -kc .* c, kd / 2];
  B = permute (reshape (B, ne, 3, 3), [2, 3, 1]);
  C = [uu, uv, kc .* s; uv, vv, -kc .* c; kc .* s, -kc .* c, kd];
  C = permute (reshape (C, ne, 3, 3), [2, 3, 1]);
  V(1:3, 1:3, :) = A;
  V(1:3, 4:6, :) = B;
  V(4:6, 1:3, :) = permute (B, [2, 1, 3]);
  V(4:6, 4:6, :) = C;
  [I, J] = peer_indices (km, 3);
  K = peer_assemble (I, J, V, n, varargin{:});
end
