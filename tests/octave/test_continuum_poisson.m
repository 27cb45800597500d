% A Poisson problem on six-node triangles. The element vector of each
% triangle is the integral of -Ni, so the assembled system K u = f is the
% discrete form of -Laplace(u) = -1, that is Laplace(u) = 1. The quadratic
%   u = (x^2 + y^2)/4 + x/3 + y/5 + 1
% solves it and lies in the element space, so with its values prescribed on
% the boundary (through pu; it is at least 1 there, never the "free" 0) the
% discrete solution equals it at every node.

%!shared expand, exact, xy, km, boundary
%! expand = @mekolit_sparse;  % the symmetric band as a sparse matrix
%! exact = @(x, y) (x.^2 + y.^2) / 4 + x / 3 + y / 5 + 1;
%! % 4 x 3 cells over [0,2] x [0,1.5], interior corners moved; each cell two
%! % straight-sided triangles, corners counter-clockwise, mid-sides at the
%! % edge midpoints; nodes numbered on the double grid
%! nx = 4;  ny = 3;
%! [X, Y] = ndgrid (linspace (0, 2, 2*nx + 1), linspace (0, 1.5, 2*ny + 1));
%! X(3, 3) += 0.11;  Y(3, 3) -= 0.07;
%! X(5, 5) -= 0.09;  Y(5, 5) += 0.1;
%! X(7, 3) += 0.05;  Y(7, 5) -= 0.12;
%! % mid-side positions from their corners
%! X(2:2:end, :) = (X(1:2:end-2, :) + X(3:2:end, :)) / 2;  Y(2:2:end, :) = (Y(1:2:end-2, :) + Y(3:2:end, :)) / 2;
%! X(:, 2:2:end) = (X(:, 1:2:end-2) + X(:, 3:2:end)) / 2;  Y(:, 2:2:end) = (Y(:, 1:2:end-2) + Y(:, 3:2:end)) / 2;
%! id = reshape (1:numel (X), size (X));
%! km = [];
%! for i = 1:2:2*nx
%!   for j = 1:2:2*ny
%!     a = [i j];  b = [i+2 j];  c = [i+2 j+2];  d = [i j+2];
%!     for tri = {{a, b, c}, {a, c, d}}
%!       p = tri{1};
%!       mid = @(u, v) (u + v) / 2;
%!       q = [p{1}; p{2}; p{3}; mid(p{1}, p{2}); mid(p{2}, p{3}); mid(p{3}, p{1})];
%!       km = [km; id(sub2ind (size (id), q(:, 1), q(:, 2)))'];
%!     end
%!   end
%! end
%! xy = [X(:), Y(:)];
%! % the diagonal mid-side of each cell lies inside: its coordinates were not
%! % set by the two averaging steps above
%! for e = 1:rows (km)
%!   xy(km(e, 4:6), :) = (xy(km(e, 1:3), :) + xy(km(e, [2 3 1]), :)) / 2;
%! end
%! used = false (rows (xy), 1);  used(km(:)) = true;
%! assert (all (used));
%! boundary = xy(:, 1) < 1e-12 | xy(:, 1) > 2 - 1e-12 | xy(:, 2) < 1e-12 | xy(:, 2) > 1.5 - 1e-12;

%!test
%! n = rows (xy);
%! z = zeros (n, 1);
%! pu = exact (xy(:, 1), xy(:, 2)) .* boundary;
%! assert (all (pu(boundary) >= 1));
%! [status, B, f] = mekolit (xy, km, zeros (rows (km), 0), z, z, z, z, pu);
%! assert (status, 1);
%! u = expand (B) \ f;
%! assert (nnz (~boundary) > 10);
%! assert (u, exact (xy(:, 1), xy(:, 2)), 1e-10);

%!test
%! % every triangle listed clockwise, and every second one: each triangle is
%! % integrated over its positive area whatever its sense, so all three
%! % meshes give the same positive-definite system and the same solution
%! n = rows (xy);
%! z = zeros (n, 1);
%! pu = exact (xy(:, 1), xy(:, 2)) .* boundary;
%! cw = km(:, [1 3 2 6 5 4]);
%! mixed = km;  mixed(1:2:end, :) = cw(1:2:end, :);
%! [~, B, f] = mekolit (xy, km, zeros (rows (km), 0), z, z, z, z, pu);
%! for mesh = {cw, mixed}
%!   [status, Bm, fm] = mekolit (xy, mesh{1}, zeros (rows (km), 0), z, z, z, z, pu);
%!   assert (status, 1);
%!   assert (Bm, B, 1e-12 * max (abs (B(:))));
%!   assert (fm, f, 1e-12 * max (abs (f)));
%!   [~, p] = chol (expand (Bm));
%!   assert (p, 0);
%!   assert (expand (Bm) \ fm, exact (xy(:, 1), xy(:, 2)), 1e-10);
%! end

%!test
%! % a source of the other sign is not solved by this field: the test can fail
%! n = rows (xy);
%! z = zeros (n, 1);
%! other = @(x, y) -(x.^2 + y.^2) / 4 + x / 3 + y / 5 + 3;
%! pu = other (xy(:, 1), xy(:, 2)) .* boundary;
%! [~, B, f] = mekolit (xy, km, zeros (rows (km), 0), z, z, z, z, pu);
%! u = expand (B) \ f;
%! assert (max (abs (u - other (xy(:, 1), xy(:, 2)))) > 1e-3);

%!test
%! % named in et, with the node count of the element
%! n = rows (xy);
%! z = zeros (n, 1);
%! pu = exact (xy(:, 1), xy(:, 2)) .* boundary;
%! et = repmat ([2036 6 0 0 0], rows (km), 1);
%! [status, B, f] = mekolit (xy, km, zeros (rows (km), 0), z, z, z, z, pu, et);
%! assert (status, 1);
%! assert (expand (B) \ f, exact (xy(:, 1), xy(:, 2)), 1e-10);
