## Modes and mass of solid models: a solid cantilever's first bending
## frequency through the sparse path against the beam's, a solid bar's
## first axial frequency converging to the closed form, the total mass of
## every solid kind through mekolit_mass, and band and sparse mass equal bit
## for bit.

%!test
%! % cantilever block 10 x 1 x 1 (E = 1000, nu = 0, density 2) of twenty-node
%! % hexahedra and of ten-node tetrahedra, clamped at x = 0, on the sparse
%! % path: the first two bending frequencies (equal on the symmetric
%! % hexahedra, nearly so on the tetrahedra's diagonal split) within 2 % of
%! % the beam's 1.8751^2 sqrt (EI/(rho A L^4)), a little below it for the shear
%! L = 10;  E = 1000;  rho = 2;
%! beam = 1.875104^2 * sqrt (E / 12 / (rho * L^4));
%! for kind = {'hex20', 1e-9; 'tet10', 2e-3}.'
%!   [xy, km] = solid_box_mesh (kind{1}, [10 1 1], @(q) q .* [L 1 1], 0);
%!   kr = zeros (rows (xy), 3);  kr(xy(:, 1) == 0, :) = 1;
%!   ep = repmat ([E 0], rows (km), 1);
%!   omega = mekolit_modes (xy, km, ep, kr, 3, struct ('density', rho, 'sparse', true));
%!   assert (omega(1:2) ./ beam, [1; 1], 0.02);
%!   assert (omega(1:2) < beam);
%!   assert (omega(2) - omega(1) < kind{2} * omega(1));
%! end

%!test
%! % a bar, nu = 0, fixed in x at x = 0 and free at x = L (every node held
%! % across, so only u moves): the first axial frequency pi/(2L) sqrt(E/rho)
%! % converges as the cells halve: consistent mass, along x only (a uniform
%! % section is exact), hexahedra with order 2 and ten-node tetrahedra with
%! % order 4; lumped, order 2, the quadratic elements refined across too
%! % (their lumped section masses let the section warp, an error that only
%! % cells across remove)
%! L = 4;  E = 3;  rho = 1.5;
%! exact = pi / (2 * L) * sqrt (E / rho);
%! cases = {'hex8', false, false, 3.5; 'hex8', true, false, 3.5; 'tet10', false, false, 10; ...
%!          'tet10', true, true, 3.5; 'hex20', false, false, 10; 'hex20', true, true, 3.5};
%! for c = cases.'
%!   [kind, lumped, across, ratio] = c{:};
%!   err = [];
%!   for n = [2 4 8]
%!     [xy, km] = solid_box_mesh (kind, [n, [1 1] * (across * n / 2 + ~across)], @(q) q .* [L 1 1], 0);
%!     kr = zeros (rows (xy), 3);
%!     kr(:, 2:3) = 1;  kr(xy(:, 1) == 0, 1) = 1;
%!     ep = repmat ([E 0], rows (km), 1);
%!     omega = mekolit_modes (xy, km, ep, kr, 1, struct ('density', rho, 'lumped', lumped));
%!     err(end + 1) = abs (omega(1) - exact) / exact;
%!   end
%!   assert (err(end) < 0.002, sprintf ('%s: %g', kind, err(end)));
%!   assert (err(1:end - 1) ./ err(2:end) > ratio, sprintf ('%s %d: %s', kind, lumped, mat2str (err, 3)));
%! end

%!test
%! % every solid kind with mass (the thermal variants alike) through
%! % mekolit_mass on a skewed, jittered block: a rigid translation carries
%! % density times volume, consistent and lumped; with supports and point
%! % masses, band and sparse equal bit for bit; the scalar tetrahedra have none
%! A = [2 0.3 0.1; 0.2 1 -0.1; 0.1 0.2 0.8];
%! for kind = {'tet4', 3004; 'tet10', 3010; 'hex8', 3008; 'hex20', 3020}.'
%!   [xy, km] = solid_box_mesh (kind{1}, [2 1 2], @(q) q * A.', 0.2);
%!   n = rows (xy);
%!   for code = kind{2} + [0 10000]
%!     ep = repmat ([100 0.3 1e-5 20](1:2 + 2 * (code > 10000)), rows (km), 1);
%!     z = zeros (n, 3);
%!     kr = z;  kr(1, :) = 1;  kr(2, 3) = 1;
%!     pm = z;  pm(n, :) = [1 2 3];
%!     for lumped = [false true]
%!       o = struct ('density', 1.3, 'lumped', lumped);
%!       [s, Mb] = mekolit_mass (xy, km, ep, z, z, o);
%!       assert (s, 1);
%!       M = mekolit_sparse (Mb);
%!       for a = 1:3
%!         t = z;  t(:, a) = 1;  t = reshape (t.', [], 1);
%!         assert (full (t.' * M * t), 1.3 * det (A), 1e-12);
%!       end
%!       assert (nnz (M - diag (diag (M))) == 0, lumped);
%!       o.point_mass = pm;
%!       [~, Mb] = mekolit_mass (xy, km, ep, kr, z, o);
%!       o.sparse = true;
%!       [~, Ms] = mekolit_mass (xy, km, ep, kr, z, o);
%!       [i, j, v] = find (Ms);  [ib, jb, vb] = find (mekolit_sparse (Mb));
%!       assert (isequal ([i j], [ib jb]) && isequal (typecast (v, 'uint64'), typecast (vb, 'uint64')), ...
%!               sprintf ('code %d', code));
%!     end
%!   end
%! end
%! [xy, km] = solid_box_mesh ('tet4', [1 1 1], @(q) q, 0);
%! [~, M] = mekolit_mass (xy, km, ones (rows (km), 1), zeros (rows (xy), 1), zeros (rows (xy), 1), struct ('density', 1));
%! assert (nnz (M), 0);
