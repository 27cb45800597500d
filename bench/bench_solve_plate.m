function K = bench_solve_plate ()
% BENCH_SOLVE_PLATE  The plane-stress plate of 400 x 300 eight-node quadrilaterals (1e6 equations), clamped along x = 0: K sparse.
  [xy, km] = bench_quad8_grid (400, 300);
  n = rows (xy);
  kr = zeros (n, 2);
  kr(xy(:, 1) == 0, :) = 1;
  [~, K, ~] = mekolit_csc (xy, km, repmat ([0.5, 2.1e5, 0.3], rows (km), 1), kr, zeros (n, 2));
end
