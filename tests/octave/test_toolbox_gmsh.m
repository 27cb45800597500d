% Meshes made by gmsh itself: read in both file formats, checked by exact
% patch solutions, and renumbered.  Skipped, with the reason printed, where
% gmsh is not installed.

%!function ok = have_gmsh ()
%!  [status, ~] = system ('gmsh -version 2>&1');
%!  ok = status == 0;
%!  if ! ok
%!    printf ('skipped: gmsh is not installed\n');
%!  end
%!endfunction

%!function f = mesh_file (kind, fmt, extra)
%!  % The rectangle [0,2] x [0,1] with its four sides as physical curves,
%!  % meshed as eight-node quadrangles or six-node triangles.
%!  d = tempname ();
%!  mkdir (d);
%!  geo = fullfile (d, 'rect.geo');
%!  fid = fopen (geo, 'w');
%!  fprintf (fid, '%s\n', 'Point(1) = {0, 0, 0, 0.3};', 'Point(2) = {2, 0, 0, 0.3};', ...
%!           'Point(3) = {2, 1, 0, 0.3};', 'Point(4) = {0, 1, 0, 0.3};', ...
%!           'Line(1) = {1, 2};', 'Line(2) = {2, 3};', 'Line(3) = {3, 4};', 'Line(4) = {4, 1};', ...
%!           'Curve Loop(1) = {1, 2, 3, 4};', 'Plane Surface(1) = {1};', ...
%!           'Physical Curve("bottom") = {1};', 'Physical Curve("right") = {2};', ...
%!           'Physical Curve("top") = {3};', 'Physical Curve("left") = {4};', ...
%!           'Physical Surface("plate") = {1};');
%!  fclose (fid);
%!  f = fullfile (d, ['rect_' kind '_' fmt '.msh']);
%!  opts = '-order 2';
%!  if strcmp (kind, 'quad8')
%!    opts = [opts ' -setnumber Mesh.RecombineAll 1 -setnumber Mesh.SecondOrderIncomplete 1'];
%!  end
%!  if nargin > 2
%!    opts = [opts ' ' extra];
%!  end
%!  [status, out] = system (sprintf ('gmsh -2 %s -format %s -o "%s" "%s" 2>&1', opts, fmt, f, geo));
%!  assert (status, 0, out);
%!endfunction

%!function nodes = boundary (groups)
%!  nodes = unique (vertcat (groups([groups.dim] == 1).nodes));
%!endfunction

%!test
%! if have_gmsh ()
%!   % eight-node quadrangles: both formats give the same mesh; a linear
%!   % displacement field prescribed on the boundary is reproduced exactly
%!   % inside (the patch test), which fails for a wrong local node order
%!   [xy, km, groups] = mekolit_read_msh (mesh_file ('quad8', 'msh22'));
%!   [xy4, km4, groups4] = mekolit_read_msh (mesh_file ('quad8', 'msh41'));
%!   assert (xy4, xy, 1e-12);
%!   assert (km4, km);
%!   assert ({groups4.name}, {groups.name});
%!   % nodes saved with their parametric coordinates read the same
%!   [xyp, kmp] = mekolit_read_msh (mesh_file ('quad8', 'msh41', '-setnumber Mesh.SaveParametric 1'));
%!   assert (xyp, xy, 1e-12);
%!   assert (kmp, km);
%!   assert (columns (km), 8);
%!   n = rows (xy);
%!   exact = 1e-3 * [1 + xy(:, 1) + 2 * xy(:, 2), 2 + 3 * xy(:, 1) - xy(:, 2)];
%!   b = boundary (groups);
%!   assert (all (xy(b, 1) == 0 | xy(b, 1) == 2 | xy(b, 2) == 0 | xy(b, 2) == 1));
%!   pu = zeros (n, 2);
%!   pu(b, :) = exact(b, :);
%!   z = zeros (n, 2);
%!   ep = repmat ([0.1 2.1e5 0.3], rows (km), 1);
%!   [status, B, f] = mekolit (xy, km, ep, z, z, z, z, pu);
%!   assert (status, 1);
%!   u = reshape (mekolit_solve (B, f), 2, []).';
%!   assert (u, exact, 1e-12);
%! end

%!test
%! if have_gmsh ()
%!   % six-node triangles: u = 1 + x^2/2 + y solves laplace(u) = 1 and is
%!   % quadratic, so the element reproduces it exactly
%!   for fmt = {'msh22', 'msh41'}
%!     [xy, km, groups] = mekolit_read_msh (mesh_file ('tri6', fmt{1}));
%!     assert (columns (km), 6);
%!     n = rows (xy);
%!     exact = 1 + xy(:, 1) .^ 2 / 2 + xy(:, 2);
%!     pu = zeros (n, 1);
%!     b = boundary (groups);
%!     pu(b) = exact(b);
%!     z = zeros (n, 1);
%!     [status, B, f] = mekolit (xy, km, zeros (rows (km), 0), z, z, z, z, pu);
%!     u = mekolit_solve (B, f);
%!     assert (u, exact, 1e-10);
%!   end
%! end

%!test
%! if have_gmsh ()
%!   % renumbering: a plate clamped on the left and pulled on the right,
%!   % its nodes shuffled first; the renumbered model has a narrower band
%!   % and, brought back, the same displacements
%!   [xy, km, groups] = mekolit_read_msh (mesh_file ('quad8', 'msh41'));
%!   n = rows (xy);
%!   rand ('seed', 3);
%!   [~, shuffle] = sort (rand (n, 1));
%!   newnum(shuffle) = 1:n;
%!   xy = xy(shuffle, :);
%!   km = newnum(km);
%!   left = newnum(groups(strcmp ({groups.name}, 'left')).nodes);
%!   right = newnum(groups(strcmp ({groups.name}, 'right')).nodes);
%!   kr = zeros (n, 2);  kr(left, :) = 1;
%!   bk = zeros (n, 2);  bk(right, 1) = 10;  bk(right, 2) = -1;
%!   sc = 1e-3 * ones (n, 2);
%!   ep = repmat ([0.1 2.1e5 0.3], rows (km), 1);
%!   [~, B0, f0] = mekolit (xy, km, ep, kr, bk, sc);
%!   u0 = mekolit_solve (B0, f0);
%!   [xy2, km2, r, kr2, bk2, sc2] = mekolit_renumber (xy, km, kr, bk, sc);
%!   [~, B, f] = mekolit (xy2, km2, ep, kr2, bk2, sc2);
%!   assert (r.band_before, columns (B0));
%!   assert (r.band_after, columns (B));
%!   assert (r.band_after < r.band_before / 3);
%!   u = r.back (mekolit_solve (B, f));
%!   assert (u, u0, 1e-10 * max (abs (u0)));
%!   U = r.back (reshape (mekolit_solve (B, f), 2, []).');
%!   assert (U, reshape (u0, 2, []).', 1e-10 * max (abs (u0)));
%! end

%!test
%! % four-node quadrangles (gmsh type 3), read into the corner order of the
%! % eight-node ones: no element in cyclic order, every one clockwise
%! % 1 2 4 3, and a linear field through code 1044 exactly
%! if ! have_gmsh ()
%!   return;
%! end
%! d = tempname ();
%! mkdir (d);
%! geo = fullfile (d, 'q4.geo');
%! fid = fopen (geo, 'w');
%! fprintf (fid, '%s\n', 'Point(1) = {0, 0, 0, 0.3};', 'Point(2) = {2, 0, 0, 0.3};', ...
%!          'Point(3) = {2, 1, 0, 0.3};', 'Point(4) = {0, 1.3, 0, 0.3};', ...
%!          'Line(1) = {1, 2};', 'Line(2) = {2, 3};', 'Line(3) = {3, 4};', 'Line(4) = {4, 1};', ...
%!          'Curve Loop(1) = {1, 2, 3, 4};', 'Plane Surface(1) = {1};', 'Physical Surface("plate") = {1};');
%! fclose (fid);
%! msh = fullfile (d, 'q4.msh');
%! [status, out] = system (sprintf ('gmsh -2 -setnumber Mesh.RecombineAll 1 -format msh22 -o "%s" "%s" 2>&1', msh, geo));
%! assert (status, 0, out);
%! [xy, km] = mekolit_read_msh (msh, 'quad4');
%! confirm_recursive_rmdir (false, 'local');
%! rmdir (d, 's');
%! assert (columns (km), 4);
%! x = reshape (xy(km, 1), size (km));  y = reshape (xy(km, 2), size (km));
%! c = [1 2 4 3];  s = zeros (rows (km), 1);
%! for i = 1:4
%!   a = c(i);  b = c(mod (i, 4) + 1);
%!   s = s + x(:, a) .* y(:, b) - x(:, b) .* y(:, a);
%! end
%! assert (all (s < 0));                               % clockwise
%! n = rows (xy);
%! edge = xy(:, 1) < 1e-9 | xy(:, 1) > 2 - 1e-9 | xy(:, 2) < 1e-9 | abs (xy(:, 2) - (1.3 - 0.15 * xy(:, 1))) < 1e-9;
%! field = [2 + 0.1 * xy(:, 1) - 0.2 * xy(:, 2), 1 + 0.3 * xy(:, 2)];
%! pu = zeros (n, 2);
%! pu(edge, :) = field(edge, :);
%! lastwarn ('');
%! [status, B, f] = mekolit (xy, km, repmat ([1 100 0.3], rows (km), 1), zeros (n, 2), zeros (n, 2), ...
%!                           zeros (n, 2), zeros (n, 2), pu);
%! assert (isempty (lastwarn ()));
%! u = reshape (mekolit_solve (B, f), 2, []).';
%! assert (u, field, 1e-10);

%!function f = box_file (kind, fmt)
%!  % The box [0,2] x [0,1] x [0,1], its faces x = 0, y = 0, z = 0 and
%!  % x = 2 as physical surfaces: tetrahedra (kind 'tet4', 'tet10') or a
%!  % structured mesh of hexahedra ('hex8', 'hex20').
%!  d = tempname ();
%!  mkdir (d);
%!  geo = fullfile (d, 'box.geo');
%!  fid = fopen (geo, 'w');
%!  fprintf (fid, '%s\n', 'SetFactory("OpenCASCADE");', 'Box(1) = {0, 0, 0, 2, 1, 1};');
%!  if kind(1) == 'h'
%!    fprintf (fid, '%s\n', 'Transfinite Curve{:} = 3;', 'Transfinite Surface{:};', ...
%!             'Recombine Surface{:};', 'Transfinite Volume{1};');
%!  else
%!    fprintf (fid, '%s\n', 'Mesh.MeshSizeMax = 0.45;');
%!  end
%!  % the box's faces: 1 x = 0, 2 x = 2, 3 y = 0, 4 y = 1, 5 z = 0, 6 z = 1
%!  fprintf (fid, '%s\n', 'Physical Volume("solid") = {1};', 'Physical Surface("x0") = {1};', ...
%!           'Physical Surface("x2") = {2};', 'Physical Surface("y0") = {3};', ...
%!           'Physical Surface("z0") = {5};');
%!  fclose (fid);
%!  f = fullfile (d, ['box_' kind '_' fmt '.msh']);
%!  opts = '';
%!  if any (strcmp (kind, {'tet10', 'hex20'}))
%!    opts = '-order 2 -setnumber Mesh.SecondOrderIncomplete 1';
%!  end
%!  [status, out] = system (sprintf ('gmsh -3 %s -format %s -o "%s" "%s" 2>&1', opts, fmt, f, geo));
%!  assert (status, 0, out);
%!endfunction

%!test
%! if have_gmsh ()
%!   % solids from gmsh: both formats read the same; the mid-edge nodes sit
%!   % on the edges of the local order; the box pulled by s on its face
%!   % x = 2 (a normal traction, outward by km) and held normal to its
%!   % faces x = 0, y = 0, z = 0 has the uniform stress sx = s and the
%!   % linear displacements of it, to rounding
%!   edges = struct ('tet10', [1 2; 2 3; 3 1; 4 1; 4 3; 4 2], ...
%!                   'hex20', [1 2; 1 4; 1 5; 2 3; 2 6; 3 4; 3 7; 4 8; 5 6; 5 8; 6 7; 7 8], ...
%!                   'tet4', zeros (0, 2), 'hex8', zeros (0, 2));
%!   widths = struct ('tet4', [4 3], 'tet10', [10 6], 'hex8', [8 4], 'hex20', [20 8]);
%!   for kind = {'tet4', 'tet10', 'hex8', 'hex20'}
%!     [xy, km, groups] = mekolit_read_msh (box_file (kind{1}, 'msh41'));
%!     [xy2, km2, groups2] = mekolit_read_msh (box_file (kind{1}, 'msh22'), kind{1});
%!     assert (xy2, xy, 1e-12);
%!     assert (km2, km);
%!     assert ({groups2.name}, {groups.name});
%!     assert (columns (xy), 3);
%!     assert (columns (km), widths.(kind{1})(1));
%!     E = edges.(kind{1});
%!     for j = 1:rows (E)
%!       mid = (xy(km(:, E(j, 1)), :) + xy(km(:, E(j, 2)), :)) / 2;
%!       assert (xy(km(:, columns (km) - rows (E) + j), :), mid, 1e-12);
%!     end
%!     g = @(name) groups(strcmp ({groups.name}, name));
%!     assert (g('solid').dim, 3);
%!     assert (g('solid').elements, (1:rows (km)).');
%!     pull = g('x2');
%!     assert (pull.dim, 2);
%!     assert (columns (pull.faces), widths.(kind{1})(2));
%!     assert (all (abs (xy(pull.faces, 1) - 2) < 1e-12));
%!     assert (sort (unique (pull.faces(:))), pull.nodes);
%!     n = rows (xy);
%!     s = 3;  Em = 200;  nu = 0.3;
%!     kr = zeros (n, 3);
%!     kr(g('x0').nodes, 1) = 1;
%!     kr(g('y0').nodes, 2) = 1;
%!     kr(g('z0').nodes, 3) = 1;
%!     bk = mekolit_face_load (xy, pull.faces, s, 'normal', 'km', km);
%!     assert (sum (bk), [s 0 0], 1e-12);
%!     ep = repmat ([Em nu], rows (km), 1);
%!     [status, K, f] = mekolit_csc (xy, km, ep, kr, bk);
%!     u = K \ f;
%!     exact = s / Em * [xy(:, 1), -nu * xy(:, 2), -nu * xy(:, 3)];
%!     r = mekolit_results (u, xy, km, ep, kr, bk);
%!     assert (r.displacements, exact, 1e-12);
%!     assert (r.nodal_stress, repmat ([s 0 0 0 0 0], n, 1), 1e-10);
%!     assert (r.von_mises, repmat (s, n, 1), 1e-10);
%!   end
%!   % a plane kind is not read from a solid mesh
%!   fail ('mekolit_read_msh (box_file (''tet10'', ''msh41''), ''tri6'')', 'Volumenelemente');
%! end
