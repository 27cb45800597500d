% An end-loaded cantilever of eight-node quadrilaterals against the
% elasticity solution of the bending beam (bending plus shear deflection).
%
%   y ^
%     |=================================| <- parabolic shear, total P down
%   --+---------------------------------+--> x      length L, depth D
%     |=================================|
%   x = 0: the beam solution's own displacements imposed
%
% With those displacements imposed at x = 0 and the parabolic shear
% traction at x = L, the plane-stress field
%   ux =  P y / (6 E I) * ((6 L - 3 x) x + (2 + nu) (y^2 - D^2/4))
%   uy = -P / (6 E I) * (3 nu y^2 (L - x) + (4 + 5 nu) D^2 x / 4 + (3 L - x) x^2)
% is the exact solution, so the discrete one converges to it; at the tip
%   uy(L, 0) = -(P L^3 / (3 E I) + (4 + 5 nu) P D^2 L / (24 E I)).

%!test
%! % through the band (mekolit) and through the sparse path (mekolit_csc)
%! for assemble = {@mekolit, @mekolit_csc}
%! L = 10;  D = 2;  t = 1;  E = 1000;  nu = 0.3;  P = 1;
%! I = t * D^3 / 12;
%! ux = @(x, y) P * y / (6*E*I) .* ((6*L - 3*x) .* x + (2 + nu) * (y.^2 - D^2/4));
%! uy = @(x, y) -P / (6*E*I) * (3*nu*y.^2 .* (L - x) + (4 + 5*nu) * D^2 * x / 4 + (3*L - x) .* x.^2);
%! tip = -(P*L^3 / (3*E*I) + (4 + 5*nu) * P * D^2 * L / (24*E*I));
%! % meshes nx x ny and the tolerance each must meet on the tip deflection:
%! % it shrinks as the mesh is refined
%! meshes = [2 1 3e-2; 4 1 3e-3; 8 2 3e-4; 16 4 3e-5];
%! err = zeros (rows (meshes), 1);
%! for m = 1:rows (meshes)
%!   nx = meshes(m, 1);  ny = meshes(m, 2);
%!   % double grid of corner and mid-side positions, numbered across the
%!   % depth first to keep the band narrow; element centres are no nodes
%!   [I2, J2] = ndgrid (0:2*ny, 0:2*nx);     % rows: across the depth
%!   used = ~(mod (I2, 2) & mod (J2, 2));
%!   id = zeros (size (used));
%!   id(used) = 1:nnz (used);
%!   x = J2 * L / (2*nx);  y = -D/2 + I2 * D / (2*ny);
%!   xy = [x(used), y(used)];
%!   km = zeros (nx*ny, 8);
%!   e = 0;
%!   for j = 1:2:2*nx      % column of the double grid (x)
%!     for i = 1:2:2*ny    % row of the double grid (y)
%!       e = e + 1;        % corners top-right, bottom-right, top-left, bottom-left; mid right, left, top, bottom
%!       km(e, :) = [id(i+2, j+2) id(i, j+2) id(i+2, j) id(i, j) id(i+1, j+2) id(i+1, j) id(i+2, j+1) id(i, j+1)];
%!     end
%!   end
%!   n = rows (xy);
%!   ep = repmat ([t E nu], rows (km), 1);
%!   % clamped end: the exact displacements, a support where they vanish
%!   fixed = xy(:, 1) == 0;
%!   pu = zeros (n, 2);  kr = zeros (n, 2);
%!   pu(fixed, :) = [ux(0, xy(fixed, 2)), uy(0, xy(fixed, 2))];
%!   kr(fixed, :) = abs (pu(fixed, :)) < 1e-14;
%!   pu(kr == 1) = 0;
%!   % tip: consistent nodal loads of the shear traction -P/(2I) (D^2/4 - y^2)
%!   % on each quadratic edge, with three Gauss points (exact for quartics)
%!   bk = zeros (n, 2);
%!   s = [-sqrt(0.6) 0 sqrt(0.6)];  w = [5 8 5] / 9;
%!   Nq = [s .* (s - 1) / 2; 1 - s.^2; s .* (s + 1) / 2];   % bottom, mid, top
%!   h = D / ny;
%!   for i = 1:2:2*ny
%!     nodes = id(i:i+2, end);
%!     yc = -D/2 + (i - 1) * D / (2*ny) + h/2;
%!     ty = -P / (2*I) * (D^2/4 - (yc + s * h/2).^2) * t;
%!     bk(nodes, 2) += Nq * (w .* ty)' * h/2;
%!   end
%!   assert (sum (bk(:, 2)), -P, 1e-12);
%!   z = zeros (n, 2);
%!   [status, S, f] = assemble{1} (xy, km, ep, kr, bk, z, z, pu);
%!   assert (status, 1);
%!   u = reshape (mekolit_solve (S, f), 2, [])';
%!   tipnode = find (xy(:, 1) == L & abs (xy(:, 2)) < 1e-12);
%!   err(m) = abs (u(tipnode, 2) - tip) / abs (tip);
%!   assert (err(m) < meshes(m, 3), sprintf ('%dx%d mesh: relative tip error %g', nx, ny, err(m)));
%!   % and the whole field, not just the tip
%!   exact = [ux(xy(:, 1), xy(:, 2)), uy(xy(:, 1), xy(:, 2))];
%!   assert (max (abs (u(:) - exact(:))) <= 20 * meshes(m, 3) * abs (tip));
%! end
%! assert (all (diff (err) < 0));
%! end
