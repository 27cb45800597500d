function [K, varargout] = mekolit_sparse (B, varargin)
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

call_counts ('mekolit_sparse', nargin, 1, 1, nargout, 1);
if ~(isnumeric (B) || islogical (B)) || ~isreal (B) || ndims (B) ~= 2
  error ('mekolit:badBand', ...
         'Die Bandmatrix B muss eine reelle numerische Matrix sein.');
end
if size (B, 1) > 0 && size (B, 2) < 1
  error ('mekolit:badBand', 'Die Bandmatrix B braucht mindestens eine Spalte (die Diagonale).');
end
[n, w] = size (B);
B = full (double (B));
K = spalloc (n, n, band_nnz (B));
% Column blocks small against the result: each block's index arrays hold
% about a sixty-fourth of the result's entries (at least 2^16 candidates).
cols = max (1, floor (max (2^16, nzmax (K) / 64) / max (2 * w - 1, 1)));
for c1 = 1:cols:n
  c2 = min (n, c1 + cols - 1);
  K(:, c1:c2) = column_block (B, c1, c2);
end
end

function nz = band_nnz (B)
% Stored entries of the full matrix: the nonzero band entries inside the
% matrix, the off-diagonal ones twice.  Counted in row blocks.
[n, w] = size (B);
nz = 0;
rows = max (1, floor (2^20 / max (w, 1)));
for r1 = 1:rows:n
  r2 = min (n, r1 + rows - 1);
  [r, o] = ndgrid (r1:r2, 0:w-1);
  keep = (r + o <= n) & (B(r1:r2, :) ~= 0);
  nz = nz + 2 * nnz (keep) - nnz (keep(:, 1));
end
end

function S = column_block (B, c1, c2)
% Columns c1..c2 of the full matrix as an n x (c2-c1+1) sparse matrix.
% Column j holds rows j-w+1..j from the band's anti-diagonal through
% (j, 1) (entries K(i, j) = B(i, j-i+1)) and rows j+1..j+w-1 from row j
% of the band (K(i, j) = K(j, i) = B(j, i-j+1)), in increasing row order.
[n, w] = size (B);
j = c1:c2;
R = j - w + (1:2*w-1).';                          % row of each candidate entry
idx = zeros (size (R));
idx(1:w, :) = R(1:w, :) + (w-1:-1:0).' * n;          % B(i, j-i+1)
idx(w+1:end, :) = j + (1:w-1).' * n;                 % B(j, i-j+1)
keep = R >= 1 & R <= n;
[~, c] = find (keep);
r = R(keep);
v = B(idx(keep));
nzv = v ~= 0;
S = sparse (r(nzv), c(nzv), v(nzv), n, c2 - c1 + 1);
end

%!test
%! % random bands of several shapes against an entry-by-entry loop: same
%! % values (NaN and Inf copied), same pattern (zeros, -0 too, not stored);
%! % the last shape spans more than one column block
%! for sz = [1 1; 5 1; 6 3; 7 7; 4 9; 20 6; 3000 15]'
%!   n = sz(1); w = sz(2);
%!   B = randn (n, w);
%!   B(rand (n, w) < 0.3) = 0;
%!   B(1, end) = -0;
%!   B(end, 1) = NaN;
%!   B(ceil (n / 2), 1) = Inf;
%!   I = zeros (0, 1); J = I; V = I;
%!   for r = 1:n
%!     for j = 0:w-1
%!       if r + j <= n && B(r, j+1) ~= 0
%!         I(end+1) = r; J(end+1) = r + j; V(end+1) = B(r, j+1);
%!         if j > 0
%!           I(end+1) = r + j; J(end+1) = r; V(end+1) = B(r, j+1);
%!         end
%!       end
%!     end
%!   end
%!   S = mekolit_sparse (B);
%!   assert (issparse (S));
%!   assert (size (S), [n n]);
%!   [i, j, v] = find (S);
%!   I = I(:); J = J(:); V = V(:);
%!   [~, o] = sortrows ([J I]);
%!   assert ([j i], [J(o) I(o)]);
%!   assert (v, V(o), 0);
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
