## Skew supports: a roller on an inclined plane, solved from the returned band
## and compared with the same truss whose stiffness is rotated here.

%!shared expand, xy, km, EA, K, load, phi
%! expand = @mekolit_sparse;  % the symmetric band as a sparse matrix
%! % a triangle truss: node 1 pinned, node 2 on a roller on a plane inclined
%! % at 30 degrees, node 3 loaded
%! xy = [0 0; 4 0; 2 3];
%! km = [1 2; 1 3; 2 3];
%! EA = [3e5; 2e5; 2.5e5];
%! load = [0; 0; 0; 0; 10; -20];
%! % its full stiffness, written out on its own
%! K = truss_stiffness (xy, km, EA);
%! % the module turns the angle with pi taken as 3.141592654
%! phi = 3.141592654 * 30 / 180;

%!test
%! z = zeros (3, 2);
%! [status, B, f] = mekolit (xy, km, EA, [1 1; 0 0; 0 0], reshape (load, 2, [])', z, z, z, ...
%!                           zeros (3, 5), [0; 1; 0], [0; 30; 0]);
%! assert (status, 1);
%! x = expand (B) \ f;
%! % node 2: x(3) along (cos phi, sin phi), x(4) across it is suppressed
%! assert (x(4), 0);
%! % the same truss rotated here: the DOFs of node 2 become along and across
%! % the plane, T = [t_along, t_across]
%! T = eye (6);
%! T(3:4, 3:4) = [cos(phi) -sin(phi); sin(phi) cos(phi)];
%! Kr = T' * K * T;
%! fr = T' * load;
%! free = [3 5 6];
%! y = zeros (6, 1);
%! y(free) = Kr(free, free) \ fr(free);
%! assert (norm (x - y) <= 1e-10 * norm (y));
%! % back in x and y, node 2 moves along the plane only
%! d2 = x(3) * [cos(phi); sin(phi)];
%! assert (abs ([-sin(phi) cos(phi)] * d2) <= 1e-14 * norm (d2));
%! % and every free force balance of the original truss holds
%! u = T * x;
%! r = K * u - load;
%! assert (norm (r(5:6)) <= 1e-10 * norm (load));
%! assert (abs ([cos(phi) sin(phi)] * r(3:4)) <= 1e-10 * norm (load));

%!test
%! % angle 0 is a roller in x: the same solution as kr fixing v of node 2
%! z = zeros (3, 2);
%! bk = reshape (load, 2, [])';
%! [~, B, f] = mekolit (xy, km, EA, [1 1; 0 0; 0 0], bk, z, z, z, zeros (3, 5), [0 1 0], [0 0 0]);
%! [~, B0, f0] = mekolit (xy, km, EA, [1 1; 0 1; 0 0], bk, z, z, z);
%! x = expand (B) \ f;
%! x0 = expand (B0) \ f0;
%! assert (x, x0, -1e-12);
