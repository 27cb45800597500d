% Tests of mekolit_renumber and its compiled numbering mekolit_node_order:
% the band against the m-code numbering it replaced (renumber_reference,
% Octave's symrcm), a permutation in every case, meshes in several parts,
% nodes of no element, the same numbering on every thread count, and the
% solution of a renumbered model brought back unchanged.

%!function km = renamed (km, p)
%!  % km with node p(i) renamed i
%!  ip(p) = 1:numel (p);
%!  km(km > 0) = ip(km(km > 0));
%!endfunction

%!function check_numbering (km, n, perm, km2)
%!  % perm is a permutation of 1:n and km2 names the same nodes as km
%!  assert (size (perm), [1 n]);
%!  assert (sort (perm), 1:n);
%!  ip(perm) = 1:n;
%!  used = km > 0;
%!  assert (km2(used), ip(km(used)).');
%!  assert (km2(! used), zeros (nnz (! used), 1));
%!endfunction

%!test
%! % a table of meshes, each as generated and with its nodes numbered at
%! % random: the band of the compiled numbering is never wider than that of
%! % the m-code's numbering, and never wider than before
%! rand ('state', 7);
%! meshes = {};
%! [xy, km] = solid_box_mesh ('tet10', [5 4 6], @(p) p, 0.2);  meshes(end+1, :) = {'tet10', xy, km};
%! [xy, km] = solid_box_mesh ('tet4', [9 9 9], @(p) p, 0.1);   meshes(end+1, :) = {'tet4', xy, km};
%! [xy, km] = solid_box_mesh ('hex20', [6 5 7], @(p) p, 0);    meshes(end+1, :) = {'hex20', xy, km};
%! [xy, km] = solid_box_mesh ('hex8', [8 6 5], @(p) p, 0);     meshes(end+1, :) = {'hex8', xy, km};
%! [xy, km] = plane_mesh (8, 40, 30, @(s, t) [s, t]);           meshes(end+1, :) = {'quad8', xy, km};
%! [xy, km] = plane_mesh (6, 25, 25, @(s, t) [s, t]);           meshes(end+1, :) = {'tri6', xy, km};
%! [xy, km] = plane_mesh (3, 100, 7, @(s, t) [s, t]);           meshes(end+1, :) = {'tri3 strip', xy, km};
%! for k = 1:rows (meshes)
%!   [name, xy, km] = meshes{k, :};
%!   n = rows (xy);
%!   for shuffled = [false, true]
%!     kmk = km;
%!     if shuffled
%!       kmk = renamed (km, randperm (n));
%!     end
%!     [perm, before, after, km2] = mekolit_node_order (kmk, n);
%!     [~, ref_before, ref_after] = renumber_reference (n, kmk);
%!     check_numbering (kmk, n, perm, km2);
%!     what = sprintf ('%s (shuffled %d): %d against %d', name, shuffled, after, ref_after);
%!     assert (before, ref_before, what);
%!     assert (after <= ref_after, what);
%!     assert (after <= before, what);
%!     ip(perm) = 1:n;
%!     assert (max (max (km2, [], 2) - min (km2, [], 2)) + 1, after);
%!     clear ip;
%!   end
%! end

%!test
%! % two meshes side by side, their nodes interleaved: each part gets a
%! % block of numbers, and the band is no wider than the m-code's
%! [xa, ka] = plane_mesh (4, 12, 3, @(s, t) [s, t]);
%! [xb, kb] = plane_mesh (4, 5, 5, @(s, t) [s + 2, t]);
%! na = rows (xa);
%! km = [ka; kb + na];
%! n = na + rows (xb);
%! p = [1:2:n, 2:2:n];                    % part a on odd, part b on even numbers
%! km = renamed (km, p);
%! [perm, before, after, km2] = mekolit_node_order (km, n);
%! check_numbering (km, n, perm, km2);
%! new_a = unique (km2(1:rows (ka), :));
%! new_b = unique (km2(rows (ka)+1:end, :));
%! assert (max (new_a) - min (new_a) + 1, numel (new_a));
%! assert (max (new_b) - min (new_b) + 1, numel (new_b));
%! [~, ref_before, ref_after] = renumber_reference (n, km);
%! assert (after <= ref_after);
%! assert (after < before);

%!test
%! % nodes no element names get the last numbers, in their order; a filler
%! % 0 and an element of one node take part; a mesh without elements or
%! % nodes keeps its numbering
%! km = [5 0 3; 3 7 0; 9 9 9; 7 5 0];
%! n = 10;
%! [perm, before, after, km2] = mekolit_node_order (km, n);
%! check_numbering (km, n, perm, km2);
%! assert (perm(5:10), [1 2 4 6 8 10]);
%! assert (sort (perm(1:4)), [3 5 7 9]);
%! assert ([before, after], [5 3]);
%! [perm, before, after, km2] = mekolit_node_order (zeros (0, 4), 3);
%! assert ({perm, before, after, km2}, {1:3, 1, 1, zeros(0, 4)});
%! [perm, before, after] = mekolit_node_order (zeros (0, 0), 0);
%! assert ({size(perm), before, after}, {[1 0], 1, 1});

%!test
%! % a mesh large enough for the trials to run on several threads: the
%! % same numbering on one thread and on all
%! [xy, km] = solid_box_mesh ('tet10', [14 14 14], @(p) p, 0.2);
%! n = rows (xy);
%! assert (n >= 20000);
%! rand ('state', 3);
%! km = renamed (km, randperm (n));
%! old = getenv ('MEKOLIT_THREADS');
%! setenv ('MEKOLIT_THREADS', '1');
%! [p1, b1, a1] = mekolit_node_order (km, n);
%! setenv ('MEKOLIT_THREADS', '7');
%! [p7, b7, a7] = mekolit_node_order (km, n);
%! setenv ('MEKOLIT_THREADS', old);
%! assert (p7, p1);
%! assert ([b7, a7], [b1, a1]);
%! [~, ~, ref_after] = renumber_reference (n, km);
%! assert (a1 <= ref_after);

%!test
%! % a plane cantilever of eight-node elements numbered at random: the
%! % renumbered model has a narrower band, and the solution brought back
%! % equals that of the model as given, by the band and the sparse path
%! [xy, km] = plane_mesh (8, 16, 4, @(s, t) [4 * s, t]);
%! n = rows (xy);
%! rand ('state', 11);
%! p = randperm (n);
%! xy = xy(p, :);
%! km = renamed (km, p);
%! kr = zeros (n, 2);
%! kr(xy(:, 1) == 0, :) = 1;
%! bk = zeros (n, 2);
%! bk(xy(:, 1) == 4, 2) = -1;
%! ep = repmat ([1 2.1e5 0.3], rows (km), 1);
%! [status, B, f] = mekolit (xy, km, ep, kr, bk);
%! assert (status, 1);
%! u = mekolit_solve (B, f);
%! [xy2, km2, r, kr2, bk2] = mekolit_renumber (xy, km, kr, bk);
%! assert (r.band_after < r.band_before);
%! assert (r.band_before, columns (B));
%! [status, B2, f2] = mekolit (xy2, km2, ep, kr2, bk2);
%! assert (status, 1);
%! assert (columns (B2), r.band_after);
%! u2 = r.back (mekolit_solve (B2, f2));
%! assert (u2, u, 1e-10 * max (abs (u)));
%! [~, K, fs] = mekolit_csc (xy2, km2, ep, kr2, bk2);
%! assert (r.back (mekolit_solve (K, fs)), u, 1e-10 * max (abs (u)));

%!test
%! % bad incidences end with mekolit_renumber's identifiers
%! cases = {
%!   'node beyond n',     [1 3],          'mekolit:renumberNodes'
%!   'negative node',     [1 -2],         'mekolit:renumberNodes'
%!   'NaN',               [1 NaN],        'mekolit:renumberNodes'
%!   'Inf',               [1 Inf],        'mekolit:renumberNodes'
%!   'text',              'ab',           'mekolit:renumberNodes'
%!   'cell',              {1, 2},         'mekolit:renumberNodes'
%!   'complex',           [1 2i],         'mekolit:renumberNodes'
%! };
%! for k = 1:rows (cases)
%!   id = '';
%!   try
%!     mekolit_renumber ([0 0; 1 0], cases{k, 2});
%!   catch err
%!     id = err.identifier;
%!   end
%!   assert ([cases{k, 1} ': ' id], [cases{k, 1} ': ' cases{k, 3}]);
%! end
%!error <ausserhalb 1 bis 2> mekolit_renumber ([0 0; 1 0], [1 3])
%!error <mekolit_node_order wird als> mekolit_node_order ([1 2])
%!error <Knotenanzahl n_node> mekolit_node_order ([1 2], -1)
%!error <Knotenanzahl n_node> mekolit_node_order ([1 2], [2 2])
