function K = bench_solve_lap (N, dim)
% BENCH_SOLVE_LAP  The Laplacian of an N^dim grid (dim 2 or 3, unit spacing, held on the boundary): K sparse, N^dim equations.
  T = spdiags (ones (N, 1) * [-1 2 -1], -1:1, N, N);
  I = speye (N);
  if dim == 2
    K = kron (T, I) + kron (I, T);
  else
    K = kron (kron (T, I), I) + kron (kron (I, T), I) + kron (kron (I, I), T);
  end
end
