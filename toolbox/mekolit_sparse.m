function K = mekolit_sparse (B)
% MEKOLIT_SPARSE  Full symmetric sparse matrix from the band returned by mekolit.
%
%   K = mekolit_sparse (B)
%
%   B  n_eq x w  band storage as returned by mekolit: B(r, 1) is the diagonal
%                entry K(r, r) and B(r, j+1) the entry K(r, r+j).  Entries with
%                r+j > n_eq lie beyond the last equation and are ignored.
%   K  n_eq x n_eq sparse symmetric matrix; the upper triangle comes from B
%                and the lower one is its mirror.  Zero band entries are not
%                stored.
%
%   Example:
%     [status, B, f] = mekolit (xy, km, ep, kr, bk);
%     K = mekolit_sparse (B);
%     spy (K)
%
% See also MEKOLIT, MEKOLIT_SOLVE.

narginchk (1, 1);
if ~(isnumeric (B) || islogical (B)) || ~isreal (B) || ndims (B) ~= 2
  error ('mekolit:badBand', ...
         'Die Bandmatrix B muss eine reelle numerische Matrix sein.');
end
[n, w] = size (B);
B = full (double (B));
[r, o] = ndgrid (1:n, 0:w-1);           % row and offset of every band entry
keep = (r + o <= n) & (B ~= 0);
U = sparse (r(keep), r(keep) + o(keep), B(keep), n, n);
K = U + triu (U, 1).';
end

%!test
%! % random bands of several shapes against an entry-by-entry loop
%! for sz = [1 1; 5 1; 6 3; 7 7; 4 9; 20 6]'
%!   n = sz(1); w = sz(2);
%!   B = randn (n, w);
%!   B(rand (n, w) < 0.3) = 0;
%!   K = zeros (n);
%!   for r = 1:n
%!     for j = 0:w-1
%!       if r + j <= n
%!         K(r, r+j) = B(r, j+1);
%!         K(r+j, r) = B(r, j+1);
%!       end
%!     end
%!   end
%!   S = mekolit_sparse (B);
%!   assert (issparse (S));
%!   assert (size (S), [n n]);
%!   assert (full (S), K, 0);
%! end
%!test
%! % entries beyond the last equation are ignored; an empty band gives 0 x 0
%! B = [2 -1; 2 -1; 2 99];
%! assert (full (mekolit_sparse (B)), [2 -1 0; -1 2 -1; 0 -1 2]);
%! assert (size (mekolit_sparse (zeros (0, 3))), [0 0]);
%!test
%! % the plane truss of one bar along x: EA/L in the u-u couplings
%! [status, B, ~] = mekolit ([0 0; 2 0], [1 2], 4, [0 0; 0 0], [0 0; 0 0]);
%! assert (status, 1);
%! assert (full (mekolit_sparse (B)), [2 0 -2 0; 0 0 0 0; -2 0 2 0; 0 0 0 0], 1e-12);
%!error <reelle numerische Matrix> mekolit_sparse ({1})
%!error <reelle numerische Matrix> mekolit_sparse ([1i 2])
