% The warnings about solids numbered against the sense of the others (a
% tetrahedron pushed through its neighbour) and about elastic constants out
% of range (Poisson's ratio typed as 30): identifier, count and first
% elements, the system as without the warning.

%!function [id, msg] = warned (xy, km, ep, nd)
%!  % the warning of the two (the same from mekolit and mekolit_csc)
%!  n = rows (xy);
%!  got = {};
%!  for f = {@mekolit, @mekolit_csc}
%!    lastwarn ('');
%!    state = warning ('off', 'all');
%!    warning ('on', 'mekolit:elementOrientation');
%!    warning ('on', 'mekolit:elasticConstants');
%!    [s, B, r] = f{1} (xy, km, ep, zeros (n, nd), zeros (n, nd));
%!    [m, i] = lastwarn ();
%!    warning (state);
%!    got(end + 1, :) = {i, regexprep(m, '^\w+: ', '')};  % without the function's name
%!  end
%!  assert (got(1, :), got(2, :));
%!  [id, msg] = got{1, :};
%!endfunction

%!function v = signed_volumes (xy, km)
%!  % six times the signed volume of each tetrahedron's corners
%!  a = xy(km(:, 1), :);
%!  v = dot (cross (xy(km(:, 2), :) - a, xy(km(:, 3), :) - a, 2), xy(km(:, 4), :) - a, 2);
%!endfunction

%!test
%! % gmsh's meshes, as gmsh numbers them and mirrored (every element the
%! % other way round), and a box whose tetrahedra come in both senses evenly
%! for kind = {'tet4', 'tet10', 'hex8', 'hex20'}
%!   [xy, km] = gmsh_solid_mesh (kind{1});
%!   ep = repmat ([210e9 0.3], rows (km), 1);
%!   assert (warned (xy, km, ep, 3), '', kind{1});
%!   xy(:, 1) = -xy(:, 1);
%!   assert (warned (xy, km, ep, 3), '', [kind{1} ' mirrored']);
%! end
%! [xy, km] = solid_box_mesh ('tet4', [3 3 3], @(p) p, 0.2);
%! km(2:2:end, :) = km(2:2:end, [1 3 2 4]);
%! v = signed_volumes (xy, km);
%! assert (nnz (v > 0), nnz (v < 0));
%! assert (warned (xy, km, repmat ([100 0.3], rows (km), 1), 3), '');

%!test
%! % a tetrahedron pushed through its neighbour: a corner mirrored in the
%! % plane of the face across from it
%! [xy, km] = gmsh_solid_mesh ('tet4');
%! ep = repmat ([210e9 0.3], rows (km), 1);
%! e = round (rows (km) / 2);
%! p = km(e, 1);
%! a = xy(km(e, 2), :);
%! nrm = cross (xy(km(e, 3), :) - a, xy(km(e, 4), :) - a);
%! nrm = nrm / norm (nrm);
%! before = sign (signed_volumes (xy, km));
%! xy(p, :) = xy(p, :) - 2 * dot (xy(p, :) - a, nrm) * nrm;
%! turned = find (sign (signed_volumes (xy, km)) ~= before);
%! assert (any (turned == e));
%! [id, msg] = warned (xy, km, ep, 3);
%! assert (id, 'mekolit:elementOrientation');
%! head = sprintf ('%d von %d Tetraedern (Element%s', numel (turned), rows (km), ...
%!                 sprintf (' %d,', turned(1:min (5, end))));
%! assert (strncmp (msg, head(1:end - 1), numel (head) - 1), msg);
%! % the mesh's volume grows by the overlap: the mass tells it
%! z = zeros (rows (xy), 3);
%! [s, M] = mekolit_mass (xy, km, ep, z, z, struct ('density', 1, 'sparse', true));
%! t = zeros (rows (M), 1);
%! t(1:3:end) = 1;
%! assert (t' * M * t > 2 * (1 + 1e-12));

%!test
%! % a hexahedron with top and bottom swapped among 64
%! [xy, km] = solid_box_mesh ('hex8', [4 4 4], @(p) p, 0);
%! km(37, :) = km(37, [5:8 1:4]);
%! [id, msg] = warned (xy, km, repmat ([100 0.3], 64, 1), 3);
%! assert (id, 'mekolit:elementOrientation');
%! assert (strncmp (msg, '1 von 64 Hexaedern (Element 37) ist andersherum', 47), msg);

%!test
%! % elastic constants: each case with the element named, or no warning
%! [xy, km] = gmsh_solid_mesh ('tet4');
%! tri = [0 0; 1 0; 0 1; 1 1];
%! cases = {
%!   'solid, nu typed as 30',        3, [210e9 30],      1;
%!   'solid, nu 0.5',                3, [210e9 0.5],     1;
%!   'solid, E 0',                   3, [0 0.3],         1;
%!   'solid, sound',                 3, [210e9 0.3],     0;
%!   'plane stress, nu 30',          2, [1 210e9 30],    1;
%!   'plane stress, nu 0.7',         2, [1 210e9 0.7],   0;
%!   'plane strain, nu 0.7',         2, [1 210e9 0.7 1], 1;
%!   'axisymmetric, nu -1.5',        2, [1 210e9 -1.5 2], 1};
%! for c = 1:rows (cases)
%!   [name, nd, bad, expected] = cases{c, :};
%!   if nd == 3
%!     p = xy;  k = km;
%!     ep = repmat ([210e9 0.3], rows (k), 1);
%!   else
%!     p = tri;  k = [1 2 3; 2 4 3];
%!     ep = repmat ([1 210e9 0.3 bad(4:end)], 2, 1);
%!   end
%!   ep(2, :) = bad;
%!   [id, msg] = warned (p, k, ep, nd);
%!   if expected
%!     assert (id, 'mekolit:elasticConstants', name);
%!     assert (strncmp (msg, '1 Element mit unzulaessigen elastischen Konstanten (Element 2:', 62), [name ': ' msg]);
%!   else
%!     assert (id, '', name);
%!   end
%! end

%!test
%! % the outputs do not depend on the warnings: on, off, the same bits
%! [xy, km] = gmsh_solid_mesh ('tet4');
%! ep = repmat ([210e9 0.3], rows (km), 1);
%! ep(7, 2) = 30;
%! km(9, :) = km(9, [1 3 2 4]);
%! n = rows (xy);
%! kr = zeros (n, 3);
%! kr(xy(:, 2) == 0, :) = 1;
%! bk = zeros (n, 3);
%! bk(xy(:, 2) == 2, 3) = 1e3;
%! for f = {@mekolit, @mekolit_csc}
%!   state = warning ('off', 'all');
%!   [s1, K1, r1] = f{1} (xy, km, ep, kr, bk);
%!   warning ('on', 'all');
%!   lastwarn ('');
%!   [s2, K2, r2] = f{1} (xy, km, ep, kr, bk);
%!   [m, id] = lastwarn ();
%!   warning (state);
%!   assert (~isempty (id));
%!   assert (isequal (s1, s2) && isequal (K1, K2) && isequal (r1, r2));
%!   state = warning ('error', 'mekolit:elasticConstants');
%!   try
%!     [s3, K3, r3] = f{1} (xy, km, ep, kr, bk);
%!     failed = false;
%!   catch err
%!     failed = strcmp (err.identifier, 'mekolit:elasticConstants');
%!   end
%!   warning (state);
%!   assert (failed);
%! end
