function K = peer_quad8 (xy, km, ep, varargin)
% PEER_QUAD8  Vectorized assembly of eight-node plane-stress quadrilaterals:
%   3 x 3 Gauss rule, at each point the derivatives of all elements at once,
%   the 16 x 16 matrices accumulated as one array over the elements.
%   peer_quad8 (xy, km, ep, band_width) is the band peer: the same entries
%   accumulated into the band, n_eq x band_width (peer_assemble).
  n = rows (xy) * 2;
  ne = rows (km);
  x = reshape (xy(km, 1), ne, 8).';  y = reshape (xy(km, 2), ne, 8).';   % 8 x ne
  t = ep(:, 1).';  E = ep(:, 2).';  nu = ep(:, 3).';
  Ev = E ./ (1 - nu .^ 2);
  D11 = Ev;  D12 = Ev .* nu;  D33 = (1 - nu) .* Ev / 2;
  s = sqrt (0.6);
  pa = [0, 0, s, 0, -s, s, s, -s, -s];
  pb = [0, s, 0, -s, 0, s, -s, -s, s];
  pw = [64, 40, 40, 40, 40, 25, 25, 25, 25] / 81;
  Kuu = zeros (8, 8, ne);  Kuv = Kuu;  Kvv = Kuu;
  for g = 1:9
    a = pa(g);  b = pb(g);
    dNa = [(1+b)*(2*a+b); (1-b)*(2*a-b); (1+b)*(2*a-b); (1-b)*(2*a+b); ...
           2*(1-b*b); -2*(1-b*b); -4*(1+b)*a; -4*(1-b)*a] / 4;
    dNb = [(1+a)*(2*b+a); (1+a)*(2*b-a); (1-a)*(2*b-a); (1-a)*(2*b+a); ...
           -4*(1+a)*b; -4*(1-a)*b; 2*(1-a*a); -2*(1-a*a)] / 4;
    J11 = dNa.' * x;  J12 = dNa.' * y;  J21 = dNb.' * x;  J22 = dNb.' * y;
    dt = J11 .* J22 - J21 .* J12;
    dx = (dNa * J22 - dNb * J12) ./ dt;        % 8 x ne
    dy = (dNb * J11 - dNa * J21) ./ dt;
    w = pw(g) * dt .* t;
    dxi = reshape (dx, 8, 1, ne);  dxj = reshape (dx, 1, 8, ne);
    dyi = reshape (dy, 8, 1, ne);  dyj = reshape (dy, 1, 8, ne);
    wD11 = reshape (w .* D11, 1, 1, ne);
    wD12 = reshape (w .* D12, 1, 1, ne);
    wD33 = reshape (w .* D33, 1, 1, ne);
    Kuu += wD11 .* (dxi .* dxj) + wD33 .* (dyi .* dyj);
    Kuv += wD12 .* (dxi .* dyj) + wD33 .* (dyi .* dxj);
    Kvv += wD11 .* (dyi .* dyj) + wD33 .* (dxi .* dxj);
  end
  V = zeros (16, 16, ne);
  V(1:2:end, 1:2:end, :) = Kuu;
  V(1:2:end, 2:2:end, :) = Kuv;
  V(2:2:end, 1:2:end, :) = permute (Kuv, [2, 1, 3]);
  V(2:2:end, 2:2:end, :) = Kvv;
  [I, J] = peer_indices (km, 2);
  K = peer_assemble (I, J, V, n, varargin{:});
end
