% The quadratic solids against closed forms: a thick-walled cylinder under
% internal pressure (Lame, plane strain), refined three times, converges
% with the order of quadratic elements in the radial displacement and the
% hoop stress; a cantilever under a tip shear bends as a Timoshenko beam.

%!test
%! % rows: kind, least order of the radial displacement, of the hoop stress
%! % (errors at the nodes: largest over the mesh; hoop stress averaged at
%! % the nodes; observed about 3.7-3.9 and 1.5-1.7 for hex20, 2.3 and
%! % 1.8-1.9 for tet10 on these meshes)
%! cases = {'hex20', 3.3, 1.4; 'tet10', 2.2, 1.7};
%! for i = 1:rows (cases)
%!   [kind, order_u, order_s] = cases{i, :};
%!   E = zeros (3, 2);
%!   for k = 1:3
%!     [E(k, 1), E(k, 2)] = lame_cylinder (kind, 2 ^ k, 1);
%!   end
%!   orders = log2 (E(1:2, :) ./ E(2:3, :));
%!   assert (all (orders(:, 1) > order_u), sprintf ('%s: displacement orders %s', kind, mat2str (orders(:, 1), 3)));
%!   assert (all (orders(:, 2) > order_s), sprintf ('%s: stress orders %s', kind, mat2str (orders(:, 2), 3)));
%!   assert (E(3, 1) < 1e-3, kind);   % the finest mesh: 8 cells across the wall
%!   assert (E(3, 2) < 2e-2, kind);
%! end

%!test
%! % a cantilever 10 x 1 x 1 clamped at x = 0, shear P on its end face
%! % (a uniform traction), nu = 0: the tip deflection of a Timoshenko beam,
%! % P L^3/(3 E I) + P L/(k G A) with k = 5/6, to 0.1 per cent
%! L = 10;  E = 1000;  P = 1;
%! exact = P * L ^ 3 / (3 * E / 12) + P * L / (5 / 6 * E / 2);
%! faces = struct ('tet10', [1 2 3 5 6 7; 1 2 4 5 10 8; 1 3 4 7 9 8; 2 3 4 6 9 10], ...
%!                 'hex20', [1 2 3 4 9 12 14 10; 5 6 7 8 17 19 20 18; 1 2 6 5 9 13 17 11; ...
%!                           2 3 7 6 12 15 19 13; 3 4 8 7 14 16 20 15; 4 1 5 8 10 11 18 16]);
%! for kind = {'tet10', 'hex20'}
%!   [xy, km] = solid_box_mesh (kind{1}, [10 2 2], @(q) q .* [L 1 1], 0);
%!   kr = repmat (xy(:, 1) < 1e-9, 1, 3);
%!   on = abs (xy(:, 1) - L) < 1e-9;
%!   Lf = faces.(kind{1});
%!   F = [];
%!   for j = 1:rows (Lf)
%!     G = km(:, Lf(j, :));
%!     F = [F; G(all(on(G), 2), :)];
%!   end
%!   bk = mekolit_face_load (xy, F, [0 0 -P]);
%!   assert (sum (bk), [0 0 -P], 1e-14);
%!   [status, K, f] = mekolit_csc (xy, km, repmat ([E 0], rows (km), 1), kr, bk);
%!   u = reshape (K \ f, 3, []).';
%!   assert (mean (u(on, 3)), -exact, 1e-3 * exact);
%! end
