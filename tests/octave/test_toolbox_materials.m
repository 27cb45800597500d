% mekolit_materials: ep and et rows from the physical groups of a gmsh
% mesh of two materials (checked by a strip of both in series), and the
% refusals of a table that does not cover the mesh.

%!function ok = have_gmsh ()
%!  [status, ~] = system ('gmsh -version 2>&1');
%!  ok = status == 0;
%!  if ! ok
%!    printf ('skipped: gmsh is not installed\n');
%!  end
%!endfunction

%!function f = two_materials ()
%!  % the strip [0,2] x [0,0.5]: steel left of x = 1, concrete right of it,
%!  % its ends as physical curves
%!  d = tempname ();
%!  mkdir (d);
%!  geo = fullfile (d, 'strip.geo');
%!  fid = fopen (geo, 'w');
%!  fprintf (fid, '%s\n', 'Point(1) = {0, 0, 0, 0.2};', 'Point(2) = {1, 0, 0, 0.2};', ...
%!           'Point(3) = {2, 0, 0, 0.2};', 'Point(4) = {2, 0.5, 0, 0.2};', ...
%!           'Point(5) = {1, 0.5, 0, 0.2};', 'Point(6) = {0, 0.5, 0, 0.2};', ...
%!           'Line(1) = {1, 2};', 'Line(2) = {2, 3};', 'Line(3) = {3, 4};', 'Line(4) = {4, 5};', ...
%!           'Line(5) = {5, 6};', 'Line(6) = {6, 1};', 'Line(7) = {2, 5};', ...
%!           'Curve Loop(1) = {1, 7, 5, 6};', 'Plane Surface(1) = {1};', ...
%!           'Curve Loop(2) = {2, 3, 4, -7};', 'Plane Surface(2) = {2};', ...
%!           'Physical Curve("left") = {6};', 'Physical Curve("right") = {3};', ...
%!           'Physical Surface("steel", 7) = {1};', 'Physical Surface("concrete", 8) = {2};');
%!  fclose (fid);
%!  f = fullfile (d, 'strip.msh');
%!  [status, out] = system (sprintf ('gmsh -2 -format msh41 -o "%s" "%s" 2>&1', f, geo));
%!  assert (status, 0, out);
%!endfunction

%!test
%! if have_gmsh ()
%!   [xy, km, groups] = mekolit_read_msh (two_materials (), 'tri3');
%!   Es = 210e3;  Ec = 30e3;
%!   [ep, et] = mekolit_materials (groups, km, {'steel', [1 Es 0 0], 11036; 'concrete', [1 Ec 0], 0});
%!   m = rows (km);
%!   xc = (xy(km(:, 1), 1) + xy(km(:, 2), 1) + xy(km(:, 3), 1)) / 3;
%!   steel = xc < 1;
%!   assert (any (steel) && any (! steel));
%!   assert (ep(steel, :), repmat ([1 Es 0 0], nnz (steel), 1));
%!   assert (ep(! steel, :), repmat ([1 Ec 0 0], nnz (! steel), 1));
%!   assert (et, [11036 * steel, 3 * ones(m, 1), zeros(m, 3)]);
%!   % by the physical tags, the same
%!   assert (mekolit_materials (groups, km, {7, [1 Es 0 0]; 8, [1 Ec 0]}), ep);
%!   % the strip pulled by p at x = 2, held along x at x = 0, Poisson's
%!   % ratio 0: a uniform stress p, the ends apart by p*(1/Es + 1/Ec)
%!   p = 50;
%!   kr = zeros (rows (xy), 2);
%!   left = groups(strcmp ({groups.name}, 'left')).nodes;
%!   kr(left, 1) = 1;
%!   kr(left(xy(left, 2) == 0), 2) = 1;
%!   bk = zeros (rows (xy), 2);
%!   g = groups(strcmp ({groups.name}, 'right'));
%!   L = abs (xy(g.edges(:, 1), 2) - xy(g.edges(:, 2), 2));
%!   for k = 1:rows (g.edges)                % a uniform traction on straight edges
%!     bk(g.edges(k, 1:2), 1) = bk(g.edges(k, 1:2), 1) + p * L(k) / 2;
%!   end
%!   z = zeros (size (xy));
%!   [~, B, f] = mekolit (xy, km, ep, kr, bk, z, z, z, et);
%!   u = reshape (mekolit_solve (B, f), 2, []).';
%!   right = g.nodes;
%!   assert (u(right, 1), p * (1 / Es + 1 / Ec) * ones (numel (right), 1), 1e-12);
%!   r = mekolit_results (u, xy, km, ep, kr, bk, z, z, z, et);
%!   assert (r.nodal_stress(:, 1), p * ones (rows (xy), 1), 1e-9);
%!   % a group left out: its elements have no material
%!   try
%!     mekolit_materials (groups, km, {'steel', [1 Es 0]});
%!     error ('no error');
%!   catch err
%!     assert (err.identifier, 'mekolit:materialMissing');
%!     assert (err.message, sprintf ('%d von %d Elementen haben in mekolit_materials keinen Werkstoff (das erste: Element %d).', ...
%!                                   nnz (! steel), m, find (! steel, 1)));
%!   end
%!   % a boundary curve holds no element of the mesh
%!   try
%!     mekolit_materials (groups, km, {'steel', [1 Es 0]; 'concrete', [1 Ec 0]; 'left', [1 1 0]});
%!     error ('no error');
%!   catch err
%!     assert (err.identifier, 'mekolit:materialGroup');
%!     assert (err.message, 'Die physikalische Gruppe ''left'' von mekolit_materials enthaelt keine Elemente des Netzes.');
%!   end
%! end

%!shared groups, km
%! % hand-made groups: elements 1..2 in "a", 3 in "b", 4 in "a" and "all"
%! groups = struct ('name', {'a', 'b', 'all'}, 'dim', {2, 2, 2}, 'tag', {1, 2, 3}, ...
%!                  'nodes', {[], [], []}, 'elements', {[1; 2; 4], 3, (1:4).'});
%! km = [1 2 3 0; 2 3 4 0; 3 4 5 6; 4 5 6 0];
%!test
%! % groups left out of the table do not matter; et counts each row's nodes
%! [ep, et] = mekolit_materials (groups, km, {'a', [1 2]; 'b', [3 4 5]});
%! assert (ep, [1 2 0; 1 2 0; 3 4 5; 1 2 0]);
%! assert (et, [0 3 0 0 0; 0 3 0 0 0; 0 4 0 0 0; 0 3 0 0 0]);
%! assert (mekolit_materials (groups, km, {'all', 7}), 7 * ones (4, 1));
%!error <Element 1 liegt in zwei Gruppen der Werkstofftabelle von mekolit_materials \(Zeilen 1 und 2\)> mekolit_materials (groups, km, {'a', 1; 'all', 2})
%!error <Die physikalische Gruppe 'c' von mekolit_materials gibt es im Netz nicht> mekolit_materials (groups, km, {'c', 1})
%!error <Die physikalische Gruppe 9 von mekolit_materials gibt es im Netz nicht> mekolit_materials (groups, km, {9, 1})
%!error <1 von 4 Elementen haben in mekolit_materials keinen Werkstoff \(das erste: Element 3\)> mekolit_materials (groups, km, {'a', 1})
%!error <Zeile 2 der Werkstofftabelle von mekolit_materials: Die Parameterzeile enthaelt NaN> mekolit_materials (groups, km, {'a', 1; 'b', [1 NaN]})
%!error <Zeile 1 der Werkstofftabelle von mekolit_materials: Der Elementtyp enthaelt Werte, die keine ganzen> mekolit_materials (groups, km, {'all', 1, 1.5})
%!error <Zeile 1 der Werkstofftabelle von mekolit_materials: die Gruppe ist kein Name> mekolit_materials (groups, km, {{1}, 1})
%!error <Die Werkstofftabelle von mekolit_materials muss eine Zelle mit 2 oder 3 Spalten sein> mekolit_materials (groups, km, {'a'})
%!error <nicht die physikalischen Gruppen von mekolit_read_msh> mekolit_materials (struct ('name', 'a'), km, {'a', 1})
%!error <nennt Elemente ausserhalb 1 bis 3> mekolit_materials (groups, km(1:3, :), {'all', 1})
%!error <mekolit_materials erwartet 3 Eingabewerte> mekolit_materials (groups, km)
%!test
%! try
%!   mekolit_materials (groups, {1}, {'a', 1});
%! catch err
%!   assert (err.identifier, 'mekolit:materialInput');
%! end
