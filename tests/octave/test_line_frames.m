## Plane frames solved from the returned band: a portal frame against a
## stiffness computation written out here, and closed-form cases.

%!shared expand, frame_k, rot
%! expand = @mekolit_sparse;  % the symmetric band as a sparse matrix
%! % local frame stiffness (u, v, phi per node) and the nodal rotation
%! frame_k = @(EI, EA, L) ...
%!   [ EA/L  0          0         -EA/L  0          0
%!     0     12*EI/L^3  6*EI/L^2   0    -12*EI/L^3  6*EI/L^2
%!     0     6*EI/L^2   4*EI/L     0    -6*EI/L^2   2*EI/L
%!    -EA/L  0          0          EA/L  0          0
%!     0    -12*EI/L^3 -6*EI/L^2   0     12*EI/L^3 -6*EI/L^2
%!     0     6*EI/L^2   2*EI/L     0    -6*EI/L^2   4*EI/L ];
%! rot = @(c, s) blkdiag ([c s 0; -s c 0; 0 0 1], [c s 0; -s c 0; 0 0 1]);

%!test
%! % portal frame, fixed bases, horizontal load H at the left corner and a
%! % uniform downward load q on the beam
%! h = 3; b = 4; H = 10; q = -2;
%! xy = [0 0; 0 h; b h; b 0];
%! km = [1 2; 2 3; 4 3];
%! EIc = 2e3; EAc = 5e5; EIb = 3e3; EAb = 6e5;
%! ep = [EIc EAc 0 0; EIb EAb q q; EIc EAc 0 0];
%! kr = zeros (4, 3); kr([1 4], :) = 1;
%! bk = zeros (4, 3); bk(2, 1) = H;
%! z = zeros (4, 3);
%! [status, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z);
%! assert (status, 1);
%! u = expand (B) \ f;
%!
%! % the same frame assembled here from the local matrices
%! K = zeros (12); F = reshape (bk', [], 1);
%! for e = 1:3
%!   d = xy(km(e, 2), :) - xy(km(e, 1), :); L = norm (d);
%!   T = rot (d(1)/L, d(2)/L);
%!   dofs = [3*km(e, 1) + (-2:0), 3*km(e, 2) + (-2:0)];
%!   K(dofs, dofs) += T' * frame_k (ep(e, 1), ep(e, 2), L) * T;
%!   qe = ep(e, 3);
%!   F(dofs) += T' * [0; qe*L/2; qe*L^2/12; 0; qe*L/2; -qe*L^2/12];
%! end
%! free = 4:9;
%! ref = zeros (12, 1);
%! ref(free) = K(free, free) \ F(free);
%! assert (u, ref, 1e-10 * max (abs (ref)));
%! % the load pushes the frame to the right; the beam load sags the beam
%! assert (u(4) > 0 && u(7) > 0);

%!test
%! % portal frame with a nearly rigid beam and inextensible members: the sway
%! % under H is that of two fixed-fixed columns, H*h^3/(24*EI)
%! h = 3; b = 5; H = 7; EI = 4e2;
%! xy = [0 0; 0 h; b h; b 0];
%! km = [1 2; 2 3; 3 4];
%! ep = [EI 1e12 0 0; 1e9*EI 1e12 0 0; EI 1e12 0 0];
%! kr = zeros (4, 3); kr([1 4], :) = 1;
%! bk = zeros (4, 3); bk(3, 1) = H;
%! z = zeros (4, 3);
%! [~, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z);
%! u = expand (B) \ f;
%! assert (u([4 7]), H*h^3/(24*EI) * [1; 1], -1e-6);

%!test
%! % inclined cantilever of two members under its own transverse uniform
%! % load: tip deflection across the axis q*L^4/(8*EI), along it nothing
%! L = 5; c = 0.6; s = 0.8; EI = 30; EA = 1e4; q = 1.5;
%! xy = [0 0; c*L/2 s*L/2; c*L s*L];
%! km = [1 2; 2 3];
%! ep = repmat ([EI EA q q], 2, 1);
%! kr = zeros (3, 3); kr(1, :) = 1;
%! z = zeros (3, 3);
%! [~, B, f] = mekolit (xy, km, ep, kr, z, z, z, z);
%! u = expand (B) \ f;
%! tip = u(7:8);
%! assert ([-s c] * tip, q*L^4/(8*EI), -1e-10);
%! assert ([c s] * tip, 0, 1e-12);
%! assert (u(9), q*L^3/(6*EI), -1e-10);

%!test
%! % members without bending rigidity act as bars: a two-bar truss with
%! % rotations held gives the truss answer
%! xy = [0 0; 4 0; 4 3];
%! km = [1 3; 2 3];
%! EA = 100; P = 6;
%! ep = [0 EA 0 0; 0 EA 0 0];
%! kr = [1 1 1; 1 1 1; 0 0 1];
%! bk = [0 0 0; 0 0 0; P 0 0];
%! z = zeros (3, 3);
%! [status, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z);
%! assert (status, 1);
%! assert (all (isfinite (B(:))));
%! u = expand (B) \ f;
%! % member 1 along (0.8, 0.6), L = 5; member 2 vertical, L = 3
%! Kt = EA/5 * [0.64 0.48; 0.48 0.36] + EA/3 * [0 0; 0 1];
%! assert (u(7:8), Kt \ [P; 0], 1e-12);
