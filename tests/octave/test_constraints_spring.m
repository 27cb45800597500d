## Nodal springs (sc), solved from the returned band.

%!shared expand
%! expand = @mekolit_sparse;  % the symmetric band as a sparse matrix

%!test
%! % a spring support in series with a bar: node 1 held in x by a spring
%! % only, the bar from node 1 to node 2 along x, the pull F at node 2; both
%! % carry F, so node 1 moves F/k_spring and node 2 F*(1/k_bar + 1/k_spring)
%! L = 2.5; EA = 4e3; ks = 300; F = 12;
%! kbar = EA / L;
%! xy = [0 0; L 0];
%! kr = [0 1; 0 1];
%! bk = [0 0; F 0];
%! sc = [ks 0; 0 0];
%! z = zeros (2, 2);
%! [status, B, f] = mekolit (xy, [1 2], EA, kr, bk, sc, z, z);
%! assert (status, 1);
%! u = expand (B) \ f;
%! assert (u(1), F / ks, -1e-10);
%! assert (u(3), F * (1/kbar + 1/ks), -1e-10);
%! assert (u([2 4]), [0; 0]);

%!test
%! % the same with the bar inclined at 3-4-5 and a spring in y at node 2:
%! % node 1 pinned, node 2 held in x; the bar and the spring share the
%! % vertical load, k_bar*cy^2 + ks in parallel
%! EA = 5e3; ks = 700; F = -9;
%! xy = [0 0; 3 4];
%! kbar = EA / 5;
%! [~, B, f] = mekolit (xy, [1 2], EA, [1 1; 1 0], [0 0; 0 F], [0 0; 0 ks], zeros (2), zeros (2));
%! u = expand (B) \ f;
%! assert (u(4), F / (kbar * 0.8^2 + ks), -1e-10);
