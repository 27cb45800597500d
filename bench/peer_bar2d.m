function K = peer_bar2d (xy, km, ep, varargin)
% PEER_BAR2D  Vectorized assembly of plane bars: all 4 x 4 element matrices
%   as arrays over the elements, then one sparse call.
%   peer_bar2d (xy, km, ep, band_width) is the band peer: the same entries
%   accumulated into the band, n_eq x band_width (peer_assemble).
  n = rows (xy) * 2;
  d = xy(km(:, 2), :) - xy(km(:, 1), :);
  L = sqrt (sum (d .^ 2, 2));
  c = d(:, 1) ./ L;  s = d(:, 2) ./ L;  k = ep(:, 1) ./ L;
  cc = k .* c .* c;  cs = k .* c .* s;  ss = k .* s .* s;
  % columns of the 4 x 4 matrix, column-major
  V = [cc, cs, -cc, -cs, cs, ss, -cs, -ss, -cc, -cs, cc, cs, -cs, -ss, cs, ss].';
  [I, J] = peer_indices (km, 2);
  K = peer_assemble (I, J, V, n, varargin{:});
end
