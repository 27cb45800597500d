## mekolit_body_load: the total of the nodal loads is the weight for every
## element type; cantilevers under self weight against closed forms; on
## frames the loads equal the element vector of the same member load.

%!function [xy, km, ep, measure] = one_model (code)
%!  % a small mesh of one type and its total length, or area times t
%!  switch code
%!    case {10, 11, 20, 10020, 21, 22, 23, 24}
%!      xy = [0 0; 3 4; 7 4; 7 0];  km = [1 2; 2 3; 4 3];  measure = 5 + 4 + 4;
%!      np = struct ('c10', 1, 'c11', 3, 'c20', 4, 'c10020', 3, 'c21', 7, 'c22', 9, 'c23', 6, 'c24', 13);
%!      ep = ones (3, np.(sprintf ('c%d', code)));
%!    case {15, 17, 10015}
%!      xy = [0; 2; 5; 4.5];  km = [1 2; 3 2; 3 4];  measure = 2 + 3 + 0.5;
%!      ep = ones (3, 3 + (code == 17) - (code == 10015));
%!    case {110, 111, 120, 121, 122, 123, 124, 125}
%!      xy = [0 0 0; 2 3 6; 2 3 0; 0 0 5];  km = [1 2; 2 3; 4 1];  measure = 7 + 6 + 5;
%!      np = struct ('c110', 1, 'c111', 3, 'c120', 6, 'c121', 7, 'c122', 14, 'c123', 16, 'c124', 13, 'c125', 22);
%!      ep = ones (3, np.(sprintf ('c%d', code)));
%!    case 1036
%!      xy = [0 0; 2 0; 0 1; 2.5 1.5];  km = [1 2 3; 2 4 3];  ep = [0.5 1 0.3; 0.2 1 0.3];
%!      measure = 1 * 0.5 + 0.5 * abs (det ([0.5 1.5; -2 1])) * 0.2;
%!    case 1416
%!      % one quadrilateral with a curved edge: corners (2,1) (2,-1) (-2,1)
%!      % (-2,-1), the mid-side node of edge 1-2 pushed out to (2.6, 0)
%!      xy = [2 1; 2 -1; -2 1; -2 -1; 2.6 0; -2 0; 0 1; 0 -1];
%!      km = 1:8;  ep = [0.4 1 0.3];
%!      measure = (8 + 4 / 3 * 0.6 * 2 / 2) * 0.4;  % the parabolic bulge: 2/3 * 0.6 * 2
%!  end
%!endfunction

%!test
%! % every type: the loads sum to rho*g times the length (area times t)
%! rho = 2.5;
%! for code = [10 11 15 17 10015 20 10020 21 22 23 24 110 111 120 121 122 123 124 125 1036 1416]
%!   [xy, km, ep, measure] = one_model (code);
%!   nc = columns (xy);
%!   g = [0.3 -9.81 1.7](1:nc);
%!   bk = mekolit_body_load (xy, km, ep, rho, g, [code * ones(rows (km), 1), zeros(rows (km), 4)]);
%!   nt = min (nc, columns (bk));  % translations: one for beams
%!   err = max (abs (sum (bk(:, 1:nt), 1) - rho * measure * g(1:nt)));
%!   assert (err < 1e-11 * rho * measure * 10, sprintf ('code %d: off by %g', code, err));
%! end

%!test
%! % the loads of plane and space frames, released or not, are the element
%! % vector of the same uniform member load (mode 0, per member length)
%! rho = 1.5;
%! xy = [0 0; 3 4; 7 4];  km = [1 2; 3 2];
%! g = [0.5 -9];
%! for rel = {[0 0], [0 1], [1 0], [1 1]}
%!   base = [2 100 0 0 0 0 0 rel{1}];
%!   ep0 = [base; 3 200 0 0 0 0 0 1 0];
%!   epq = ep0;  epq(:, 3:6) = repmat (rho * [g g], 2, 1);
%!   z = zeros (3, 3);
%!   bk = mekolit_body_load (xy, km, ep0, rho, g, [], z);
%!   [~, ~, f0] = mekolit (xy, km, ep0, z, bk);
%!   [~, ~, fq] = mekolit (xy, km, epq, z, z);
%!   assert (f0, fq, 1e-12 * norm (fq));
%! end
%! xy = [0 0 0; 2 3 6; 2 3 0];  km = [1 2; 3 2];
%! g = [0.5 -9 2];
%! for rel = [0 4 5 6 56 456]
%!   ep0 = [1 2 3 4 5 6 30 zeros(1, 7) 0 rel; 2 1 4 3 2 6 -70 zeros(1, 7) rel 56];
%!   epq = ep0;  epq(:, 8:13) = repmat (rho * [g g], 2, 1);
%!   z = zeros (3, 6);
%!   bk = mekolit_body_load (xy, km, ep0, rho, g, [], z);
%!   [~, ~, f0] = mekolit (xy, km, ep0, z, bk);
%!   [~, ~, fq] = mekolit (xy, km, epq, z, z);
%!   assert (f0, fq, 1e-12 * norm (fq));
%! end

%!function r = run_frame (xy, km, ep, kr, bk)
%!  [~, B, f] = mekolit (xy, km, ep, kr, bk);
%!  r = mekolit_results (mekolit_solve (B, f), xy, km, ep, kr, bk);
%!endfunction

%!test
%! % with two outputs the weight of a loaded frame joins its member load in
%! % its own mode: the same system and the same end forces as that member
%! % load written out; a column under gravity in mode 1 (no horizontal
%! % projection) keeps it at its nodes, as does the beam with g's x part
%! rho = 0.8;  g = [0.4 -9];
%! xy = [0 0; 0 4; 3 8; 7 8];  km = [1 2; 2 3; 4 3];
%! kr = [1 1 1; 0 0 0; 0 0 0; 1 1 0];  z = zeros (4, 3);
%! for mode = 0:2
%!   ep = [5 100 0 -1 0 -2 mode 0 0; 6 200 1 -1 1 -1 mode 0 1; 7 300 0 0 0 0 mode 0 0];
%!   [bk, ep1] = mekolit_body_load (xy, km, ep, rho, g, [], z);
%!   % by hand: w in the member's terms, (w_x, w_y) per length
%!   epq = ep;
%!   for e = 1:3
%!     d = diff (xy(km(e, :), :));  c = d / norm (d);
%!     switch mode
%!       case 0, p = rho * g;
%!       case 1, p = rho * g ./ abs ([c(2) c(1)]);
%!       case 2, p = rho * [c * g.', [-c(2) c(1)] * g.'];
%!     end
%!     if mode == 1 && any (g ~= 0 & abs ([c(2) c(1)]) == 0)
%!       continue;  % column and beam: no projection across a component
%!     end
%!     epq(e, 3:6) = epq(e, 3:6) + [p p];
%!   end
%!   assert (ep1, epq, 1e-12);
%!   assert (any (bk(:)), mode == 1);
%!   r1 = run_frame (xy, km, ep1, kr, bk);
%!   rq = run_frame (xy, km, epq, kr, bk);
%!   assert (r1.end_forces, rq.end_forces, 1e-12);
%!   % with one output, the same displacements
%!   r0 = run_frame (xy, km, ep, kr, mekolit_body_load (xy, km, ep, rho, g, [], z));
%!   assert (r0.displacements, r1.displacements, 1e-12);
%! end

%!test
%! % cantilevers under self weight: root moment w*L^2/2 and, the consistent
%! % loads giving exact nodal values, the tip deflection w*L^4/(8*EI) of a
%! % line beam, a plane frame and a space frame of four members
%! n = 4;  L = 3;  EI = 7;  rho = 2;  grav = 9.81;  w = rho * grav;
%! s = linspace (0, L, n + 1).';
%! km = [(1:n).' (2:n+1).'];
%! % line beam, g along -w
%! kr = zeros (n + 1, 2);  kr(1, :) = 1;
%! ep = repmat ([EI 0 0], n, 1);
%! bk = mekolit_body_load (s, km, ep, rho, -grav, [], zeros (n + 1, 2));
%! [~, B, f] = mekolit (s, km, ep, kr, bk);  u = mekolit_solve (B, f);
%! r = mekolit_results (u, s, km, ep, kr, bk);
%! assert (r.reactions(1, :), [w * L, w * L^2 / 2], -1e-12);
%! assert (u(end - 1), -w * L^4 / (8 * EI), -1e-12);
%! % plane frame along x, g along -y
%! xy = [s, zeros(n + 1, 1)];
%! kr = zeros (n + 1, 3);  kr(1, :) = 1;
%! ep = repmat ([EI 1e3 0 0], n, 1);
%! bk = mekolit_body_load (xy, km, ep, rho, [0 -grav], [], zeros (n + 1, 3));
%! [~, B, f] = mekolit (xy, km, ep, kr, bk);  u = mekolit_solve (B, f);
%! r = mekolit_results (u, xy, km, ep, kr, bk);
%! assert (r.reactions(1, :), [0, w * L, w * L^2 / 2], 1e-12 * w * L^2);
%! assert (u(end - 1), -w * L^4 / (8 * EI), -1e-12);
%! % space frame along y, g along -z: bending about local y (E*Iy = EI)
%! xy = [zeros(n + 1, 1), s, zeros(n + 1, 1)];
%! kr = zeros (n + 1, 6);  kr(1, :) = 1;
%! ep = repmat ([1 1 EI 3 * EI 1 1], n, 1);
%! bk = mekolit_body_load (xy, km, ep, rho, [0 0 -grav], [], zeros (n + 1, 6));
%! [~, B, f] = mekolit (xy, km, ep, kr, bk);  u = mekolit_solve (B, f);
%! r = mekolit_results (u, xy, km, ep, kr, bk);
%! assert (r.reactions(1, 3), w * L, -1e-12);
%! assert (abs (r.reactions(1, 4)), w * L^2 / 2, -1e-12);
%! assert (u(end - 3), -w * L^4 / (8 * EI), -1e-12);

%!test
%! % the constant-strain triangle: a third of its weight at each corner
%! bk = mekolit_body_load ([0 0; 4 0; 1 3], [1 2 3], [0.5 1 0.3], 2, [0 -10]);
%! assert (bk, repmat ([0, -2 * 0.5 * 6 * 10 / 3], 3, 1), 1e-12);
%! % added into a given bk, rho per element
%! bk = mekolit_body_load ([0 0; 4 0; 1 3; 5 3], [1 2 3; 2 4 3], [1 1 0.3; 1 1 0.3], [1; 3], [0 -1], [], ones (4, 2));
%! assert (sum (bk(:, 2)), 4 - 6 - 18, 1e-12);
%! assert (bk(:, 1), ones (4, 1));

%!test
%! % a mixed model through et: bars (code 10, the first two DOFs) among
%! % plane frames; each element's type decides its loads
%! xy = [0 0; 4 0; 4 3];  km = [1 2; 2 3; 1 3];
%! et = [20 2 0 0 0; 10 2 0 0 0; 10 2 0 0 0];
%! bk = mekolit_body_load (xy, km, ones (3, 4), [1; 2; 3], [0 -1], et);
%! assert (size (bk), [3 3]);
%! assert (sum (bk(:, 2)), -(4 + 2 * 3 + 3 * 5), 1e-12);
%! assert (bk(:, 3), [4^2 / 12; -4^2 / 12; 0] * -1, 1e-12);  % moments of the frame only

%!test
%! % solids: the loads sum to the weight on a skewed block of every kind
%! % (thermal variants alike); a curved element, its volume grown by a
%! % mid-edge node pushed out by d, weighs its curved volume (hexahedron
%! % 8 + 4d/3, tetrahedron 1/6 + d/6); a straight ten-node tetrahedron
%! % puts -1/20 of its weight at the corners and 1/5 at the mid-edge nodes
%! A = [2 0.3 0.1; 0.2 1 -0.1; 0.1 0.2 0.8];
%! g = [0.3 -9.81 1.7];
%! for kind = {'tet4', 3004; 'tet10', 3010; 'hex8', 3008; 'hex20', 3020}.'
%!   [xy, km] = solid_box_mesh (kind{1}, [2 1 2], @(q) q * A.', 0.2);
%!   for code = kind{2} + [0 10000]
%!     ep = repmat ([100 0.3 1e-5 20](1:2 + 2 * (code > 10000)), rows (km), 1);
%!     bk = mekolit_body_load (xy, km, ep, 2.5, g);
%!     assert (sum (bk, 1), 2.5 * det (A) * g, 1e-12 * 25 * det (A));
%!   end
%! end
%! d = 0.3;
%! hex = [-1 -1 -1; 1 -1 -1; 1 1 -1; -1 1 -1; -1 -1 1; 1 -1 1; 1 1 1; -1 1 1; 0 -1 -1; -1 0 -1; -1 -1 0; ...
%!        1 0 -1; 1 -1 0; 0 1 -1; 1 1 0; -1 1 0; 0 -1 1; -1 0 1; 1 0 1; 0 1 1];
%! hex(9, 2) = -1 - d;  % mid-edge node of the edge 1-2 pushed out of the face y = -1
%! bk = mekolit_body_load (hex, 1:20, [1 0.3], 2, [0 0 -1]);
%! assert (sum (bk(:, 3)), -2 * (8 + 4 * d / 3), 1e-13);
%! tet = [0 0 0; 1 0 0; 0 1 0; 0 0 1; 0.5 0 0; 0.5 0.5 0; 0 0.5 0; 0 0 0.5; 0 0.5 0.5; 0.5 0 0.5];
%! bk = mekolit_body_load (tet, 1:10, [1 0.3], 6, [0 0 -1]);
%! assert (bk(:, 3).', [0.05 * [1 1 1 1], -0.2 * ones(1, 6)], 1e-15);
%! tet(5, 2) = -d;  % out of the face y = 0
%! bk = mekolit_body_load (tet, 1:10, [1 0.3], 2, [0 0 -1]);
%! assert (sum (bk(:, 3)), -2 * (1 / 6 + d / 6), 1e-14);

%!test
%! % a solid cantilever under self weight: the root carries the weight W
%! % and the moment W*L/2, for every kind
%! L = 4;  rho = 2;  grav = 9.81;  W = rho * grav * L;
%! for kind = {'tet4', 'tet10', 'hex8', 'hex20'}
%!   [xy, km] = solid_box_mesh (kind{1}, [4 1 1], @(q) q .* [L 1 1], 0);
%!   kr = zeros (rows (xy), 3);  kr(xy(:, 1) == 0, :) = 1;
%!   ep = repmat ([100 0.3], rows (km), 1);
%!   bk = mekolit_body_load (xy, km, ep, rho, [0 0 -grav]);
%!   [~, B, f] = mekolit (xy, km, ep, kr, bk);
%!   R = mekolit_results (mekolit_solve (B, f), xy, km, ep, kr, bk).reactions;
%!   assert (sum (R, 1), [0 0 W], 1e-12 * W);
%!   assert (sum (xy(:, 3) .* R(:, 1) - xy(:, 1) .* R(:, 3)), -W * L / 2, 1e-11 * W * L);
%! end

%!error <3110> mekolit_body_load ([0 0 0; 1 0 0; 0 1 0; 0 0 1; 0.5 0 0; 0.5 0.5 0; 0 0.5 0; 0 0 0.5; 0 0.5 0.5; 0.5 0 0.5], 1:10, 1, 1, [0 0 -1])
%!error <eindeutig> mekolit_body_load ([0 0; 1 0], [1 2], [1 1 1], 1, [0 -1])
%!error <2036> mekolit_body_load ([0 0; 2 0; 0 2; 1 0; 1 1; 0 1], 1:6, zeros (1, 0), 1, [0 -1], [], zeros (6, 1))
%!error <g braucht 2> mekolit_body_load ([0 0; 1 0], [1 2], 1, 1, [0 -1 0])
%!error <rho braucht> mekolit_body_load ([0 0; 1 0; 2 0], [1 2; 2 3], [1; 1], [1 2 3], [0 -1])
%!error <passt nicht> mekolit_body_load ([0 0; 1 0], [1 2], 1, 1, [0 -1], [20 2 0 0 0])
%!error <Knotennummer> mekolit_body_load ([0 0; 1 0], [1 3], 1, 1, [0 -1])

%!test
%! % The plane elastic types in every parameter layout, derived without et:
%! % plane stress and plane strain the weight rho*g*t*area, bit for bit the
%! % same; axisymmetric (state 2) the whole ring's: over the section
%! % [0.5, 1.7] x [0, 3] the loads sum to rho*g*pi*(r2^2 - r1^2)*h, and
%! % their moments in z and r are those of the ring, rho*g*2*pi times the
%! % integrals of r*z and r^2 (t not read, alpha and dT change nothing)
%! r1 = 0.5;  r2 = 1.7;  h = 3;  rho = 2;  g = [0 -10];
%! for c = {1036, 3; 1044, 4; 1066, 6; 1416, 8}.'
%!   [code, nnode] = c{:};
%!   [xy, km] = plane_mesh (nnode, 2, 3, @(s, t) [r1 + (r2 - r1) * s, h * t]);
%!   m = rows (km);
%!   b3 = mekolit_body_load (xy, km, repmat ([0.4 100 0.3], m, 1), rho, g);
%!   assert (sum (b3), rho * g * 0.4 * (r2 - r1) * h, 1e-12);
%!   b4 = mekolit_body_load (xy, km, repmat ([0.4 100 0.3 1], m, 1), rho, g);
%!   assert (isequal (b4, b3), '%d', code);
%!   bx = mekolit_body_load (xy, km, repmat ([9 100 0.3 2], m, 1), rho, g);
%!   b6 = mekolit_body_load (xy, km, repmat ([0.4 100 0.3 2 1e-5 30], m, 1), rho, g);
%!   assert (isequal (b6, bx), '%d', code);
%!   w = rho * g(2) * 2 * pi;
%!   assert (sum (bx), [0, w * (r2 ^ 2 - r1 ^ 2) / 2 * h], 1e-12);
%!   assert (sum (bx(:, 2) .* xy(:, 2)), w * (r2 ^ 2 - r1 ^ 2) / 2 * h ^ 2 / 2, 1e-10);
%!   assert (sum (bx(:, 2) .* xy(:, 1)), w * (r2 ^ 3 - r1 ^ 3) / 3 * h, 1e-10);
%! end
%!error <Zustand 3> mekolit_body_load ([0 0; 1 0; 0 1], [1 2 3], [1 1 0.3 3], 1, [0 -1])
%!error <r < 0> mekolit_body_load ([-1 0; 1 0; 0 1], [1 2 3], [1 1 0.3 2], 1, [0 -1])
%!error <keine Eigenlast> mekolit_body_load ([0 0; 1 0; 0 1], [1 2 3], [1 1], 1, [0 -1], [], zeros (3, 1))

%!function ref = nodes_of (shape, nn)
%!  % the reference nodes of a solid: the natural coordinates where N_k = 1
%!  if nn == 4 || nn == 10
%!    ref = [0 0 0; 1 0 0; 0 1 0; 0 0 1];
%!    if nn == 10
%!      ref = [ref; (ref([1 2 3 4 4 4], :) + ref([2 3 1 1 3 2], :)) / 2];
%!    end
%!  else
%!    ref = [-1 -1 -1; 1 -1 -1; 1 1 -1; -1 1 -1; -1 -1 1; 1 -1 1; 1 1 1; -1 1 1];
%!    if nn == 20
%!      e = [1 2; 1 4; 1 5; 2 3; 2 6; 3 4; 3 7; 4 8; 5 6; 5 8; 6 7; 7 8];
%!      ref = [ref; (ref(e(:, 1), :) + ref(e(:, 2), :)) / 2];
%!    end
%!  end
%!endfunction

%!function remove_copy (copy)
%!  rmpath (copy);
%!  confirm_recursive_rmdir (false, 'local');
%!  rmdir (copy, 's');
%!endfunction

%!test
%! % The blocked products of the continua give the loads of the point-by-
%! % point sums (body_continuum_loop) to 1e-14 on every shape, straight and
%! % curved, flat and over the ring, across several blocks
%! % the private routines, reached through a copy on the path
%! copy = tempname ();
%! mkdir (copy);
%! private = fullfile (fileparts (which ('mekolit_body_load')), 'private');
%! for f = {'body_continuum', 'shape_tri3', 'shape_quad4', 'shape_tri6', 'shape_quad8', 'shape_solid', 'gauss_legendre'}
%!   copyfile (fullfile (private, [f{1} '.m']), copy);
%! end
%! addpath (copy);
%! back = onCleanup (@() remove_copy (copy));
%! rand ('seed', 3);
%! shapes = {@shape_tri3, 3, [0 0; 1 0; 0 1], 2;
%!           @shape_quad4, 4, [1 1; 1 -1; -1 1; -1 -1], 2;
%!           @shape_tri6, 6, [0 0; 1 0; 0 1; 0.5 0; 0.5 0.5; 0 0.5], 5;
%!           @shape_quad8, 8, [1 1; 1 -1; -1 1; -1 -1; 1 0; -1 0; 0 1; 0 -1], 4;
%!           @(o) shape_solid ('tet4', o), 4, [], 2;
%!           @(o) shape_solid ('tet10', o), 10, [], 4;
%!           @(o) shape_solid ('hex8', o), 8, [], 2;
%!           @(o) shape_solid ('hex20', o), 20, [], 3};
%! for s = 1:rows (shapes)
%!   [shape, nn, ref, order] = shapes{s, :};
%!   dim = 2 + isempty (ref);
%!   ne = 70000;                                 % more than one block
%!   if isempty (ref)
%!     ref = nodes_of (shape, nn);
%!   end
%!   for curved = [false true]
%!     X = repmat (reshape (ref.', 1, dim, nn), ne, 1, 1) .* (1 + rand (ne, 1, 1)) + 3;
%!     if curved
%!       X = X + 0.08 * (rand (ne, dim, nn) - 0.5);
%!     end
%!     w = randn (ne, dim);
%!     F = body_continuum (X, w, shape, order);
%!     G = body_continuum_loop (X, w, shape, order);
%!     assert (max (abs (F(:) - G(:))) <= 1e-14 * max (abs (G(:))), 'shape %d curved %d', s, curved);
%!     if dim == 2
%!       F = body_continuum (X, w, shape, order, true);
%!       G = body_continuum_loop (X, w, shape, order, true);
%!       assert (max (abs (F(:) - G(:))) <= 1e-14 * max (abs (G(:))), 'ring: shape %d curved %d', s, curved);
%!     end
%!   end
%! end
