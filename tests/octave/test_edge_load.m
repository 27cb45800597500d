% mekolit_edge_load: the shares of a uniform traction on straight edges,
% totals on curved edges against the closed forms, linear and normal loads,
% added into bk, refusals.

%!test
%! % straight quadratic edge of length 2 (ends 1, 2, middle 3): 1/6, 1/6, 4/6
%! xy = [0 0; 2 0; 1 0];
%! bk = mekolit_edge_load (xy, [1 2 3], [3 -1]);
%! assert (bk, [3 -1; 3 -1; 12 -4] * 2 / 6, 1e-14);
%! % two-node edges: half at each end; a linear load q1..q2 gives L*(2q1 + q2)/6, L*(q1 + 2q2)/6
%! assert (mekolit_edge_load (xy, [1 2], [3 0]), [3 0; 3 0; 0 0], 1e-14);
%! assert (mekolit_edge_load (xy, [1 2], [3 0 6 0]), [4 0; 5 0; 0 0], 1e-14);

%!test
%! % a curved quadratic edge: the parabola y = c*x*(2 - x) through (0,0), (1,c), (2,0);
%! % the total of a uniform traction is q times its arc length
%! c = 0.4;
%! xy = [0 0; 2 0; 1 c];
%! bk = mekolit_edge_load (xy, [1 2 3], [1.5 2.5]);
%! a = 2 * c;                               % y' = a*(1 - x), x in [0, 2]
%! len = (a * sqrt (1 + a^2) + asinh (a)) / a;   % 2 * integral_0^1 sqrt(1 + (a*t)^2) dt
%! assert (sum (bk), [1.5 2.5] * len, 1e-12 * len);
%! % a normal load on any edge from A to B totals q * (dy, -dx) of its chord
%! bn = mekolit_edge_load (xy, [1 2 3], 2, 'normal');
%! assert (sum (bn), 2 * [0, -2], 1e-12);
%! % linear from 1 to 3 on the straight edge from (2, 0) to (0, 0): its
%! % normal is +y; the integrals of the shape functions times the load
%! % give L/2*q1/3 and L/2*q2/3 at the ends, L/2*(q1 + q2)*2/3 in the middle
%! bn = mekolit_edge_load ([0 0; 2 0; 1 0], [2 1 3], [1 3], 'normal');
%! assert (bn, [0 1; 0 1/3; 0 8/3], 1e-12);

%!test
%! % added into an existing bk (first two columns of a frame's three)
%! bk0 = [0 0 7; 1 0 0; 0 0 0];
%! bk = mekolit_edge_load ([0 0; 2 0; 1 0], [1 2], [0 1], bk0);
%! assert (bk, [0 1 7; 1 1 0; 0 0 0], 1e-14);

%!error <Knotennummern zwischen 1 und 3> mekolit_edge_load ([0 0; 1 0; 2 0], [1 4], [1 0]);
%!error <Streckenlast q muss 1 oder 2 Zeilen> mekolit_edge_load ([0 0; 1 0; 2 0], [1 2; 2 3], [1 0 0]);
%!error <Normalspannung q> mekolit_edge_load ([0 0; 1 0; 2 0], [1 2], [1 2 3], 'normal');
%!error <Belastungsmatrix bk muss 3 Zeilen> mekolit_edge_load ([0 0; 1 0; 2 0], [1 2], [1 0], zeros (2, 2));

%!test
%! % The outward normal of each edge's element on a gmsh mesh whose boundary
%! % curves run both ways (bottom and top from left to right, the sides
%! % upwards): a pressure p on the whole boundary of the plate [0,2] x [0,1]
%! % gives the uniform stress -p in every direction with 'km'; by the
%! % edges' own direction half the boundary would pull instead.
%! [status, ~] = system ('gmsh -version 2>&1');
%! if status ~= 0
%!   printf ('skipped: gmsh is not installed\n');
%!   return;
%! end
%! d = tempname ();
%! mkdir (d);
%! geo = fullfile (d, 'both_ways.geo');
%! fid = fopen (geo, 'w');
%! fprintf (fid, '%s\n', 'Point(1) = {0, 0, 0, 0.35};', 'Point(2) = {2, 0, 0, 0.35};', ...
%!          'Point(3) = {2, 1, 0, 0.35};', 'Point(4) = {0, 1, 0, 0.35};', ...
%!          'Line(1) = {1, 2};', 'Line(2) = {2, 3};', 'Line(3) = {4, 3};', 'Line(4) = {1, 4};', ...
%!          'Curve Loop(1) = {1, 2, -3, -4};', 'Plane Surface(1) = {1};', ...
%!          'Physical Curve("edge") = {1, 2, 3, 4};', 'Physical Surface("plate") = {1};');
%! fclose (fid);
%! msh = fullfile (d, 'both_ways.msh');
%! [status, out] = system (sprintf ('gmsh -2 -order 2 -format msh41 -o "%s" "%s" 2>&1', msh, geo));
%! assert (status, 0, out);
%! [xy, km, groups] = mekolit_read_msh (msh, 'tri6');
%! confirm_recursive_rmdir (false, 'local');
%! rmdir (d, 's');
%! g = groups(strcmp ({groups.name}, 'edge'));
%! p = 3;
%! n = rows (xy);
%! kr = zeros (n, 2);
%! corner = find (xy(:, 1) < 1e-12 & xy(:, 2) < 1e-12);
%! right = find (abs (xy(:, 1) - 2) < 1e-12 & xy(:, 2) < 1e-12);
%! kr(corner, :) = 1;
%! kr(right, 2) = 1;
%! bk = mekolit_edge_load (xy, g.edges, -p, 'normal', 'km', km);
%! assert (max (abs (sum (bk))), 0, 1e-12);
%! ep = repmat ([1 100 0.25 0], rows (km), 1);       % six-node plane triangles
%! [status, B, f] = mekolit (xy, km, ep, kr, bk);
%! u = mekolit_solve (B, f);
%! r = mekolit_results (u, xy, km, ep, kr, bk);
%! assert (max (abs (r.nodal_stress - [-p -p 0 0])), [0 0 0 0], 1e-9);
%! % by the edges' direction the left and top edges (run against the
%! % boundary's sense) pull: the loads no longer cancel in x and y alone
%! own = mekolit_edge_load (xy, g.edges, -p, 'normal');
%! assert (max (abs (own(:) - bk(:))) > p / 10);

%!error <gehoert zu keinem Element> mekolit_edge_load ([0 0; 1 0; 0 1; 5 5], [1 4], 1, 'normal', 'km', [1 2 3]);
%!error <Unbekannte Option> mekolit_edge_load ([0 0; 1 0], [1 2], 1, 'normal', 'sideways');

%!test
%! % 'axisymmetric': the ring's load, the traction times 2*pi*r along the
%! % edge; on the straight edge from r = 1 to r = 3 a uniform qy totals
%! % 2*pi*qy*(9 - 1)/2, shared as the integrals of N*r: 2*pi*qy*(5/3, 7/3)
%! bk = mekolit_edge_load ([1 0; 3 0], [1 2], [0 1], 'axisymmetric');
%! assert (bk, 2 * pi * [0 5/3; 0 7/3], 1e-12);
%! bk = mekolit_edge_load ([2 0; 2 1], [1 2], -1, 'normal', 'axisymmetric');   % pressure on a bore r = 2
%! assert (sum (bk), [-2 * pi * 2, 0], 1e-12);
