function [xy, km] = bench_quad8_grid (nx, ny)
% BENCH_QUAD8_GRID  nx x ny eight-node quadrilaterals on [0,2] x [0,1], in
%   mekolit's local node order (corners 1 2 4 3 around, mid-sides 5 on 1-2,
%   6 on 3-4, 7 on 1-3, 8 on 2-4), made without gmsh so that 1e6 elements
%   take a second.
  [X, Y] = meshgrid (linspace (0, 2, 2 * nx + 1), linspace (0, 1, 2 * ny + 1));
  id = reshape (1:numel (X), size (X));
  i = 1:2:2 * ny;
  j = 1:2:2 * nx;
  c = @(di, dj) reshape (id(i + di, j + dj), [], 1);
  km = [c(0, 0), c(0, 2), c(2, 0), c(2, 2), c(0, 1), c(2, 1), c(1, 0), c(1, 2)];
  used = unique (km);
  new = zeros (numel (X), 1);
  new(used) = 1:numel (used);
  km = new(km);
  xy = [X(used), Y(used)];
end
