function U = bench_band_to_sparse (B)
% BENCH_BAND_TO_SPARSE  The upper triangle, diagonal included, of the matrix
%   held in an n x w band (column 1 the diagonal, column j+1 the entries
%   (r, r+j)) as a sparse matrix.
  [n, w] = size (B);
  [r, j, v] = find (B);
  U = sparse (r, r + j - 1, v, n, n + w);
  U = U(:, 1:n);
end
