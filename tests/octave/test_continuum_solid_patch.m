% Patch tests of the solid elements on distorted (quadratic ones: curved)
% meshes: a linear displacement field imposed at the boundary nodes comes
% back exactly at the interior nodes, with its constant stress at every
% element node, through the band and the sparse assembly alike; the scalar
% tetrahedra reproduce a linear field and its gradient. Then the layout of
% the results, and a zero-volume element skipped with its warning.

%!function xy = bent (p)
%!  % the unit cube bent and sheared a little: a curved map
%!  xy = [2 * p(:, 1) + 0.1 * p(:, 2) .^ 2, 1.5 * p(:, 2) + 0.2 * p(:, 1) .* p(:, 3), ...
%!        p(:, 3) + 0.15 * p(:, 1) .^ 2 - 0.1 * p(:, 2)];
%!endfunction

%!function [u, r, exact, inner, sigma] = patch (kind, assemble)
%!  rand ('seed', 3);
%!  [xy, km] = solid_box_mesh (kind, [3 3 3], @bent, 0.25);
%!  n = rows (xy);
%!  A = [1 4 -2; -1 -5 3; 6 2 8] * 1e-4;
%!  exact = 1e-3 * [1 2 3] + xy * A.';
%!  E = 210e3;  nu = 0.3;
%!  ep = repmat ([E nu], rows (km), 1);
%!  inner = interior (xy, km);
%!  pu = exact .* ~inner;
%!  z = zeros (n, 3);
%!  [status, B, f] = assemble (xy, km, ep, z, z, z, z, pu);
%!  assert (status, 1);
%!  if issparse (B)
%!    u = B \ f;
%!  else
%!    u = mekolit_solve (B, f);
%!  end
%!  r = mekolit_results (u, xy, km, ep, z, z, z, z, pu);
%!  u = reshape (u, 3, []).';
%!  lambda = E * nu / ((1 + nu) * (1 - 2 * nu));  mu = E / (2 * (1 + nu));
%!  e = (A + A.') / 2;
%!  sigma = [lambda * trace(A) + 2 * mu * diag(e).', 2 * mu * [e(1, 2), e(2, 3), e(3, 1)]];
%!endfunction

%!function inner = interior (xy, km)
%!  % nodes on no boundary face (a face whose corners only one element has)
%!  switch columns (km)
%!    case 4,  F = {[1 2 3], [1 2 4], [1 3 4], [2 3 4]};
%!    case 10, F = {[1 2 3 5 6 7], [1 2 4 5 10 8], [1 3 4 7 9 8], [2 3 4 6 9 10]};
%!    case 8,  F = {[1 2 3 4], [5 6 7 8], [1 2 6 5], [2 3 7 6], [3 4 8 7], [4 1 5 8]};
%!    case 20, F = {[1 2 3 4 9 12 14 10], [5 6 7 8 17 19 20 18], [1 2 6 5 9 13 17 11], ...
%!                  [2 3 7 6 12 15 19 13], [3 4 8 7 14 16 20 15], [4 1 5 8 10 11 18 16]};
%!  end
%!  nc = 3 + any (columns (km) == [8 20]);
%!  keys = [];
%!  all_nodes = [];
%!  for j = 1:numel (F)
%!    keys = [keys; sort(km(:, F{j}(1:nc)), 2)];
%!    all_nodes = [all_nodes; km(:, F{j})];
%!  end
%!  [~, ~, c] = unique (keys, 'rows');
%!  once = accumarray (c, 1)(c) == 1;
%!  inner = true (rows (xy), 1);
%!  inner(all_nodes(once, :)) = false;
%!endfunction

%!test
%! for kind = {'tet4', 'tet10', 'hex8', 'hex20'}
%!   [u, r, exact, inner, sigma] = patch (kind{1}, @mekolit);
%!   assert (nnz (inner) > 0, kind{1});
%!   scale = max (abs (exact(:)));
%!   assert (u, exact, 1e-10 * scale);
%!   s = reshape (r.stress, [], 6);
%!   assert (all (isfinite (s(:))), kind{1});
%!   assert (s, repmat (sigma, rows (s), 1), 1e-10 * max (abs (sigma)));
%!   assert (r.nodal_stress, repmat (sigma, rows (u), 1), 1e-10 * max (abs (sigma)));
%!   % the same through the compressed columns
%!   [uc, ~, ~, ~] = patch (kind{1}, @mekolit_csc);
%!   assert (uc, exact, 1e-10 * scale);
%! end

%!test
%! % the scalar tetrahedra: a linear field phi = 10 + x - 3y + 0.5z from the
%! % boundary, its gradient at every node
%! for kind = {'tet4', 'tet10'}
%!   rand ('seed', 5);
%!   [xy, km] = solid_box_mesh (kind{1}, [2 2 2], @bent, 0.25);
%!   n = rows (xy);
%!   phi = 10 + xy * [1; -3; 0.5];   % nonzero at every node (pu = 0 is "free")
%!   inner = interior (xy, km);
%!   z = zeros (n, 1);
%!   ep = repmat (1.7, rows (km), 1);
%!   [status, B, f] = mekolit (xy, km, ep, z, z, z, z, phi .* ~inner);
%!   assert (status, 1);
%!   u = mekolit_solve (B, f);
%!   assert (u, phi, 1e-12 * max (abs (phi)));
%!   r = mekolit_results (u, xy, km, ep, z, z, z, z, phi .* ~inner);
%!   assert (size (r.flux), [rows(km), columns(km), 3]);
%!   assert (reshape (r.flux, [], 3), repmat ([1 -3 0.5], numel (km), 1), 1e-10);
%!   assert (r.nodal_flux, repmat ([1 -3 0.5], n, 1), 1e-10);
%!   assert (size (r.stress), [rows(km), columns(km), 6]);
%!   assert (all (isnan (r.stress(:))));
%! end

%!test
%! % the layout of the results: stress n_elem x n_enode x 6 in km's node
%! % order, averaged at the nodes, and the equivalent stress of the average
%! rand ('seed', 7);
%! [xy, km] = solid_box_mesh ('hex20', [2 1 1], @(p) p .* [2 1 1], 0);
%! n = rows (xy);
%! ep = repmat ([100 0.25], rows (km), 1);
%! z = zeros (n, 3);
%! u = 1e-3 * [xy(:, 1) .* xy(:, 2), xy(:, 3) .^ 2, xy(:, 1)];
%! r = mekolit_results (u, xy, km, ep, z, z);
%! assert (size (r.stress), [2 20 6]);
%! assert (size (r.nodal_stress), [n 6]);
%! s = r.nodal_stress;
%! vm = sqrt (((s(:, 1) - s(:, 2)) .^ 2 + (s(:, 2) - s(:, 3)) .^ 2 + (s(:, 3) - s(:, 1)) .^ 2) / 2 ...
%!            + 3 * sum (s(:, 4:6) .^ 2, 2));
%! assert (r.von_mises, vm, 1e-12 * max (vm));
%! % a node of both elements holds the mean of their values
%! shared = intersect (km(1, :), km(2, :));
%! assert (numel (shared), 8);
%! k = shared(1);
%! m = (squeeze (r.stress(1, km(1, :) == k, :)) + squeeze (r.stress(2, km(2, :) == k, :))) / 2;
%! assert (s(k, :), m.', 1e-12 * max (abs (m)));
%! % u = x e_x * 1e-3: sx = (lambda + 2 mu) * 1e-3 ... at every node of a
%! % box: the exact stress of a linear field
%! r = mekolit_results (1e-3 * [xy(:, 1), 0 * xy(:, 1:2)], xy, km, ep, z, z);
%! lambda = 100 * 0.25 / (1.25 * 0.5);  mu = 100 / 2.5;
%! assert (r.nodal_stress, repmat (1e-3 * [lambda + 2 * mu, lambda, lambda, 0, 0, 0], n, 1), 1e-12);

%!test
%! % a zero-volume hexahedron next to a sound one: skipped, with the warning
%! xy = [0 0 0; 1 0 0; 1 1 0; 0 1 0; 0 0 1; 1 0 1; 1 1 1; 0 1 1; 2 0 0; 2 1 0; 2 0 0; 2 1 0];
%! km = [1 2 3 4 5 6 7 8; 2 9 10 3 2 11 12 3];
%! n = rows (xy);
%! z = zeros (n, 3);
%! lastwarn ('');
%! [status, B, f] = mekolit (xy, km, repmat ([100 0.3], 2, 1), z, z);
%! [msg, id] = lastwarn ();
%! assert (id, 'mekolit:elementSkipped');
%! assert (! isempty (strfind (msg, 'Element 2 (Volumen null')), msg);
%! [status1, B1, f1] = mekolit (xy(1:8, :), km(1, :), [100 0.3], z(1:8, :), z(1:8, :));
%! K = mekolit_sparse (B);
%! assert (full (K(1:24, 1:24)), full (mekolit_sparse (B1)), 0);
%! % a hexahedron and the same one numbered from its top face: the same matrix
%! [~, B2, f2] = mekolit (xy(1:8, :), km(1, [5 6 7 8 1 2 3 4]), [100 0.3], z(1:8, :), z(1:8, :));
%! assert (full (mekolit_sparse (B2)), full (mekolit_sparse (B1)), 1e-12 * max (abs (B1(:))));

%!test
%! % thermal strain (codes 13004 to 13020, ep = E, nu, alpha, dT): a box
%! % held only normal to three of its faces expands freely, u = alpha*dT*x,
%! % without stress; held on every face it is stressed by
%! % -E*alpha*dT/(1 - 2 nu) in x, y and z, and its reactions balance
%! E = 210e3;  nu = 0.3;  alpha = 1.2e-5;  dT = 50;
%! for kind = {'tet4', 'tet10', 'hex8', 'hex20'}
%!   rand ('seed', 9);
%!   [xy, km] = solid_box_mesh (kind{1}, [2 2 2], @(p) p .* [2 1 1.5], 0.25);
%!   n = rows (xy);
%!   ep = repmat ([E nu alpha dT], rows (km), 1);
%!   on = @(d, v) abs (xy(:, d) - v) < 1e-12;
%!   kr = [on(1, 0), on(2, 0), on(3, 0)];
%!   z = zeros (n, 3);
%!   [status, K, f] = mekolit_csc (xy, km, ep, kr, z);
%!   u = K \ f;
%!   r = mekolit_results (u, xy, km, ep, kr, z);
%!   assert (r.displacements, alpha * dT * xy, 1e-12);
%!   assert (r.nodal_stress, zeros (n, 6), 1e-9);
%!   boundary = ~interior (xy, km);
%!   held = repmat (boundary, 1, 3);
%!   [status, B, f] = mekolit (xy, km, ep, held, z);
%!   u = mekolit_solve (B, f);
%!   r = mekolit_results (u, xy, km, ep, held, z);
%!   s = -E * alpha * dT / (1 - 2 * nu);
%!   assert (r.nodal_stress, repmat ([s s s 0 0 0], n, 1), 1e-9 * abs (s));
%!   assert (sum (r.reactions), [0 0 0], 1e-9 * abs (s));
%! end
