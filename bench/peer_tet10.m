function K = peer_tet10 (xy, km, ep, varargin)
% PEER_TET10  Vectorized assembly of ten-node tetrahedra (elasticity).
%   K = peer_tet10 (xy, km, ep): the element matrices of all elements at
%   once, the five-point rule of degree 3 the module integrates them with,
%   each point's Jacobians, inverses and gradients as arrays over the
%   elements, the entries lambda*ga_i*gb_j + mu*ga_j*gb_i +
%   mu*(ga.gb)*delta_ij per node pair and direction pair; then one
%   sparse (I, J, V) (peer_assemble). ep: E and nu per element.
  n = rows (xy);
  ne = rows (km);
  E = ep(:, 1);  nu = ep(:, 2);
  lambda = E .* nu ./ ((1 + nu) .* (1 - 2 * nu));
  mu = E ./ (2 * (1 + nu));
  X = reshape (xy(km, 1), ne, 10);  Y = reshape (xy(km, 2), ne, 10);  Z = reshape (xy(km, 3), ne, 10);
  pts = [0.25 0.25 0.25; 1/6 1/6 1/6; 0.5 1/6 1/6; 1/6 0.5 1/6; 1/6 1/6 0.5];
  w = [-2/15, 3/40, 3/40, 3/40, 3/40];
  edges = [1 2; 2 3; 3 1; 4 1; 4 3; 4 2];
  dL = [-1 -1 -1; 1 0 0; 0 1 0; 0 0 1];
  Kb = zeros (ne, 10, 10, 3, 3);            % element, node a, node b, direction i, direction j
  for g = 1:5
    p = pts(g, :);
    L = [1 - sum(p), p];
    dN = zeros (10, 3);                     % natural derivatives of the ten shape functions
    for k = 1:4
      dN(k, :) = (4 * L(k) - 1) * dL(k, :);
    end
    for m = 1:6
      i = edges(m, 1);  j = edges(m, 2);
      dN(4 + m, :) = 4 * (dL(i, :) * L(j) + L(i) * dL(j, :));
    end
    J = zeros (ne, 3, 3);                   % J(e, c, d) = sum_k dN(k, c) x_k,d
    for c = 1:3
      J(:, c, 1) = X * dN(:, c);  J(:, c, 2) = Y * dN(:, c);  J(:, c, 3) = Z * dN(:, c);
    end
    C = zeros (ne, 3, 3);                   % cofactors; inverse(d, c) = C(c, d) / det
    C(:, 1, 1) = J(:, 2, 2) .* J(:, 3, 3) - J(:, 2, 3) .* J(:, 3, 2);
    C(:, 1, 2) = J(:, 2, 3) .* J(:, 3, 1) - J(:, 2, 1) .* J(:, 3, 3);
    C(:, 1, 3) = J(:, 2, 1) .* J(:, 3, 2) - J(:, 2, 2) .* J(:, 3, 1);
    C(:, 2, 1) = J(:, 1, 3) .* J(:, 3, 2) - J(:, 1, 2) .* J(:, 3, 3);
    C(:, 2, 2) = J(:, 1, 1) .* J(:, 3, 3) - J(:, 1, 3) .* J(:, 3, 1);
    C(:, 2, 3) = J(:, 1, 2) .* J(:, 3, 1) - J(:, 1, 1) .* J(:, 3, 2);
    C(:, 3, 1) = J(:, 1, 2) .* J(:, 2, 3) - J(:, 1, 3) .* J(:, 2, 2);
    C(:, 3, 2) = J(:, 1, 3) .* J(:, 2, 1) - J(:, 1, 1) .* J(:, 2, 3);
    C(:, 3, 3) = J(:, 1, 1) .* J(:, 2, 2) - J(:, 1, 2) .* J(:, 2, 1);
    det = J(:, 1, 1) .* C(:, 1, 1) + J(:, 1, 2) .* C(:, 1, 2) + J(:, 1, 3) .* C(:, 1, 3);
    G = zeros (ne, 10, 3);                  % gradients: G(e, k, d) = sum_c inv(d, c) dN(k, c)
    for d = 1:3
      G(:, :, d) = (C(:, 1, d) * dN(:, 1).' + C(:, 2, d) * dN(:, 2).' + C(:, 3, d) * dN(:, 3).') ./ det;
    end
    wd = w(g) * abs (det);
    dot = G(:, :, 1) .* reshape (G(:, :, 1), ne, 1, 10) + G(:, :, 2) .* reshape (G(:, :, 2), ne, 1, 10) ...
          + G(:, :, 3) .* reshape (G(:, :, 3), ne, 1, 10);
    for i = 1:3
      for j = 1:3
        t = (lambda .* wd) .* G(:, :, i) .* reshape (G(:, :, j), ne, 1, 10) ...
            + (mu .* wd) .* G(:, :, j) .* reshape (G(:, :, i), ne, 1, 10);
        if i == j
          t = t + (mu .* wd) .* dot;
        end
        Kb(:, :, :, i, j) = Kb(:, :, :, i, j) + t;
      end
    end
  end
  % element DOF order 3(a-1) + i: V(r, s, e) with r = (a, i), s = (b, j)
  V = reshape (permute (Kb, [4 2 5 3 1]), 30 * 30, ne);
  clear Kb;
  [I, J] = peer_indices (km, 3);
  K = peer_assemble (I, J, V, 3 * n, varargin{:});
end
