## Plates and flat shells against closed forms and published benchmarks:
## the square plate under uniform pressure, simply supported and clamped
## (centre deflection 0.00406 and 0.00126 q a^4 / D), thin to a/t = 1000
## without locking, its natural frequencies, the patch test of constant
## curvature, and the Scordelis-Lo roof (0.3024 at the middle of the free
## edge) with the shells.

%!function [xy, km] = square_mesh (a, n, tri, jitter)
%!  % n x n cells on [0, a]^2, triangles or quadrilaterals (corners 1, 2,
%!  % 4, 3 around); jitter moves the inner nodes
%!  [X, Y] = meshgrid (linspace (0, a, n + 1));
%!  xy = [X(:), Y(:)];
%!  if nargin > 3 && jitter > 0
%!    inner = xy(:, 1) > 0 & xy(:, 1) < a & xy(:, 2) > 0 & xy(:, 2) < a;
%!    xy(inner, :) = xy(inner, :) + jitter * a / n * (rand (nnz (inner), 2) - 0.5);
%!  end
%!  id = @(i, j) i * (n + 1) + j + 1;     % column-major meshgrid: x index i, y index j
%!  km = [];
%!  for i = 0:n-1
%!    for j = 0:n-1
%!      p = id(i, j);  q = id(i + 1, j);  r = id(i + 1, j + 1);  s = id(i, j + 1);
%!      if tri
%!        km = [km; p q r; p r s];
%!      else
%!        km = [km; p q s r];
%!      end
%!    end
%!  end
%!endfunction

%!function bk = pressure_loads (xy, km, q, ndof, dof)
%!  % q per unit area on DOF dof, each element's share in equal parts at
%!  % its corners (exact for the resultant)
%!  bk = zeros (rows (xy), ndof);
%!  for e = 1:rows (km)
%!    c = km(e, :);
%!    if numel (c) == 3
%!      d = [xy(c(2), :) - xy(c(1), :); xy(c(3), :) - xy(c(1), :)];
%!      A = abs (det (d(:, 1:2))) / 2;
%!    else
%!      ring = xy(c([1 2 4 3]), 1:2);
%!      A = abs (polyarea (ring(:, 1), ring(:, 2)));
%!    end
%!    bk(c, dof) = bk(c, dof) + q * A / numel (c);
%!  end
%!endfunction

%!function w = centre_deflection (code, n, clamped, t)
%!  a = 1;  E = 1e4;  nu = 0.3;  q = -1;
%!  [xy, km] = square_mesh (a, n, code == 4003);
%!  edge = any (abs (xy - 0) < 1e-12 | abs (xy - a) < 1e-12, 2);
%!  kr = zeros (rows (xy), 3);
%!  kr(edge, 1) = 1;
%!  if clamped
%!    kr(edge, :) = 1;
%!  end
%!  bk = pressure_loads (xy, km, q, 3, 1);
%!  ep = repmat ([t E nu], rows (km), 1);
%!  [status, K, f] = mekolit_csc (xy, km, ep, kr, bk);
%!  assert (status, 1);
%!  u = reshape (mekolit_solve (K, f), 3, []).';
%!  mid = find (all (abs (xy - a / 2) < 1e-12, 2));
%!  D = E * t^3 / (12 * (1 - nu^2));
%!  w = u(mid, 1) * D / (q * a^4);
%!endfunction

%!test
%! % simply supported and clamped, converging from both sides of the
%! % mesh; thin (a/t = 100) and very thin (a/t = 1000) alike: no locking
%! for code = [4003 4004]
%!   for t = [0.01 0.001]
%!     w = arrayfun (@(n) centre_deflection (code, n, false, t), [4 8 16]);
%!     assert (abs (w(end) / 0.00406235 - 1) < 0.01, 'simply supported %d t %g: %g', code, t, w(end));
%!     assert (abs (w(end) - 0.00406235) < abs (w(1) - 0.00406235));
%!     w = arrayfun (@(n) centre_deflection (code, n, true, t), [4 8 16]);
%!     assert (abs (w(end) / 0.00126532 - 1) < 0.02, 'clamped %d t %g: %g', code, t, w(end));
%!     assert (abs (w(end) - 0.00126532) < abs (w(1) - 0.00126532));
%!   end
%! end

%!test
%! % patch test: a field of constant curvature w = (kx x^2 + ky y^2 + kxy x y)
%! % / -2 held on the boundary of a distorted mesh comes back inside, with
%! % its constant moments at every corner
%! rand ('seed', 5);
%! kx = 2e-3;  ky = -1e-3;  kxy = 3e-3;  t = 0.1;  E = 1e4;  nu = 0.25;
%! for code = [4003 4004]
%!   [xy, km] = square_mesh (2, 4, code == 4003, 0.4);
%!   x = xy(:, 1);  y = xy(:, 2);
%!   w = -(kx * x.^2 + ky * y.^2 + kxy * x .* y) / 2;
%!   field = [w, -(ky * y + kxy * x / 2), (kx * x + kxy * y / 2)];   % theta_x = dw/dy, theta_y = -dw/dx
%!   edge = any (abs (xy) < 1e-12 | abs (xy - 2) < 1e-12, 2);
%!   % held: a support where the field is 0, a prescribed value elsewhere
%!   pu = field .* edge;
%!   kr = double (edge & pu == 0);
%!   n = rows (xy);  z = zeros (n, 3);
%!   ep = repmat ([t E nu], rows (km), 1);
%!   [status, K, f] = mekolit_csc (xy, km, ep, kr, z, z, z, pu);
%!   u = mekolit_solve (K, f);
%!   assert (max (abs (u - reshape (field.', [], 1))) < 1e-12 * max (abs (field(:))));
%!   r = mekolit_results (u, xy, km, ep, kr, z, z, z, pu);
%!   D = E * t^3 / (12 * (1 - nu^2));
%!   m = D * [kx + nu * ky, ky + nu * kx, (1 - nu) / 2 * kxy];
%!   got = reshape (r.shell_forces(:, 1:columns (km), 4:6), [], 3);
%!   assert (max (max (abs (got - m))) < 1e-10 * max (abs (m)));
%!   assert (max (max (abs (reshape (r.shell_forces(:, 1:columns (km), 7:8), [], 2)))) < 1e-10 * max (abs (m)));
%! end

%!test
%! % natural frequencies of the simply supported square plate:
%! % omega_mn = pi^2 (m^2 + n^2) sqrt (D / (rho t)) / a^2
%! a = 1;  t = 0.01;  E = 2e5;  nu = 0.3;  rho = 7.8;
%! D = E * t^3 / (12 * (1 - nu^2));
%! exact = pi^2 * [2 5 5 8] * sqrt (D / (rho * t)) / a^2;
%! for code = [4003 4004]
%!   [xy, km] = square_mesh (a, 16, code == 4003);
%!   edge = any (abs (xy) < 1e-12 | abs (xy - a) < 1e-12, 2);
%!   kr = zeros (rows (xy), 3);  kr(edge, 1) = 1;
%!   omega = mekolit_modes (xy, km, repmat ([t E nu], rows (km), 1), kr, 4, struct ('density', rho));
%!   ratio = reshape (omega, 1, []) ./ exact;
%!   assert (all (abs (ratio - 1) < 0.03), '%d: %s', code, num2str (ratio));
%! end

%!test
%! % the Scordelis-Lo roof: a cylindrical shell R = 25, L = 50, 40 degrees
%! % either side of the crown, t = 0.25, E = 4.32e8, nu = 0, on rigid
%! % diaphragms at its ends, its own weight 90 per unit area; the vertical
%! % displacement at the middle of the free edge converges to 0.3024
%! % (a quarter: symmetry at x = 25 and at the crown)
%! R = 25;  L = 50;  t = 0.25;  E = 4.32e8;  phi = 40 * pi / 180;
%! err = [];
%! for n = [4 8 16]
%!   for code = [5003 5004]
%!     [st, km] = square_mesh (1, n, code == 5003);
%!     x = st(:, 1) * L / 2;  th = st(:, 2) * phi;
%!     xyz = [x, R * sin(th), R * cos(th)];      % th = 0 the crown, th = phi the free edge
%!     nn = rows (xyz);
%!     kr = zeros (nn, 6);
%!     end_ = abs (x) < 1e-9;                     % the diaphragm: v, w held
%!     kr(end_, [2 3]) = 1;
%!     mid = abs (x - L / 2) < 1e-9;              % symmetry across x
%!     kr(mid, [1 5 6]) = 1;
%!     crown = abs (th) < 1e-12;                  % symmetry across the crown
%!     kr(crown, [2 4 6]) = 1;
%!     bk = pressure_loads (st .* [L / 2, R * phi], km, -90, 6, 3);
%!     [status, K, f] = mekolit_csc (xyz, km, repmat ([t E 0], rows (km), 1), kr, bk);
%!     u = reshape (mekolit_solve (K, f), 6, []).';
%!     at = find (mid & abs (th - phi) < 1e-12);
%!     ratio = abs (u(at, 3)) / 0.3024 - 1;
%!     err(end + 1, :) = [n, code, ratio];
%!   end
%! end
%! % the quadrilateral within 2 % on 16 x 16, the triangle (whose
%! % membrane strain is constant, the stiff part of a flat triangle) within
%! % 5 %; both from below and halving the error at least every step
%! tol = [0.05 0.02];
%! for k = 1:2
%!   e = err(err(:, 2) == 5002 + k, 3);
%!   assert (all (e < 0));
%!   assert (abs (e(end)) < tol(k), 'Scordelis-Lo %d: %s', 5002 + k, num2str (e.'));
%!   assert (all (abs (e(2:end)) < 0.55 * abs (e(1:end-1))));
%! end

%!test
%! % written for ParaView, read back by VTK itself: a shell roof's triangles
%! % and quadrilaterals as VTK cells of their area (the quadrilaterals'
%! % corners 1, 2, 4, 3 around), with or without et; a plate's w along z,
%! % its rotations, and the forces per unit width at the nodes
%! for code = [5003 5004]
%!   [st, km] = square_mesh (1, 3, code == 5003);
%!   xyz = [2 * st(:, 1), 3 * sin(st(:, 2)), 3 * cos(st(:, 2))];
%!   for with_et = [false true]
%!     f = [tempname() '.vtu'];
%!     if with_et
%!       mekolit_vtk (f, xyz, km, 'et', repmat ([code columns(km) 0 0 0], rows (km), 1));
%!     else
%!       mekolit_vtk (f, xyz, km);
%!     end
%!     s = export_read (f, 'vtk');
%!     delete (f);
%!     assert (all (s.types == 5 + 4 * (code == 5004)));
%!     % the quadrilaterals are plane (each spans one angle step), so VTK's
%!     % areas sum to the facets' area: 2 * 3 sides of chord 2*3*sin(1/6)
%!     assert (abs (sum (s.cell_size) - 2 * 3 * 6 * sin (1 / 6)) < 1e-12);
%!   end
%! end
%! [xy, km] = square_mesh (1, 4, false);
%! edge = any (abs (xy) < 1e-12 | abs (xy - 1) < 1e-12, 2);
%! kr = zeros (rows (xy), 3);  kr(edge, 1) = 1;
%! bk = pressure_loads (xy, km, -1, 3, 1);
%! ep = repmat ([0.01 1e4 0.3], rows (km), 1);
%! [status, K, fv] = mekolit_csc (xy, km, ep, kr, bk);
%! u = mekolit_solve (K, fv);
%! r = mekolit_results (u, xy, km, ep, kr, bk);
%! f = [tempname() '.vtu'];
%! mekolit_vtk (f, xy, km, r);
%! s = export_read (f, 'vtk');
%! delete (f);
%! U = reshape (u, 3, []).';
%! assert (s.point_data.displacement, [zeros(rows (xy), 2), U(:, 1)], 1e-15);
%! assert (s.point_data.rotation, [U(:, 2:3), zeros(rows (xy), 1)], 1e-15);
%! assert (s.point_data.shell_forces, r.nodal_shell_forces, 1e-12);
%! mid = all (abs (xy - 0.5) < 1e-12, 2);
%! assert (r.nodal_shell_forces(mid, 4) < 0);       % sagging: the lower side in tension

%!test
%! % self weight: the loads sum to rho * g * t * area, on w for plates and
%! % on the translations for shells, triangles and warped-free
%! % quadrilaterals alike; the Scordelis-Lo roof's weight of 90 per area
%! rho = 2.5;  t = 0.2;
%! for code = [4003 4004]
%!   [xy, km] = square_mesh (2, 3, code == 4003, 0.3);
%!   % three DOFs per node tell the plate from the plane triangle (bk)
%!   bk = mekolit_body_load (xy, km, repmat ([t 1 0.3], rows (km), 1), rho, [0 0 -9.81], [], zeros (rows (xy), 3));
%!   assert (columns (bk), 3);
%!   assert (sum (bk(:, 1)), -rho * 9.81 * t * 4, 1e-12);
%!   assert (all (bk(:, 2:3)(:) == 0));
%! end
%! for code = [5003 5004]
%!   [st, km] = square_mesh (1, 4, code == 5003);
%!   xyz = [2 * st(:, 1), 3 * sin(st(:, 2)), 3 * cos(st(:, 2))];
%!   g = [0.5 -1 -9.81];
%!   bk = mekolit_body_load (xyz, km, repmat ([t 1 0.3], rows (km), 1), rho, g);
%!   area = 2 * 4 * 2 * 3 * sin (1 / 8);           % the facets of the cylinder
%!   assert (sum (bk(:, 1:3)), rho * t * area * g, 1e-12);
%!   assert (all (bk(:, 4:6)(:) == 0));
%! end

%!test
%! % a cylindrical tank of shells with a ring beam of space frames on the
%! % nodes of its top edge (one mixed mesh, ep padded for the shells),
%! % clamped at its base, under hydrostatic pressure along the elements'
%! % normals: the base moment and the radial displacement at mid height of
%! % the long clamped cylinder; reactions balance the water
%! R = 5;  H = 6;  t = 0.2;  E = 3e7;  nu = 0.2;  gamma = 10;  nc = 64;  nz = 30;
%! [T, Z] = meshgrid ((0:nc-1) * 2 * pi / nc, linspace (0, H, nz + 1));
%! xyz = [R * cos(T(:)), R * sin(T(:)), Z(:)];
%! id = @(i, j) mod (i, nc) * (nz + 1) + j + 1;     % i around, j up (0-based)
%! shells = zeros (nc * nz, 4);
%! k = 0;
%! for i = 0:nc-1
%!   for j = 0:nz-1
%!     k = k + 1;
%!     shells(k, :) = [id(i, j), id(i + 1, j), id(i, j + 1), id(i + 1, j + 1)];   % 1, 2, 4, 3 around
%!   end
%! end
%! top = [id((0:nc-1).', nz), id((1:nc).', nz)];
%! b = 0.4;  h = 0.6;  G = E / (2 * (1 + nu));
%! km = [shells; top, zeros(nc, 2)];
%! et = [repmat([5004 4 0 0 0], rows (shells), 1); repmat([120 2 0 0 0], nc, 1)];
%! ep = [repmat([t E nu 7 7 7], rows (shells), 1); repmat([E G b*h^3/12 h*b^3/12 0.2*b*h^3/3 b*h], nc, 1)];
%! n = rows (xyz);  z6 = zeros (n, 6);
%! kr = z6;  kr(abs (xyz(:, 3)) < 1e-9, :) = 1;
%! p = gamma * (H - reshape (xyz(shells, 3), [], 4));
%! bk = mekolit_face_load (xyz, shells, -p, 'shell', z6);   % the normals point inwards here
%! radial = sum (sum (bk(:, 1:2) .* xyz(:, 1:2), 2)) / R;
%! % each facet's force along its normal, gamma*H^2/2 times its chord, split
%! % onto its two edges at +-pi/nc from its middle
%! assert (radial, gamma * H^2 / 2 * nc * R * sin (2 * pi / nc), 1e-9 * abs (radial));
%! [status, K, f] = mekolit_csc (xyz, km, ep, kr, bk, z6, z6, z6, et);
%! u = mekolit_solve (K, f);
%! r = mekolit_results (u, xyz, km, ep, kr, bk, z6, z6, z6, et);
%! assert (norm (sum (r.reactions(:, 1:3))) < 1e-8 * radial);
%! beta = (3 * (1 - nu^2) / (R^2 * t^2)) ^ 0.25;
%! M0 = (1 - 1 / (beta * H)) * gamma * R * H * t / sqrt (12 * (1 - nu^2));
%! base = 1:nz:rows (shells);                      % the elements at the base; their x along the hoop
%! my = r.shell_forces(base, [1 2], 5);            % the corners at the base
%! assert (abs (mean (abs (my(:))) / M0 - 1) < 0.03, 'base moment %g against %g', mean (abs (my(:))), M0);
%! zm = H / 2;
%! w = gamma * R^2 / (E * t) * (H - zm - exp (-beta * zm) * (H * cos (beta * zm) + (H - 1 / beta) * sin (beta * zm)));
%! mid = abs (xyz(:, 3) - zm) < 1e-9;
%! U = reshape (u, 6, []).';
%! assert (abs (mean (hypot (U(mid, 1), U(mid, 2))) / w - 1) < 0.01);

%!test
%! % heated plates and shells: free, a temperature difference dTz across
%! % the thickness bends them to the curvature alpha*dTz/t without moments;
%! % held, the moments -D*(1 + nu)*alpha*dTz/t; a uniform change dT held
%! % in a shell gives the membrane forces -E*t*alpha*dT/(1 - nu)
%! t = 0.1;  E = 1e4;  nu = 0.3;  alpha = 1e-5;  dTz = 40;  dT = 25;
%! D = E * t^3 / (12 * (1 - nu^2));  k = alpha * dTz / t;
%! for code = [14003 14004]
%!   [xy, km] = square_mesh (2, 4, code == 14003, 0.3);
%!   n = rows (xy);  z = zeros (n, 3);
%!   ep = repmat ([t E nu alpha dTz], rows (km), 1);
%!   % free: held at one node only
%!   kr = z;  kr(1, :) = 1;
%!   [~, K, f] = mekolit_csc (xy, km, ep, kr, z);
%!   u = reshape (mekolit_solve (K, f), 3, []).';
%!   x = xy(:, 1) - xy(1, 1);  y = xy(:, 2) - xy(1, 2);
%!   assert (u(:, 1), -k * (x.^2 + y.^2) / 2, 1e-12);       % w of the free curvature
%!   r = mekolit_results (reshape (u.', [], 1), xy, km, ep, kr, z);
%!   assert (max (abs (r.shell_forces(:)(~isnan (r.shell_forces(:))))) < 1e-10 * D * k);
%!   % held everywhere
%!   r = mekolit_results (zeros (3 * n, 1), xy, km, ep, ones (n, 3), z);
%!   m = reshape (r.shell_forces(:, 1:columns (km), 4:6), [], 3);
%!   assert (m, repmat (-D * (1 + nu) * k * [1 1 0], rows (m), 1), 1e-12 * D * k);
%! end
%! for code = [15003 15004]
%!   [st, km] = square_mesh (1, 2, code == 15003);
%!   xyz = [st, zeros(rows (st), 1)] * [0.6 0 0.8; 0 1 0; -0.8 0 0.6];   % a tilted plane
%!   n = rows (xyz);
%!   ep = repmat ([t E nu alpha dT dTz], rows (km), 1);
%!   r = mekolit_results (zeros (6 * n, 1), xyz, km, ep, ones (n, 6), zeros (n, 6));
%!   F = reshape (r.shell_forces(:, 1:columns (km), :), [], 8);
%!   held = [-E * t * alpha * dT / (1 - nu) * [1 1 0], -D * (1 + nu) * k * [1 1 0], 0, 0];
%!   assert (F, repmat (held, rows (F), 1), 1e-10 * E * t * alpha * dT);
%! end

%!test
%! % the pinched hemisphere with an 18 degree hole (R = 10, t = 0.04,
%! % E = 6.825e7, nu = 0.3, forces 2 in and out at the equator; a quarter):
%! % the displacement under the load converges to 0.094 (within 2 % on
%! % 16 x 16 elements, the warped quadrilaterals projected), from below
%! R = 10;  t = 0.04;  E = 6.825e7;  nu = 0.3;
%! for code = [5004 5003]
%!   got = [];
%!   for n = [8 16]
%!     [A, P] = meshgrid (linspace (0, pi / 2, n + 1), linspace (18, 90, n + 1) * pi / 180);
%!     xyz = R * [sin(P(:)) .* cos(A(:)), sin(P(:)) .* sin(A(:)), cos(P(:))];
%!     id = @(i, j) i * (n + 1) + j + 1;
%!     km = zeros (n * n, 4);
%!     for i = 0:n-1
%!       for j = 0:n-1
%!         km(i * n + j + 1, :) = [id(i, j), id(i + 1, j), id(i, j + 1), id(i + 1, j + 1)];
%!       end
%!     end
%!     if code == 5003
%!       km = [km(:, [1 2 4]); km(:, [1 4 3])];
%!     end
%!     nn = rows (xyz);
%!     kr = zeros (nn, 6);
%!     kr(abs (xyz(:, 2)) < 1e-9, [2 4 6]) = 1;     % symmetry about y = 0
%!     kr(abs (xyz(:, 1)) < 1e-9, [1 5 6]) = 1;     % and about x = 0
%!     eq = abs (xyz(:, 3)) < 1e-9;
%!     a = find (eq & abs (xyz(:, 2)) < 1e-9);
%!     b = find (eq & abs (xyz(:, 1)) < 1e-9);
%!     kr(b, 3) = 1;                                 % the rigid motion along z
%!     bk = zeros (nn, 6);
%!     bk(a, 1) = 1;  bk(b, 2) = -1;
%!     [status, K, f] = mekolit_csc (xyz, km, repmat ([t E nu], rows (km), 1), kr, bk);
%!     u = reshape (mekolit_solve (K, f), 6, []).';
%!     got(end + 1) = u(a, 1);
%!   end
%!   assert (abs (got(end) / 0.094 - 1) < 0.02, 'hemisphere %d: %s', code, num2str (got));
%!   assert (got(1) < got(end));
%! end

%!test
%! % the pinched cylinder with rigid diaphragms (R = 300, L = 600, t = 3,
%! % E = 3e6, nu = 0.3, a pair of unit forces; an eighth): the deflection
%! % under the load tends to 1.8248e-5 (within 3 % on 16 x 16)
%! R = 300;  L = 600;  t = 3;  E = 3e6;  nu = 0.3;  n = 16;
%! [X, T] = meshgrid (linspace (0, L / 2, n + 1), linspace (0, pi / 2, n + 1));
%! xyz = [X(:), R * cos(T(:)), R * sin(T(:))];
%! id = @(i, j) i * (n + 1) + j + 1;
%! km = zeros (n * n, 4);
%! for i = 0:n-1
%!   for j = 0:n-1
%!     km(i * n + j + 1, :) = [id(i, j), id(i + 1, j), id(i, j + 1), id(i + 1, j + 1)];
%!   end
%! end
%! nn = rows (xyz);  x = xyz(:, 1);  y = xyz(:, 2);  z = xyz(:, 3);
%! kr = zeros (nn, 6);
%! kr(abs (x) < 1e-9, [2 3 4]) = 1;                % the diaphragm
%! kr(abs (x - L / 2) < 1e-9, [1 5 6]) = 1;        % symmetry across the middle
%! kr(abs (y) < 1e-9, [2 4 6]) = 1;
%! kr(abs (z) < 1e-9, [3 4 5]) = 1;
%! at = find (abs (x - L / 2) < 1e-9 & abs (y) < 1e-9);
%! bk = zeros (nn, 6);  bk(at, 3) = -1 / 4;
%! [status, K, f] = mekolit_csc (xyz, km, repmat ([t E nu], rows (km), 1), kr, bk);
%! u = reshape (mekolit_solve (K, f), 6, []).';
%! assert (abs (-u(at, 3) / 1.8248e-5 - 1) < 0.03);

%!test
%! % on the ranks of mekolit_mpi: a shell roof with a ring of space frames
%! % solves as in the module, and the ranks' forces per unit width are
%! % mekolit_results' on the same displacements
%! [st, km] = square_mesh (1, 4, false);
%! xyz = [20 * st(:, 1), 10 * sin(st(:, 2)), 10 * cos(st(:, 2))];
%! n = rows (xyz);
%! edge = find (abs (st(:, 2) - 1) < 1e-12);
%! [~, o] = sort (xyz(edge, 1));
%! edge = edge(o);
%! frames = [edge(1:end-1), edge(2:end)];
%! kmx = [km; frames, zeros(rows (frames), 2)];
%! et = [repmat([5004 4 0 0 0], rows (km), 1); repmat([120 2 0 0 0], rows (frames), 1)];
%! ep = [repmat([0.1 3e7 0.2 0 0 0], rows (km), 1); repmat([3e7 1.25e7 1e-3 2e-3 1e-3 0.1], rows (frames), 1)];
%! z = zeros (n, 6);
%! kr = z;  kr(abs (st(:, 1)) < 1e-12 | abs (st(:, 1) - 1) < 1e-12, 1:3) = 1;
%! bk = mekolit_body_load (xyz, km, ep(1:rows (km), :), 25, [0 0 -9.81], et(1:rows (km), :), z);
%! [~, K, f] = mekolit_csc (xyz, kmx, ep, kr, bk, z, z, z, et);
%! u0 = mekolit_solve (K, f);
%! [u, info, r] = mekolit_mpi (2, xyz, kmx, ep, kr, bk, z, z, z, et, struct ('solver', 'mumps', 'mpirun', 'timeout 120 mpirun'));
%! assert (max (abs (u(:) - u0(:))) < 1e-9 * max (abs (u0(:))));
%! ref = mekolit_results (u, xyz, kmx, ep, kr, bk, z, z, z, et);
%! given = ~isnan (ref.shell_forces);
%! assert (isequal (given, ~isnan (r.shell_forces)));
%! assert (max (abs (r.shell_forces(given) - ref.shell_forces(given))) < 1e-9 * max (abs (ref.shell_forces(given))));
