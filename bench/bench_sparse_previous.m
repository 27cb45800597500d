function K = bench_sparse_previous (B)
% BENCH_SPARSE_PREVIOUS  The band -> sparse conversion mekolit_sparse used
%   before it built column blocks: all band entries at once through index
%   arrays of the band's size, then the mirror added.  Kept to measure the
%   peak memory against.
  [n, w] = size (B);
  B = full (double (B));
  [r, o] = ndgrid (1:n, 0:w-1);
  keep = (r + o <= n) & (B ~= 0);
  U = sparse (r(keep), r(keep) + o(keep), B(keep), n, n);
  K = U + triu (U, 1).';
end
