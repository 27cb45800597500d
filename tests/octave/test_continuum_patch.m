% Patch tests of the two plane-stress elements: on a distorted mesh, a linear
% displacement field imposed on the boundary nodes (through pu) must come
% back exactly at the interior nodes, since both elements represent every
% linear field and the constant stress it causes exactly.

%!function [status, B, f, u, exact, inner] = patch_run (xy, km, width, varargin)
%!  [status, B, f, u, exact, inner] = patch_with (@mekolit, xy, km, width, varargin{:});
%!endfunction

%!function [status, B, f, u, exact, inner] = patch_with (assemble, xy, km, width, varargin)
%!  % Assembles (mekolit or mekolit_csc) and solves the mesh over
%!  % [0, width] x [0, 2] with a linear field prescribed at its boundary
%!  % nodes; varargin is et, when given.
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
%!  [status, B, f] = assemble (xy, km, ep, z, z, z, z, pu, varargin{:});
%!  if issparse (B)
%!    u = reshape (B \ f, 2, [])';
%!  else
%!    u = reshape (mekolit_sparse (B) \ f, 2, [])';
%!  end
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

%!function [xy, km] = quad8_patch ()
%!  % eight-node quadrilaterals, 2 x 2 over [0,2] x [0,2], the centre corner
%!  % moved so that no element is a parallelogram; mid-side nodes at the
%!  % midpoints of the straight edges. Local order per element: corners
%!  % top-right, bottom-right, top-left, bottom-left, then the mid-sides
%!  % right, left, top, bottom.
%!  [cx, cy] = ndgrid (0:2, 0:2);
%!  cx(2, 2) = 1.25;  cy(2, 2) = 0.85;
%!  % double grid: corners at odd indices, mid-sides between them
%!  X = nan (5, 5);  Y = nan (5, 5);
%!  X(1:2:5, 1:2:5) = cx;  Y(1:2:5, 1:2:5) = cy;
%!  X(2:2:4, 1:2:5) = (cx(1:2, :) + cx(2:3, :)) / 2;  Y(2:2:4, 1:2:5) = (cy(1:2, :) + cy(2:3, :)) / 2;
%!  X(1:2:5, 2:2:4) = (cx(:, 1:2) + cx(:, 2:3)) / 2;  Y(1:2:5, 2:2:4) = (cy(:, 1:2) + cy(:, 2:3)) / 2;
%!  used = ~isnan (X);
%!  id = zeros (5, 5);
%!  id(used) = 1:nnz (used);
%!  xy = [X(used), Y(used)];
%!  km = [];
%!  for i = 1:2:3
%!    for j = 1:2:3
%!      km = [km; id(i+2, j+2) id(i+2, j) id(i, j+2) id(i, j) id(i+2, j+1) id(i, j+1) id(i+1, j+2) id(i+1, j)];
%!    end
%!  end
%!endfunction

%!test
%! [xy, km] = quad8_patch ();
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

%!test
%! % both patches through the sparse path: K is the band's matrix, f its
%! % load vector, and the linear field comes back at the interior nodes
%! [gx, gy] = ndgrid (0:3, 0:2);
%! gx(2, 2) = 1.3;  gy(2, 2) = 0.8;
%! tri = delaunay (gx(:), gy(:));
%! [qxy, qkm] = quad8_patch ();
%! for mesh = {{[gx(:), gy(:)], tri, 3}, {qxy, qkm, 2}}
%!   [xy, km, width] = mesh{1}{:};
%!   [~, B, f] = patch_with (@mekolit, xy, km, width);
%!   [status, K, g, u, exact, inner] = patch_with (@mekolit_csc, xy, km, width);
%!   assert (status, 1);
%!   assert (issparse (K));
%!   assert (isequal (K, mekolit_sparse (B)));
%!   assert (isequal (g, f));
%!   assert (any (inner));
%!   assert (u(inner, :), exact(inner, :), 1e-10);
%! end

%!test
%! % the patch with its elements numbered in the other sense (local node k
%! % where the natural point of node k mirrored across a = b lies: corners
%! % 1, 2, 4, 3 counter-clockwise), and with only two of them so: the same
%! % positive-definite system, solved by Cholesky without a warning, and the
%! % patch test passes
%! [xy, km] = quad8_patch ();
%! other = km(:, [1 3 2 4 7 8 5 6]);
%! mixed = km;  mixed([1 4], :) = other([1 4], :);
%! [~, B, f] = patch_run (xy, km, 2);
%! for mesh = {other, mixed}
%!   [status, Bm, fm, u, exact, inner] = patch_run (xy, mesh{1}, 2);
%!   assert (status, 1);
%!   assert (Bm, B, 1e-12 * max (abs (B(:))));
%!   assert (fm, f, 1e-12 * max (abs (f)));
%!   [~, p] = chol (mekolit_sparse (Bm));
%!   assert (p, 0);
%!   lastwarn ('');
%!   us = reshape (mekolit_solve (Bm, fm), 2, [])';
%!   assert (lastwarn (), '');
%!   assert (us(inner, :), exact(inner, :), 1e-10);
%! end

%!test
%! % a folded eight-node element (mid-side node 5 pulled across the element,
%! % so the mapping turns part of it inside out) adds nothing, and the call
%! % says so; its sound neighbour is assembled as alone
%! sq = [1 1; 1 -1; -1 1; -1 -1; 1 0; -1 0; 0 1; 0 -1];
%! folded = sq;  folded(5, :) = [-1.2 0.3];
%! xy = [folded; sq + [4 0]];
%! km = [1:8; 9:16];
%! ep = repmat ([1 100 0.25], 2, 1);
%! z = zeros (16, 2);
%! lastwarn ('');
%! [status, B, f] = mekolit (xy, km, ep, z, z);
%! [msg, id] = lastwarn ();
%! assert (status, 1);
%! assert (id, 'mekolit:elementSkipped');
%! assert (! isempty (strfind (msg, 'Element 1 (')));
%! assert (isempty (strfind (msg, 'Element 2')));
%! [~, Bs, ~] = mekolit (sq + [4 0], 1:8, ep(1, :), zeros (8, 2), zeros (8, 2));
%! assert (B(1:16, :), zeros (16, columns (B)));
%! assert (B(17:32, 1:columns (Bs)), Bs);
