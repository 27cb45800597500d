% Patch tests of the two plane-stress elements: on a distorted mesh, a linear
% displacement field imposed on the boundary nodes (through pu) must come
% back exactly at the interior nodes, since both elements represent every
% linear field and the constant stress it causes exactly.

%!function [status, B, f, u, exact, inner] = patch_run (xy, km, width, varargin)
%!  % Assembles and solves the mesh over [0, width] x [0, 2] with a linear
%!  % field prescribed at its boundary nodes; varargin is et, when given.
%!  % u: the solved (u, v) per node; exact: the field at the nodes; inner:
%!  % the interior nodes. The field is nonzero at every boundary node
%!  % (pu = 0 would mean "free").
%!  ufield = @(x, y) 1 + 0.2 * x + 0.3 * y;
%!  vfield = @(x, y) -2 + 0.1 * x - 0.4 * y;
%!  n = rows (xy);
%!  ep = repmat ([0.5 1000 0.3], rows (km), 1);
%!  inner = (xy(:, 1) > 0 & xy(:, 1) < width & xy(:, 2) > 0 & xy(:, 2) < 2);
%!  exact = [ufield(xy(:, 1), xy(:, 2)), vfield(xy(:, 1), xy(:, 2))];
%!  pu = exact .* ~inner;
%!  z = zeros (n, 2);
%!  [status, B, f] = mekolit (xy, km, ep, z, z, z, z, pu, varargin{:});
%!  u = reshape (mekolit_sparse (B) \ f, 2, [])';
%!endfunction

%!test
%! % constant-strain triangles on a 4 x 3 grid over [0,3] x [0,2] whose two
%! % interior nodes are moved off the grid; cells split along alternating
%! % diagonals, some triangles listed clockwise
%! [gx, gy] = ndgrid (0:3, 0:2);
%! id = reshape (1:12, 4, 3);
%! gx(2, 2) = 1.3;  gy(2, 2) = 0.8;
%! gx(3, 2) = 1.8;  gy(3, 2) = 1.25;
%! xy = [gx(:), gy(:)];
%! km = [];
%! for i = 1:3
%!   for j = 1:2
%!     a = id(i, j); b = id(i+1, j); c = id(i+1, j+1); d = id(i, j+1);
%!     if mod (i + j, 2)
%!       km = [km; a b c; a c d];
%!     else
%!       km = [km; a b d; b d c];   % the second one clockwise
%!     end
%!   end
%! end
%! [status, B, f, u, exact, inner] = patch_run (xy, km, 3);
%! assert (status, 1);
%! assert (nnz (inner), 2);
%! assert (u(inner, :), exact(inner, :), 1e-10);
%! assert (u, exact, 1e-10);

%!test
%! % eight-node quadrilaterals, 2 x 2 over [0,2] x [0,2], the centre corner
%! % moved so that no element is a parallelogram; mid-side nodes at the
%! % midpoints of the straight edges. Local order per element: corners
%! % top-right, bottom-right, top-left, bottom-left, then the mid-sides
%! % right, left, top, bottom.
%! [cx, cy] = ndgrid (0:2, 0:2);
%! cx(2, 2) = 1.25;  cy(2, 2) = 0.85;
%! % double grid: corners at odd indices, mid-sides between them
%! X = nan (5, 5);  Y = nan (5, 5);
%! X(1:2:5, 1:2:5) = cx;  Y(1:2:5, 1:2:5) = cy;
%! X(2:2:4, 1:2:5) = (cx(1:2, :) + cx(2:3, :)) / 2;  Y(2:2:4, 1:2:5) = (cy(1:2, :) + cy(2:3, :)) / 2;
%! X(1:2:5, 2:2:4) = (cx(:, 1:2) + cx(:, 2:3)) / 2;  Y(1:2:5, 2:2:4) = (cy(:, 1:2) + cy(:, 2:3)) / 2;
%! used = ~isnan (X);
%! id = zeros (5, 5);
%! id(used) = 1:nnz (used);
%! xy = [X(used), Y(used)];
%! km = [];
%! for i = 1:2:3
%!   for j = 1:2:3
%!     km = [km; id(i+2, j+2) id(i+2, j) id(i, j+2) id(i, j) id(i+2, j+1) id(i, j+1) id(i+1, j+2) id(i+1, j)];
%!   end
%! end
%! [status, B, f, u, exact, inner] = patch_run (xy, km, 2);
%! assert (status, 1);
%! assert (nnz (inner), 5);   % the moved centre and the four mid-sides around it
%! assert (u(inner, :), exact(inner, :), 1e-10);
%! % the same mesh named in et gives the same system
%! et = repmat ([1416 8 0 0 0], rows (km), 1);
%! [status2, B2, f2] = patch_run (xy, km, 2, et);
%! assert (status2, 1);
%! assert (B2, B);
%! assert (f2, f);
