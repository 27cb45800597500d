## Identical displacements (li): tied nodes move together, solved from the
## returned band.

%!shared expand
%! expand = @mekolit_sparse;  % the symmetric band as a sparse matrix

%!test
%! % bar A along x from node 1 to node 2 (k_A = 4/2), bar B along y from node
%! % 3 to node 4 (k_B = 6/3), nodes 1 and 3 pinned. On its own each free end
%! % is a mechanism; tied in x and y the two ends act as one node with k_A in
%! % x and k_B in y. The pair's DOFs are carried by node 4, the later node, so
%! % the load goes there: u = Fx/k_A, v = Fy/k_B.
%! xy = [0 0; 2 0; 5 0; 5 3];
%! km = [1 2; 3 4];
%! EA = [4; 6];
%! kr = [1 1; 0 0; 1 1; 0 0];
%! bk = [0 0; 0 0; 0 0; 3 -5];
%! li = [0 0; 1 2; 0 0; 1 2];
%! z = zeros (4, 2);
%! [status, B, f] = mekolit (xy, km, EA, kr, bk, z, li, z);
%! assert (status, 1);
%! x = expand (B) \ f;
%! % the tied DOFs themselves solve to 0; their value is that of node 4
%! assert (x(3:4), [0; 0]);
%! d4 = x(7:8);
%! assert (d4, [3/2; -5/2], -1e-10);
%! d2 = d4;
%! % both bars see the common movement: A stretches by u, B by v
%! assert (4/2 * ([1 0] * d2), 3, -1e-10);
%! assert (6/3 * ([0 1] * d4), -5, -1e-10);

%!test
%! % a chain of two bars along x with a gap: 1-2 and 3-4, node 1 pinned,
%! % node 4 pulled; tying u of nodes 2 and 3 closes the gap, so the bars act
%! % in series: u4 = F*(L1/EA1 + L2/EA2). The v DOFs are held.
%! xy = [0 0; 1 0; 1.5 0; 3.5 0];
%! km = [1 2; 3 4];
%! EA = [10; 40];
%! kr = [1 1; 0 1; 0 1; 0 1];
%! F = 8;
%! bk = [0 0; 0 0; 0 0; F 0];
%! li = [0 0; 7 0; 7 0; 0 0];
%! z = zeros (4, 2);
%! [~, B, f] = mekolit (xy, km, EA, kr, bk, z, li, z);
%! x = expand (B) \ f;
%! assert (x(3), 0);
%! assert (x(5), F * 1/10, -1e-10);
%! assert (x(7), F * (1/10 + 2/40), -1e-10);
