function K = peer_tri6 (xy, km, ep, varargin)
% PEER_TRI6  Vectorized assembly of six-node scalar triangles (Laplace).
%   peer_tri6 (xy, km, ep, band_width) is the band peer: the same entries
%   accumulated into the band, n_eq x band_width (peer_assemble).
  n = rows (xy);
  ne = rows (km);
  x = reshape (xy(km(:, 1:3), 1), ne, 3);  y = reshape (xy(km(:, 1:3), 2), ne, 3);
  det = (x(:, 2) - x(:, 1)) .* (y(:, 3) - y(:, 1)) - (y(:, 2) - y(:, 1)) .* (x(:, 3) - x(:, 1));
  r = 1 ./ det;
  q11 = (x(:, 3) - x(:, 2)) .^ 2 + (y(:, 3) - y(:, 2)) .^ 2;
  q22 = (x(:, 3) - x(:, 1)) .^ 2 + (y(:, 3) - y(:, 1)) .^ 2;
  q12 = -(x(:, 3) - x(:, 2)) .* (x(:, 3) - x(:, 1)) - (y(:, 3) - y(:, 2)) .* (y(:, 3) - y(:, 1));
  s1 = q12 + q11;  s2 = q22 + q12;  z = zeros (ne, 1);
  d4 = r .* (s1 + q22) * 4 / 3;
  % upper triangle row by row, then mirrored
  U = [r .* q11 / 2, -r .* q12 / 6, r .* s1 / 6, r .* q12 * 2 / 3, z, -r .* s1 * 2 / 3, ...
       r .* q22 / 2, r .* s2 / 6, r .* q12 * 2 / 3, -r .* s2 * 2 / 3, z, ...
       (s1 + s2) .* r / 2, z, -r .* s2 * 2 / 3, -r .* s1 * 2 / 3, ...
       d4, -r .* s1 * 4 / 3, -r .* s2 * 4 / 3, ...
       d4, r .* q12 * 4 / 3, ...
       d4].';
  upper = find (triu (true (6)).');      % row-major upper positions
  V = zeros (36, ne);
  V(upper, :) = U;                       % V holds the transpose: upper -> lower
  Vt = reshape (V, 6, 6, ne);
  Vt = Vt + permute (Vt, [2, 1, 3]) - Vt .* eye (6);
  [I, J] = peer_indices (km, 1);
  K = peer_assemble (I, J, Vt, n, varargin{:});
end
