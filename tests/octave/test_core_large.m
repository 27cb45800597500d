## A plane truss of 10,000 bars assembled in one call, against the same truss
## assembled here bar by bar.

%!test
%! % a braced grid of n x n square cells: horizontal and vertical bars, one
%! % diagonal per cell, and a second (crossing) diagonal in the first cells
%! % to reach 10,000 bars; node (i, j) (0-based column i, row j) has the
%! % number j*(n+1) + i + 1. The bottom row is pinned.
%! n = 57;
%! node = @(i, j) j * (n + 1) + i + 1;
%! [I, J] = ndgrid (0:n, 0:n);
%! xy = [I(:), J(:)] * 1.5;
%! km = zeros (0, 2);
%! for j = 0:n
%!   for i = 0:n-1
%!     km(end+1, :) = [node(i, j), node(i+1, j)];
%!   end
%! end
%! for j = 0:n-1
%!   for i = 0:n
%!     km(end+1, :) = [node(i, j), node(i, j+1)];
%!   end
%! end
%! for j = 0:n-1
%!   for i = 0:n-1
%!     km(end+1, :) = [node(i, j), node(i+1, j+1)];
%!   end
%! end
%! extra = 10000 - rows (km);
%! for c = 0:extra-1
%!   i = mod (c, n);
%!   j = floor (c / n);
%!   km(end+1, :) = [node(i+1, j), node(i, j+1)];
%! end
%! assert (rows (km), 10000);
%! n_node = rows (xy);
%! EA = 1e4 * (1 + mod ((1:rows (km))', 7) / 10);
%! kr = zeros (n_node, 2);
%! kr(1:n+1, :) = 1;
%! bk = [sin(1:n_node)', cos(3 * (1:n_node))'] * 10;
%!
%! [status, B, f] = mekolit (xy, km, EA, kr, bk);
%! assert (status, 1);
%! % the diagonals span n+2 node numbers
%! assert (size (B), [2*n_node, 2*(n+3)]);
%! u = mekolit_sparse (B) \ f;
%!
%! % the reference: each bar adds (EA/L) [c; -c] [c; -c]' on its four DOFs,
%! % the supported DOFs are removed before solving
%! rr = zeros (16 * rows (km), 1);
%! cc = rr;
%! vv = rr;
%! for e = 1:rows (km)
%!   d = xy(km(e, 2), :) - xy(km(e, 1), :);
%!   L = norm (d);
%!   c = [d, -d]' / L;
%!   g = [2*km(e, 1) - 1, 2*km(e, 1), 2*km(e, 2) - 1, 2*km(e, 2)];
%!   [gr, gc] = ndgrid (g, g);
%!   k = 16 * (e - 1) + (1:16);
%!   rr(k) = gr(:);
%!   cc(k) = gc(:);
%!   vv(k) = reshape (EA(e) / L * (c * c'), [], 1);
%! end
%! K = sparse (rr, cc, vv, 2 * n_node, 2 * n_node);
%! load = reshape (bk', [], 1);
%! free = find (reshape (kr', [], 1) == 0);
%! v = zeros (2 * n_node, 1);
%! v(free) = K(free, free) \ load(free);
%!
%! assert (u(1:2*(n+1)), zeros (2*(n+1), 1));
%! assert (norm (u - v, inf) / norm (v, inf) < 1e-10);
