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
