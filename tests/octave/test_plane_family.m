% The plane element family against closed forms: patch tests of every
% isoparametric type on distorted meshes in both senses, plane strain
% against plane stress with E/(1-nu^2) and nu/(1-nu), thermal strain held
% and free, the thick cylinder under internal pressure (plane strain and
% axisymmetry) and conduction with a source on a quarter annulus, with
% their orders of convergence.

%!function [xy, km] = distorted (nnode, n, flip)
%!  % [0, 2] x [0, 1] with every interior lattice node moved (curved
%!  % sides for the quadratic elements); flip: every other element
%!  % numbered in the other sense
%!  map = @(s, t) [2*s + 0.15*sin(5*s).*sin(pi*t).*(s > 0 & s < 1), ...
%!                 t + 0.1*sin(pi*s).*sin(7*t).*(t > 0 & t < 1)];
%!  [xy, km] = plane_mesh (nnode, n, n, map);
%!  if flip
%!    orders = {[], [], [1 3 2], [3 4 1 2], [], [1 3 2 6 5 4], [], [3 4 1 2 6 5 7 8]};
%!    odd = 1:2:rows (km);
%!    km(odd, :) = km(odd, orders{nnode});
%!  end
%!endfunction

%!function [u, K, f] = solve_fixed (xy, km, ep, nd, fixed, value, et)
%!  % K*u = f with the DOFs fixed (logical, n_node x nd) held at value
%!  n = rows (xy);
%!  if nargin < 7
%!    [status, B, f] = mekolit (xy, km, ep, zeros (n, nd), zeros (n, nd));
%!  else
%!    [status, B, f] = mekolit (xy, km, ep, zeros (n, nd), zeros (n, nd), zeros (n, nd), zeros (n, nd), zeros (n, nd), et);
%!  end
%!  assert (status, 1);
%!  K = mekolit_sparse (B);
%!  fix = reshape (fixed.', [], 1);
%!  u = reshape (value.', [], 1);
%!  u(fix) = u(fix);
%!  free = ~fix;
%!  u(free) = K(free, free) \ (f(free) - K(free, fix) * u(fix));
%!  u(~free) = u(~free);
%!endfunction

%!test
%! % Patch tests: a linear field on the boundary comes back exactly inside,
%! % with its constant stress (gradient) at every node of every element.
%! cases = {1066, 6, [0.5 1000 0.3];      1066, 6, [0.5 1000 0.3 1];
%!          1044, 4, [0.5 1000 0.3];      1044, 4, [0.5 1000 0.3 1 2e-5 10];
%!          1036, 3, [0.5 1000 0.3 1];    1416, 8, [0.5 1000 0.3 1];
%!          2033, 3, [2.5 0];             2044, 4, [2.5 0];
%!          2066, 6, [2.5 0];             2088, 8, [2.5 0]};
%! for c = 1:rows (cases)
%!   [code, nnode, p] = cases{c, :};
%!   for flip = [false true]
%!     [xy, km] = distorted (nnode, 3, flip);
%!     x = xy(:, 1);  y = xy(:, 2);
%!     edge = x < 1e-12 | x > 2 - 1e-12 | y < 1e-12 | y > 1 - 1e-12;
%!     ep = repmat (p, rows (km), 1);
%!     if code < 2000
%!       field = [1 + 0.2 * x + 0.3 * y, -2 + 0.1 * x - 0.4 * y];
%!       if numel (p) == 6
%!         field = field + (1 + 0.3) * 2e-5 * 10 * xy;   % plus the free thermal strain
%!       end
%!       nd = 2;
%!     else
%!       field = 1 + 0.2 * x - 0.7 * y;
%!       nd = 1;
%!     end
%!     u = solve_fixed (xy, km, ep, nd, repmat (edge, 1, nd), field);
%!     assert (max (abs (u - reshape (field.', [], 1))) < 1e-10, '%d flip %d', code, flip);
%!     r = mekolit_results (u, xy, km, ep, zeros (rows (xy), nd), zeros (rows (xy), nd));
%!     if code < 2000
%!       E = 1000;  nu = 0.3;
%!       if numel (p) == 3
%!         s = E / (1 - nu^2) * [0.2 + nu * -0.4, nu * 0.2 - 0.4, (1 - nu) / 2 * 0.4, 0];
%!       else
%!         l = E * nu / ((1 + nu) * (1 - 2 * nu));  mu = E / (2 * (1 + nu));
%!         s = [l * -0.2 + 2 * mu * 0.2, l * -0.2 - 2 * mu * 0.4, mu * 0.4, nu * l * -0.2 * 2 + nu * 2 * mu * -0.2];
%!         if numel (p) == 6
%!           s(4) = s(4) - E * 2e-5 * 10;                  % ez = 0 holds the free strain back
%!         end
%!       end
%!       got = reshape (r.stress(:, 1:nnode, :), [], 4);
%!       assert (max (max (abs (got - s))) < 1e-9 * E, 'stress %d flip %d', code, flip);
%!     else
%!       got = reshape (r.flux(:, 1:nnode, :), [], 2);
%!       assert (max (abs (got - [0.2 -0.7])), [0 0], 1e-10);
%!     end
%!   end
%! end

%!test
%! % Axisymmetric patch: u = a*r, v = b*z + d, the constant strains
%! % (er, ez, e_hoop) = (a, b, a); r from 0.5 to 2.5
%! for c = {1036, 3; 1044, 4; 1066, 6; 1416, 8}.'
%!   [code, nnode] = c{:};
%!   for flip = [false true]
%!     [xy, km] = distorted (nnode, 3, flip);
%!     xy(:, 1) = xy(:, 1) + 0.5;
%!     x = xy(:, 1);  y = xy(:, 2);
%!     edge = x < 0.5 + 1e-12 | x > 2.5 - 1e-12 | y < 1e-12 | y > 1 - 1e-12;
%!     ep = repmat ([1 1000 0.3 2], rows (km), 1);
%!     field = [2e-3 * x, -1e-3 * y + 0.5];
%!     u = solve_fixed (xy, km, ep, 2, [edge edge], field);
%!     assert (max (abs (u - reshape (field.', [], 1))) < 1e-12, '%d flip %d', code, flip);
%!     r = mekolit_results (u, xy, km, ep, zeros (rows (xy), 2), zeros (rows (xy), 2));
%!     l = 1000 * 0.3 / (1.3 * 0.4);  mu = 1000 / 2.6;  tr = 2e-3 - 1e-3 + 2e-3;
%!     s = [l * tr + 2 * mu * 2e-3, l * tr - 2 * mu * 1e-3, 0, l * tr + 2 * mu * 2e-3];
%!     got = reshape (r.stress(:, 1:nnode, :), [], 4);
%!     assert (max (max (abs (got - s))) < 1e-9, '%d', code);
%!   end
%! end

%!test
%! % Plane strain (E, nu) is plane stress with E/(1-nu^2), nu/(1-nu): the
%! % same matrix to round-off, every elastic type
%! E = 210;  nu = 0.3;
%! for c = {1036, 3; 1044, 4; 1066, 6; 1416, 8}.'
%!   [code, nnode] = c{:};
%!   [xy, km] = distorted (nnode, 2, true);
%!   n = rows (xy);  m = rows (km);
%!   [~, B1, ~] = mekolit (xy, km, repmat ([0.7 E nu 1], m, 1), zeros (n, 2), zeros (n, 2));
%!   [~, B0, ~] = mekolit (xy, km, repmat ([0.7 E / (1 - nu^2) nu / (1 - nu) 0], m, 1), zeros (n, 2), zeros (n, 2));
%!   assert (max (abs (B1(:) - B0(:))), 0, 1e-12 * max (abs (B0(:))));
%!   assert (max (abs (B0(:))) > 0);
%! end

%!test
%! % Heated plates, every elastic type: held at every boundary node, no
%! % displacement and the stress -E*alpha*dT/(1-nu) (plane stress),
%! % -E*alpha*dT/(1-2*nu) in every direction (plane strain, axisymmetry);
%! % free (pinned, one roller), the free strain alpha*dT and no stress.
%! E = 200;  nu = 0.25;  alpha = 1.2e-5;  dT = 40;  th = alpha * dT;
%! for c = {1036, 3; 1044, 4; 1066, 6; 1416, 8}.'
%!   [code, nnode] = c{:};
%!   [xy, km] = distorted (nnode, 2, true);
%!   xy(:, 1) = xy(:, 1) + 1;
%!   n = rows (xy);  x = xy(:, 1);  y = xy(:, 2);
%!   edge = x < 1 + 1e-12 | x > 3 - 1e-12 | y < 1e-12 | y > 1 - 1e-12;
%!   for state = 0:2
%!     ep = repmat ([1 E nu state alpha dT], rows (km), 1);
%!     u = solve_fixed (xy, km, ep, 2, [edge edge], zeros (n, 2));
%!     assert (max (abs (u)), 0, 1e-14);
%!     r = mekolit_results (u, xy, km, ep, zeros (n, 2), zeros (n, 2));
%!     s = -E * th / (1 - 2 * nu) * [1 1 0 1];
%!     if state == 0
%!       s = -E * th / (1 - nu) * [1 1 0 0];
%!     end
%!     assert (max (abs (reshape (r.stress(:, 1:nnode, :), [], 4) - s)), [0 0 0 0], 1e-10 * E * th);
%!     % free: node 1 at (1, 0) held in y (and in x but in axisymmetry), a roller
%!     hold = false (n, 2);
%!     hold(1, :) = [state ~= 2, true];
%!     far = find (abs (y) < 1e-12 & abs (x - 3) < 1e-12);
%!     if state ~= 2
%!       hold(far, 2) = true;
%!     end
%!     grow = th * [1, 1];
%!     if state == 1
%!       grow = (1 + nu) * th * [1, 1];                   % ez held at 0
%!     end
%!     field = [(x - 1) * grow(1), y * grow(2)];
%!     if state == 2
%!       field(:, 1) = x * th;                            % the ring grows freely
%!     end
%!     u = solve_fixed (xy, km, ep, 2, hold, field);
%!     assert (max (abs (u - reshape (field.', [], 1))), 0, 1e-12);
%!     r = mekolit_results (u, xy, km, ep, zeros (n, 2), zeros (n, 2));
%!     s = [0 0 0 0];
%!     if state == 1
%!       s(4) = -E * th;                                  % sz holds ez = 0
%!     end
%!     assert (max (abs (reshape (r.stress(:, 1:nnode, :), [], 4) - s)), [0 0 0 0], 1e-9 * E * th);
%!   end
%! end

%!test
%! % The thick cylinder under internal pressure (the closed form of the
%! % thick-walled cylinder) in plane strain and axisymmetry: the radial
%! % displacement converges at the element's order (2 for three- and
%! % four-node elements, 3 or better for six- and eight-node ones); at the
%! % bore the hoop stress tends to p*(b^2 + a^2)/(b^2 - a^2) = 5/3 and the
%! % axial stress to 2*nu*p*a^2/(b^2 - a^2) = 0.2. Conduction with a source
%! % on the quarter annulus: the curved six-node triangle and the eight-node
%! % quadrilateral at h^3 or better, the linear elements at h^2.
%! rows = plane_convergence ();
%! assert (numel (rows), 12);
%! for i = 1:numel (rows)
%!   w = rows(i);
%!   assert (w.rate(2) > w.order - 0.3, 'code %d state %d: rates %g %g', w.code, w.state, w.rate);
%!   if w.state > 0 && w.order == 3
%!     assert (all (abs (w.bore - [5/3, 0.2]) < 0.02), 'code %d state %d: bore %g %g', w.code, w.state, w.bore);
%!   end
%! end

%!test
%! % Mass over the ring (axisymmetry, density*N'*N*2*pi*r): a translation
%! % along the axis carries density*pi*(r2^2 - r1^2)*h in both forms, and
%! % a thin ring (section a x a at radius R, held along the axis at one
%! % node) breathes at sqrt(E/density)/R, the mode whose radial motion has
%! % one sign; plane strain has the mass of plane stress.
%! R = 10;  a = 0.2;  E = 1000;  rho = 2;
%! map = @(s, t) [R - a / 2 + a * s, a * t];
%! for c = {1036, 3; 1044, 4; 1066, 6; 1416, 8}.'
%!   [code, nnode] = c{:};
%!   [xy, km] = plane_mesh (nnode, 2, 2, map);
%!   n = rows (xy);
%!   ep = repmat ([1 E 0.3 2], rows (km), 1);
%!   kr = zeros (n, 2);
%!   for lumped = [false true]
%!     [~, M] = mekolit_mass (xy, km, ep, kr, zeros (n, 2), struct ('density', rho, 'lumped', lumped, 'sparse', true));
%!     t = repmat ([0; 1], n, 1);
%!     ring = rho * pi * ((R + a / 2) ^ 2 - (R - a / 2) ^ 2) * a;
%!     assert (abs (t.' * full (M) * t - ring) < 1e-12 * ring, '%d lumped %d', code, lumped);
%!   end
%!   kr(1, 2) = 1;
%!   [omega, phi] = mekolit_modes (xy, km, ep, kr, 4, struct ('density', rho));
%!   u = squeeze (phi(:, 1, :));
%!   breathing = find (all (u > 0) | all (u < 0));
%!   assert (numel (breathing) == 1, '%d', code);
%!   assert (abs (omega(breathing) / (sqrt (E / rho) / R) - 1) < 2e-3, '%d: %g', code, omega(breathing));
%!   [~, Mstrain] = mekolit_mass (xy, km, [ones(rows (km), 1) * [0.3 E 0.3 1]], zeros (n, 2), zeros (n, 2), ...
%!                                struct ('density', rho));
%!   [~, Mstress] = mekolit_mass (xy, km, ones (rows (km), 1) * [0.3 E 0.3], zeros (n, 2), zeros (n, 2), ...
%!                                struct ('density', rho));
%!   assert (isequal (Mstrain, Mstress), '%d', code);
%! end
