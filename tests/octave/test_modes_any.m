## mekolit_modes of any model through its options struct: closed forms of
## space frames, bars, a spring-mass oscillator and a shear frame with point
## masses; convergence of the eight-node quadrilateral; springs, prescribed
## DOFs and skew supports by name; the sparse path against the dense one.

%!function [xy, km, kr] = line_x (n, L, n_dof)
%!  % n members along x from 0 to L in space, node 1 clamped
%!  xy = [linspace(0, L, n+1).' zeros(n+1, 2)];
%!  km = [(1:n).' (2:n+1).'];
%!  kr = zeros (n+1, n_dof);  kr(1, :) = 1;
%!endfunction

%!test
%! % space-frame cantilever: first bending frequency in both planes,
%! % 1.8751^2*sqrt(E*I/(mu*L^4)), and the first torsion frequency,
%! % pi/(2L)*sqrt(G*It/(mu*(Iy+Iz)/A)), consistent and lumped, rolled section too
%! E = 2e3; G = 800; Iy = 2e-3; Iz = 5e-3; It = 3e-3; A = 0.3; mu = 1.2; L = 10; n = 40;
%! [xy, km, kr] = line_x (n, L, 6);
%! bend = 1.875104069^2 * sqrt (E * [Iy; Iz] / (mu * L^4));
%! twist = pi / (2 * L) * sqrt (G * It / (mu * (Iy + Iz) / A));
%! for c = 1:3
%!   ep = repmat ([E G Iy Iz It A], n, 1);
%!   expect = [bend; twist];
%!   if c == 3
%!     ep = [ep, repmat(90, n, 1)];        % code 121: Iy and Iz change planes
%!   end
%!   o = struct ('density', mu, 'lumped', c == 2);
%!   omega = mekolit_modes (xy, km, ep, kr, 8, o);
%!   for f = expect.'
%!     assert (min (abs (omega - f)) / f < 2e-3, sprintf ('case %d, %g not in %s', c, f, mat2str (omega.', 6)));
%!   end
%! end

%!test
%! % axial frequencies of a bar fixed at one end: (2j-1)*pi/(2L)*sqrt(EA/mu);
%! % the consistent mass from above, the lumped one from below
%! EA = 7; mu = 0.4; L = 3; n = 60;
%! [xy, km, kr] = line_x (n, L, 3);
%! kr(:, 2:3) = 1;
%! exact = (2 * (1:3).' - 1) * pi / (2 * L) * sqrt (EA / mu);
%! wc = mekolit_modes (xy, km, repmat (EA, n, 1), kr, 3, struct ('density', mu));
%! wl = mekolit_modes (xy, km, repmat (EA, n, 1), kr, 3, struct ('density', mu, 'lumped', true));
%! assert (all (abs (wc - exact) ./ exact < 1e-3));
%! assert (all (abs (wl - exact) ./ exact < 1e-3));
%! assert (all (wc > exact) && all (wl < exact));

%!test
%! % spring-mass oscillator: a massless bar and a spring sc side by side on
%! % a point mass, sqrt((EA/L + k)/m)
%! xy = [0 0; 2 0];  km = [1 2];  EA = 6;  k = 4;  m = 0.5;
%! kr = [1 1; 0 1];
%! sc = [0 0; k 0];  pm = [0 0; m 0];
%! [omega, phi] = mekolit_modes (xy, km, EA, kr, 1, struct ('sc', sc, 'point_mass', pm));
%! assert (omega, sqrt ((EA / 2 + k) / m), 1e-13);
%! assert (phi(2, 1), 1 / sqrt (m), 1e-13);

%!test
%! % two-storey shear frame: massless columns clamped into rigid floors (the
%! % floor's rotations held, its two nodes tied in x), storey masses as
%! % point masses; against the 2 x 2 problem of the storey stiffnesses
%! % k = 2*12*EI/h^3
%! h = [3; 2.5];  EI = [5; 2];  m = [4; 1.5];
%! xy = [0 0; 6 0; 0 3; 6 3; 0 5.5; 6 5.5];
%! km = [1 3; 2 4; 3 5; 4 6];
%! ep = [EI(1) 1e3 0 0; EI(1) 1e3 0 0; EI(2) 1e3 0 0; EI(2) 1e3 0 0];
%! kr = [1 1 1; 1 1 1; 0 1 1; 0 1 1; 0 1 1; 0 1 1];
%! li = zeros (6, 3);  li(3:4, 1) = 1;  li(5:6, 1) = 2;
%! pm = zeros (6, 3);  pm(3, 1) = m(1);  pm(6, 1) = m(2);
%! k = 24 * EI ./ h .^ 3;
%! exact = sqrt (sort (eig ([k(1)+k(2) -k(2); -k(2) k(2)], diag (m))));
%! [omega, phi] = mekolit_modes (xy, km, ep, kr, 2, struct ('li', li, 'point_mass', pm));
%! assert (omega, exact, 1e-12 * exact(2));
%! assert (phi(3, 1, :), phi(4, 1, :));      % the floor moves as one
%! assert (squeeze (phi([3 5], 1, 1)) .' * diag (m) * squeeze (phi([3 5], 1, 1)), 1, 1e-12);

%!test
%! % eight-node quadrilateral cantilever (plane stress, L/h = 10): the first
%! % frequency falls under refinement with shrinking steps, towards the
%! % beam's 1.8751^2*sqrt(EI/(rho*A*L^4)) (less a little for shear)
%! L = 10; h = 1; t = 0.2; E = 1e4; nu = 0.3; rho = 2;
%! beam = 1.875104069^2 * sqrt (E * t * h^3 / 12 / (rho * t * h * L^4));
%! w = [];
%! for nx = [4 8 16]
%!   ny = nx / 4;
%!   [X, Y] = meshgrid (linspace (0, L, 2*nx+1), linspace (0, h, 2*ny+1));
%!   xy = [X(:) Y(:)];
%!   id = reshape (1:numel (X), 2*ny+1, 2*nx+1);
%!   km = zeros (nx*ny, 8);
%!   for i = 1:nx
%!     for j = 1:ny
%!       c = 2*i-1; r = 2*j-1;             % lower left corner at (row r, column c)
%!       km((i-1)*ny+j, :) = [id(r+2, c+2) id(r, c+2) id(r+2, c) id(r, c) id(r+1, c+2) id(r+1, c) id(r+2, c+1) id(r, c+1)];
%!     end
%!   end
%!   kr = zeros (rows (xy), 2);
%!   kr(X(:) == 0, :) = 1;
%!   kr(setdiff (1:rows (xy), km(:)), :) = 1;   % the cells' centres are no nodes of the mesh
%!   omega = mekolit_modes (xy, km, repmat ([t E nu], rows (km), 1), kr, 1, struct ('density', rho));
%!   w(end+1) = omega;
%! end
%! assert (all (diff (w) < 0));
%! assert (abs (w(3) - w(2)) < abs (w(2) - w(1)) / 4);
%! assert (w(3) < beam && w(3) > 0.97 * beam);

%!test
%! % prescribed DOFs are fixed, like supports; springs and skew supports by
%! % name: a truss turned by 30 degrees on a skew roller of 30 degrees
%! % vibrates as the same truss on a plain roller
%! xy = [0 0; 2 0; 4 0; 1 1.5; 3 1.5];
%! km = [1 2; 2 3; 1 4; 4 2; 2 5; 5 3; 4 5];
%! EA = repmat (10, 7, 1);
%! kr = zeros (5, 2);  kr(1, :) = 1;  kr(3, 2) = 1;
%! o = struct ('density', 0.3);
%! w0 = mekolit_modes (xy, km, EA, kr, 4, o);
%! c = cosd (30);  s = sind (30);
%! turned = xy * [c s; -s c];
%! kr2 = zeros (5, 2);  kr2(1, :) = 1;
%! o2 = o;  o2.skew_flag = [0 0 1 0 0].';  o2.skew_data = [zeros(2, 3); 30 0 0; zeros(2, 3)];
%! w1 = mekolit_modes (turned, km, EA, kr2, 4, o2);
%! assert (w1, w0, 1e-8 * w0(end));
%! % node 3 held in y by a prescribed value instead of the support
%! kr3 = kr;  kr3(3, 2) = 0;
%! o3 = o;  o3.pu = zeros (5, 2);  o3.pu(3, 2) = 0.01;
%! assert (mekolit_modes (xy, km, EA, kr3, 4, o3), w0, 1e-12 * w0(end));
%! % a stiff spring instead: close to the support, and below it
%! o4 = o;  o4.sc = zeros (5, 2);  o4.sc(3, 2) = 1e7;
%! w4 = mekolit_modes (xy, km, EA, kr3, 4, o4);
%! assert (all (w4 <= w0 * (1 + 1e-12)) && all (abs (w4 - w0) ./ w0 < 1e-4));

%!test
%! % a pin and a skew roller: the roller's direction decides whether the
%! % rotation about the pin is held (45 degrees, along the radius) or free
%! % (135 degrees, across it), in mekolit's turned DOFs of the skew node
%! xy = [0 0; 2 0; 1 1];  km = [1 2; 2 3; 3 1];  EA = [5; 5; 5];
%! kr = zeros (3, 2);  kr(1, :) = 1;
%! o = struct ('density', 1, 'skew_flag', [0; 0; 1], 'skew_data', [0 0 0; 0 0 0; 45 0 0]);
%! omega = mekolit_modes (xy, km, EA, kr, 3, o);
%! assert (all (omega > 0.1));
%! o.skew_data(3, 1) = 135;
%! try
%!   mekolit_modes (xy, km, EA, kr, 3, o);
%!   error ('no refusal');
%! catch err
%!   assert (err.identifier, 'mekolit:mechanism');
%!   assert (! isempty (strfind (err.message, 'Drehung um die z-Achse')), err.message);
%! end

%!test
%! % the sparse path (eigs on the sparse factor) against the dense one on a
%! % model of 600 DOFs, mass-normalised shapes alike
%! [xy, km, kr] = line_x (100, 10, 6);
%! ep = repmat ([2e3 800 2e-3 5e-3 3e-3 0.3], 100, 1);
%! o = struct ('density', 1.2, 'sparse', true);
%! [ws, ps] = mekolit_modes (xy, km, ep, kr, 5, o);
%! o.sparse = false;
%! [wd, pd] = mekolit_modes (xy, km, ep, kr, 5, o);
%! assert (ws, wd, 1e-9 * wd(end));
%! for j = 1:5
%!   assert (abs (ps(:, :, j)(:).' * pd(:, :, j)(:)) / (norm (ps(:, :, j)(:)) * norm (pd(:, :, j)(:))), 1, 1e-6);
%! end
%! % a section with Iy = Iz: pairs of equal frequencies, whose shapes the
%! % sparse path gives the same in every call
%! ep(:, 3:4) = 3e-3;
%! o.sparse = true;
%! [w1, p1] = mekolit_modes (xy, km, ep, kr, 4, o);
%! [w2, p2] = mekolit_modes (xy, km, ep, kr, 4, o);
%! assert (w1(2), w1(1), 1e-9 * w1(1));
%! assert (isequal (p1, p2) && isequal (w1, w2));

%!error <mekolit_modes: erlaubt sind density> mekolit_modes ([0; 1], [1 2], [1 1], [1 1; 0 0], 1, struct ('bk', 1))
%!error id=mekolit:modeOption mekolit_modes ([0; 1], [1 2], [1 1], [1 1; 0 0], 1, struct ('sparse', 3))
%!error id=mekolit:modeOption mekolit_modes ([0; 1], [1 2], [1 1], [1 1; 0 0], 1, struct ('li', {1, 2}))
%!error id=mekolit:massDensity mekolit_modes ([0; 1], [1 2], [1 1 0], [1 1; 0 0], 1, struct ('density', -1))
%!error <keine Masse an freien Freiheitsgraden: opts.density> mekolit_modes ([0 0; 1 0], [1 2], 1, [1 1; 0 1], 1, struct ())
%!error id=mekolit:mechanism mekolit_modes ([0 0; 1 0], [1 2], 1, [0 0; 0 0], 1, struct ('density', 1))

%!test
%! % a mechanism: a square of four bars without its diagonal, held at
%! % both lower nodes, sways
%! xy = [0 0; 1 0; 1 1; 0 1];
%! km = [1 2; 2 3; 3 4; 4 1];
%! kr = [1 1; 1 1; 0 0; 0 0];
%! try
%!   mekolit_modes (xy, km, ones (4, 1), kr, 1, struct ('density', 1));
%!   error ('no refusal');
%! catch err
%!   assert (err.identifier, 'mekolit:mechanism');
%! end
%! % with the diagonal it stands
%! omega = mekolit_modes (xy, [km; 1 3], ones (5, 1), kr, 1, struct ('density', 1));
%! assert (omega > 0);

%!test
%! % a mechanism that no rigid motion shows: a chain of two bars on two
%! % supports, its middle node free to move across; rounding may leave
%! % the factor a tiny pivot, the test of mekolit_solve still refuses it
%! xy = [0 0; 1 0; 2 0];
%! km = [1 2; 2 3];
%! kr = [1 1; 0 0; 1 1];
%! try
%!   mekolit_modes (xy, km, [1; 1], kr, 1, struct ('density', 1));
%!   error ('no refusal');
%! catch err
%!   assert (err.identifier, 'mekolit:mechanism');
%! end
