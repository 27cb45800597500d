## Prescribed displacements (pu) next to supports (kr), solved from the
## returned band.

%!shared expand
%! expand = @mekolit_sparse;  % the symmetric band as a sparse matrix

%!test
%! % one bar from (0, 0) to (3, 4), pinned at node 1; node 2 is pushed down by
%! % 0.01 and is otherwise free and unloaded, so it slides until the bar is
%! % unstretched again: 0.6*u + 0.8*v = 0 gives u = 0.04/3
%! xy = [0 0; 3 4];
%! kr = [1 1; 0 0];
%! pu = [0 0; 0 -0.01];
%! z = zeros (2, 2);
%! [status, B, f] = mekolit (xy, [1 2], 7, kr, z, z, z, pu);
%! assert (status, 1);
%! u = expand (B) \ f;
%! assert (u(1:2), [0; 0]);
%! assert (u(3:4), [0.04/3; -0.01], -1e-10);

%!test
%! % a five-bar truss, pinned at node 1, node 2 on a roller in x that settles
%! % by 2 mm, node 4 loaded; against the partitioned solve of the full
%! % stiffness: K_ff u_f = f_f - K_fk u_k
%! xy = [0 0; 4 0; 2 3; 6 3];
%! km = [1 2; 1 3; 2 3; 3 4; 2 4];
%! EA = [2.1e6; 1.5e6; 1.5e6; 2.1e6; 1.8e6];
%! kr = [1 1; 0 0; 0 0; 0 0];
%! bk = [0 0; 0 0; 0 0; 5 -10];
%! pu = [0 0; 0 -2e-3; 0 0; 0 0];
%! z = zeros (4, 2);
%! [status, B, f] = mekolit (xy, km, EA, kr, bk, z, z, pu);
%! assert (status, 1);
%! u = expand (B) \ f;
%! % the full stiffness, written out on its own
%! K = truss_stiffness (xy, km, EA);
%! known = [1 2 4];
%! free = setdiff (1:8, known);
%! uk = [0; 0; -2e-3];
%! load = reshape (bk', [], 1);
%! expected = zeros (8, 1);
%! expected(known) = uk;
%! expected(free) = K(free, free) \ (load(free) - K(free, known) * uk);
%! assert (norm (u - expected) <= 1e-10 * norm (expected));
%! assert (u(4), -2e-3, -1e-12);
%! % the reactions are the only forces the structure gets from outside:
%! % K*u - load vanishes at every free DOF
%! r = K * u - load;
%! assert (norm (r(free)) <= 1e-10 * norm (load));
