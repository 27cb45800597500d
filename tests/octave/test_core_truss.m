## Plane trusses whose bar forces are known by hand, solved from the band that
## mekolit returns (supports imposed by mekolit).

%!function K = expand (B)
%!  K = mekolit_sparse (B);  % the symmetric band as a sparse matrix
%!endfunction

%!function N = bar_forces (xy, km, EA, u)
%!  % axial force of every bar: EA/L times the elongation along the bar
%!  N = zeros (rows (km), 1);
%!  for e = 1:rows (km)
%!    d = xy(km(e, 2), :) - xy(km(e, 1), :);
%!    L = norm (d);
%!    du = u(2*km(e, 2) + [-1 0]) - u(2*km(e, 1) + [-1 0]);
%!    N(e) = EA(e) / L * (d * du(:)) / L;
%!  end
%!endfunction

%!function [xy, km, EA, kr, bk] = triangle_truss ()
%!  % three bars, a different rigidity each; pinned at node 1, roller at
%!  % node 2, loaded at the apex (4, 3)
%!  xy = [0 0; 8 0; 4 3];
%!  km = [1 2; 1 3; 2 3];
%!  EA = [1e4; 3e4; 2e4];
%!  kr = [1 1; 0 1; 0 0];
%!  bk = [0 0; 0 0; 6 -12];
%!endfunction

%!test
%! % symmetric two-bar truss: supports at (-4, 0) and (4, 0), apex (0, 3)
%! % under P = 10 down; each bar N = -P/(2 sin a) = -25/3, the apex sinks by
%! % P L / (2 EA sin^2 a)
%! xy = [-4 0; 0 3; 4 0];
%! km = [1 2; 2 3];
%! EA = [2000; 2000];
%! kr = [1 1; 0 0; 1 1];
%! bk = [0 0; 0 -10; 0 0];
%! [status, B, f] = mekolit (xy, km, EA, kr, bk);
%! assert (status, 1);
%! assert (size (B), [6 4]);
%! u = expand (B) \ f;
%! assert (u([1 2 5 6]), zeros (4, 1));
%! assert (u(3), 0, 1e-15);
%! assert (u(4), -10 * 5 / (2 * 2000 * 0.36), -1e-12);
%! assert (bar_forces (xy, km, EA, u), [-25/3; -25/3], -1e-12);

%!test
%! % three-bar triangle, statically determinate: pinned at node 1, roller at
%! % node 2, P = 12 down and H = 6 to the right at the apex (4, 3).
%! % Reactions (moments about node 1): V2 = (12*4 + 6*3)/8 = 8.25,
%! % V1 = 12 - V2 = 3.75, H1 = -6.
%! % Node 1: N13 * 3/5 + V1 = 0, N12 + N13 * 4/5 + H1 = 0;
%! % node 2: N23 * 3/5 + V2 = 0.
%! % The forces do not depend on the rigidities, which differ per bar.
%! [xy, km, EA, kr, bk] = triangle_truss ();
%! [status, B, f] = mekolit (xy, km, EA, kr, bk);
%! assert (status, 1);
%! u = expand (B) \ f;
%! N13 = -3.75 * 5 / 3;
%! N23 = -8.25 * 5 / 3;
%! N12 = 6 - N13 * 4 / 5;
%! assert (bar_forces (xy, km, EA, u), [N12; N13; N23], -1e-11);
%! assert (u([1 2 4]), zeros (3, 1));

%!test
%! % the same triangle in the scalar form, with every input a vector in store
%! % order, gives the same band and loads
%! [xy, km, EA, kr, bk] = triangle_truss ();
%! [s1, B1, f1] = mekolit (xy, km, EA, kr, bk);
%! [s2, B2, f2] = mekolit (2, 2, 2, 1, 3, 3, reshape (xy', 1, []), reshape (km', [], 1), EA', ...
%!                         reshape (kr', 1, []), reshape (bk', [], 1));
%! assert (s2, s1);
%! assert (B2, B1);
%! assert (f2, f1);

%!test
%! % two bars in series along x, 1-2 (EA 30, L 2) and 2-3 (EA 60, L 1); u of
%! % nodes 2 and 3 tied, so bar 2-3 cannot stretch and node 3 moves with
%! % node 2: u = F L1 / EA1. The pair is carried by node 3, which takes the
%! % load.
%! xy = [0 0; 2 0; 3 0];
%! km = [1 2; 2 3];
%! EA = [30; 60];
%! kr = [1 1; 0 1; 0 1];
%! bk = [0 0; 0 0; 4.5 0];
%! li = [0 0; 7 0; 7 0];
%! z = zeros (3, 2);
%! [status, B, f] = mekolit (xy, km, EA, kr, bk, z, li);
%! assert (status, 1);
%! u = expand (B) \ f;
%! assert (u(5), 4.5 * 2 / 30, -1e-14);
%! assert (u(3), 0);

%!test
%! % bar (0,0)-(3,4) pinned at node 1; u and v of node 2 tied, so node 2 moves
%! % by w along (1, 1), which stretches the bar by (0.6 + 0.8) w: a load F on
%! % the pair gives w = F / (EA/L * 1.4^2)
%! [status, B, f] = mekolit ([0 0; 3 4], [1 2], 10, [1 1; 0 0], [0 0; 0 0.98], zeros (2, 2), [0 0; 5 5]);
%! assert (status, 1);
%! u = expand (B) \ f;
%! assert (u(4), 0.98 / (2 * 1.96), -1e-14);
