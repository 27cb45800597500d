function K = peer_tri3 (xy, km, ep, varargin)
% PEER_TRI3  Vectorized assembly of constant-strain plane-stress triangles.
%   peer_tri3 (xy, km, ep, band_width) is the band peer: the same entries
%   accumulated into the band, n_eq x band_width (peer_assemble).
  n = rows (xy) * 2;
  ne = rows (km);
  x = reshape (xy(km, 1), ne, 3);  y = reshape (xy(km, 2), ne, 3);
  a = [x(:, 3) - x(:, 2), x(:, 1) - x(:, 3), x(:, 2) - x(:, 1)];
  b = [y(:, 2) - y(:, 3), y(:, 3) - y(:, 1), y(:, 1) - y(:, 2)];
  S = (x(:, 2) - x(:, 1)) .* (y(:, 3) - y(:, 1)) - (y(:, 2) - y(:, 1)) .* (x(:, 3) - x(:, 1));
  nu = ep(:, 3);
  g = (1 - nu) / 2;
  f = ep(:, 1) .* ep(:, 2) ./ (abs (S) * 2 .* (1 - nu .^ 2));
  V = zeros (6, 6, ne);
  for k = 1:3
    for l = 1:3
      V(2*k-1, 2*l-1, :) = f .* (b(:, k) .* b(:, l) + g .* a(:, k) .* a(:, l));
      V(2*k-1, 2*l, :)   = f .* (nu .* b(:, k) .* a(:, l) + g .* a(:, k) .* b(:, l));
      V(2*k, 2*l-1, :)   = f .* (nu .* a(:, k) .* b(:, l) + g .* b(:, k) .* a(:, l));
      V(2*k, 2*l, :)     = f .* (a(:, k) .* a(:, l) + g .* b(:, k) .* b(:, l));
    end
  end
  [I, J] = peer_indices (km, 2);
  K = peer_assemble (I, J, V, n, varargin{:});
end
