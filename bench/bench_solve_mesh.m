function m = bench_solve_mesh (nx, ny)
% BENCH_SOLVE_MESH  A plate of nx x ny eight-node quadrilaterals for the solve benchmark.
%
%   m = bench_solve_mesh (nx, ny): the plate 2*nx x 2*ny (unit cells of
%   size 2), nodes numbered across first (the band is about 6*ny+6 wide),
%   plane stress (t = 0.5, E = 2.1e5, nu = 0.3), clamped along x = 0, a
%   downward load on the nodes of the free end; fields xy, km, ep, kr, bk.
  [J, I] = ndgrid (0:2*ny, 0:2*nx);            % across first
  keep = ~(mod (I, 2) == 1 & mod (J, 2) == 1); % no centre nodes
  num = zeros (size (I));
  num(keep) = 1:nnz (keep);
  m.xy = [I(keep) J(keep)];
  [Je, Ie] = ndgrid (0:ny-1, 0:nx-1);
  a = 2 * Ie(:) + 1;  c = 2 * Je(:) + 1;      % 1-based grid indices of the lower-left corner
  at = @(i, j) num(sub2ind (size (num), j, i));
  m.km = [at(a + 2, c + 2), at(a + 2, c), at(a, c + 2), at(a, c), ...
          at(a + 2, c + 1), at(a, c + 1), at(a + 1, c + 2), at(a + 1, c)];
  n_elem = rows (m.km);
  m.ep = repmat ([0.5, 2.1e5, 0.3], n_elem, 1);
  n = rows (m.xy);
  m.kr = zeros (n, 2);
  m.kr(m.xy(:, 1) == 0, :) = 1;
  m.bk = zeros (n, 2);
  m.bk(m.xy(:, 1) == 2 * nx, 2) = -1;
end
