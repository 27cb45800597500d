% mekolit_vtk: every file read back by VTK's own XML reader (and meshio),
% never by our code: cells of every shape with VTK's node order, checked by
% VTK's own integral of each cell's size, mixed meshes, the results of
% mekolit_results, and series of modes and load cases as .pvd collections.

%!function same (a, b, tol)
%!  % equal shapes and values, NaN where NaN
%!  if nargin < 3
%!    tol = 0;
%!  end
%!  assert (size (a), size (b));
%!  assert (isnan (a), isnan (b));
%!  assert (a(~isnan (a)), b(~isnan (b)), tol);
%!endfunction

%!function s = write_read (how, varargin)
%!  f = [tempname() '.vtu'];
%!  unwind_protect
%!    mekolit_vtk (f, varargin{:});
%!    s = export_read (f, how);
%!  unwind_protect_cleanup
%!    delete (f);
%!  end_unwind_protect
%!endfunction

%!test
%! % one element of every shape: cell type, VTK's node order, the points
%! % padded to 3-D, and the size VTK integrates over the cell (which shows
%! % a mid-side node on the wrong edge); point and cell fields as given
%! for c = export_fixtures ().'
%!   n = rows (c.xy);
%!   P = struct ('id', (1:n).', 'xyz', [c.xy, zeros(n, 3 - columns (c.xy))] * 2);
%!   s = write_read ('vtk', c.xy, c.km, 'point', P, 'cell', struct ('e', 7));
%!   assert (isequal (s.types, c.vtk), c.name);
%!   assert (isequal (s.connectivity, c.conn), c.name);
%!   assert (isequal (s.offsets, numel (c.km)), c.name);
%!   assert (isequal (s.points, [c.xy, zeros(n, 3 - columns (c.xy))]), c.name);
%!   assert (isequal (s.point_data.id(:), P.id), c.name);
%!   assert (isequal (s.point_data.xyz, P.xyz), c.name);
%!   assert (isequal (s.cell_data.e, 7), c.name);
%!   assert (abs (s.cell_size - c.size) < 1e-12, c.name);
%!   m = write_read ('meshio', c.xy, c.km);
%!   assert (isequal ([m.types, m.connectivity], [c.vtk, c.conn]), c.name);
%! end

%!test
%! % solids as gmsh meshes them (gmsh's local order is theirs): every cell
%! % keeps its volume in VTK, the volumes fill the box; the quadratic ones
%! % with straight edges have the volume of their corners
%! for kind = {'tet4', 'tet10', 'hex8', 'hex20'}
%!   [xy, km] = gmsh_solid_mesh (kind{1});
%!   s = write_read ('vtk', xy, km);
%!   assert (sum (s.cell_size), 2, 1e-12);
%!   if kind{1}(1) == 't'
%!     a = xy(km(:, 2), :) - xy(km(:, 1), :);
%!     b = xy(km(:, 3), :) - xy(km(:, 1), :);
%!     c = xy(km(:, 4), :) - xy(km(:, 1), :);
%!     v = abs (dot (cross (a, b, 2), c, 2)) / 6;
%!   else
%!     X = reshape (xy(km(:, 1:8), 1), [], 8);
%!     Y = reshape (xy(km(:, 1:8), 2), [], 8);
%!     Z = reshape (xy(km(:, 1:8), 3), [], 8);
%!     v = (max (X, [], 2) - min (X, [], 2)) .* (max (Y, [], 2) - min (Y, [], 2)) .* (max (Z, [], 2) - min (Z, [], 2));
%!   end
%!   assert (s.cell_size(:), v, 1e-12);
%! end

%!test
%! % a mixed plane mesh: bars, triangles and quadrilaterals in one km,
%! % shorter rows padded with zeros; with et the codes decide the shape
%! xy = [0 0; 1 0; 2 0; 0 1; 1 1; 2 1; 1 -1];
%! km = [1 2 5 4; 2 3 6 0; 2 6 5 0; 1 7 0 0; 3 7 0 0];
%! et = [1044 4 0 0 0; 1036 3 0 0 0; 1036 3 0 0 0; 10 2 0 0 0; 10 2 0 0 0];
%! for opts = {{}, {'et', et}}
%!   s = write_read ('vtk', xy, km, 'cell', struct ('n', (1:5).'), opts{1}{:});
%!   assert (s.types, [9 5 5 3 3]);
%!   assert (s.connectivity, [0 1 4 3 1 2 5 1 5 4 0 6 2 6]);
%!   assert (s.offsets, [4 7 10 12 14]);
%!   assert (s.cell_data.n(:), (1:5).');
%!   assert (s.cell_size, [1 0.5 0.5 sqrt(2) sqrt(2)], 1e-12);
%! end

%!test
%! % the shape from et where the node count alone would mislead: an et row
%! % with fewer nodes than the km row holds
%! s = write_read ('vtk', [0 0; 1 0; 0 1], [1 2 3], 'et', [10 2 0 0 0]);
%! assert ([s.types, s.connectivity], [3 0 1]);

%!test
%! % the results of a plane frame: displacements and rotations, reactions
%! % and reaction moments as 3-vectors, normal force and end forces per
%! % member; no stress arrays, which no element fills
%! xy = [0 0; 0 3; 4 3; 4 0];
%! km = [1 2; 2 3; 4 3];
%! ep = repmat ([2e4 5e5 0 0], 3, 1);
%! ep(2, 3:4) = -2;
%! kr = [1 1 1; 0 0 0; 0 0 0; 1 1 0];
%! bk = [0 0 0; 3 0 0; 0 0 0; 0 0 0];
%! [~, B, f] = mekolit (xy, km, ep, kr, bk);
%! u = mekolit_solve (B, f);
%! r = mekolit_results (u, xy, km, ep, kr, bk);
%! s = write_read ('vtk', xy, km, r);
%! z = zeros (4, 1);
%! U = r.displacements;
%! R = r.reactions;
%! same (s.point_data.displacement, [U(:, 1:2), z]);
%! same (s.point_data.rotation, [z, z, U(:, 3)]);
%! same (s.point_data.reaction, [R(:, 1:2), z]);
%! same (s.point_data.reaction_moment, [z, z, R(:, 3)]);
%! same (s.cell_data.axial(:), r.axial);
%! same (s.cell_data.end_forces, r.end_forces(:, 1:6));
%! assert (sort (fieldnames (s.point_data)), sort ({'displacement'; 'rotation'; 'reaction'; 'reaction_moment'}));
%! % the reactions balance the load: what ParaView shows is the result
%! assert (sum (s.point_data.reaction(:, 1)), -3, 1e-9);

%!test
%! % plane stress on two eight-node quadrilaterals: nodal stresses and von
%! % Mises as point data, each element's mean stress as cell data
%! xy = [0 0; 2 0; 0 1; 2 1; 1 0; 1 1; 0 0.5; 2 0.5];
%! xy = [xy; xy(:, 1) + 2, xy(:, 2)];
%! km = [1:8; [2 2+8 4 4+8 5+8 6+8 8 8+8]];
%! [xy, ~, j] = unique (round (xy * 1e9) / 1e9, 'rows');
%! km = reshape (j(km), size (km));
%! n = rows (xy);
%! kr = zeros (n, 2);
%! kr(xy(:, 1) == 0, 1) = 1;
%! kr(xy(:, 1) == 0 & xy(:, 2) == 0, 2) = 1;
%! bk = zeros (n, 2);
%! bk(xy(:, 1) == 4, 1) = 1;
%! ep = repmat ([1 1000 0.3], 2, 1);
%! [~, B, f] = mekolit (xy, km, ep, kr, bk);
%! r = mekolit_results (mekolit_solve (B, f), xy, km, ep, kr, bk);
%! s = write_read ('vtk', xy, km, r);
%! same (s.point_data.displacement, [r.displacements, zeros(n, 1)]);
%! same (s.point_data.stress, r.nodal_stress);
%! same (s.point_data.von_mises(:), r.von_mises);
%! same (s.cell_data.element_stress, squeeze (mean (r.stress, 2)), 1e-12);
%! assert (s.types, [23 23]);
%! assert (s.cell_size, [2 2], 1e-12);

%!test
%! % a scalar field on six-node triangles: the field and its flux; a line
%! % beam: w along y, the slope as the rotation about z, x padded to 3-D
%! [X, Y] = meshgrid (0:0.5:1);
%! xy = [X(:) Y(:)];
%! km = [1 7 9 4 8 5; 1 9 3 5 6 2];
%! kr = ones (9, 1);
%! kr(5) = 0;
%! [~, B, f] = mekolit (xy, km, zeros (2, 0), kr, zeros (9, 1));
%! r = mekolit_results (mekolit_solve (B, f), xy, km, zeros (2, 0), kr, zeros (9, 1));
%! s = write_read ('vtk', xy, km, r);
%! same (s.point_data.field(:), r.displacements);
%! same (s.point_data.flux, [r.nodal_flux, zeros(9, 1)]);
%! same (s.cell_data.element_flux, [squeeze(mean (r.flux(:, 1:6, :), 2)), zeros(2, 1)], 1e-12);
%! xb = [0; 1; 2];
%! s = write_read ('vtk', xb, [1 2; 2 3], [0 0; -0.1 -0.15; -0.3 -0.2]);
%! same (s.points, [xb, zeros(3, 2)]);
%! same (s.point_data.displacement, [0 0 0; 0 -0.1 0; 0 -0.3 0]);
%! same (s.point_data.rotation, [0 0 0; 0 0 -0.15; 0 0 -0.2]);
%! % space frame: six DOFs per node, translations and rotations apart
%! U = reshape (1:12, 6, 2).';
%! s = write_read ('vtk', [0 0 0; 1 0 0], [1 2], reshape (U.', [], 1));   % node-major
%! same (s.point_data.displacement, U(:, 1:3));
%! same (s.point_data.rotation, U(:, 4:6));

%!test
%! % modes as a series: one file per mode, the collection plays them as
%! % time steps 1..k, each file names its angular frequency and frequency
%! n = 8;
%! xy = linspace (0, 2, n+1).';
%! km = [(1:n).' (2:n+1).'];
%! kr = zeros (n+1, 2);
%! kr(1, :) = 1;
%! [omega, phi] = mekolit_modes (xy, km, repmat ([5 0.3], n, 1), kr, 3);
%! d = tempname ();
%! mkdir (d);
%! unwind_protect
%!   files = mekolit_vtk (fullfile (d, 'beam.pvd'), xy, km, phi, 'modes', omega);
%!   assert (files, {fullfile(d, 'beam_1.vtu'), fullfile(d, 'beam_2.vtu'), fullfile(d, 'beam_3.vtu'), ...
%!                   fullfile(d, 'beam.pvd')});
%!   s = export_read (fullfile (d, 'beam.pvd'), 'pvd');
%!   assert (numel (s.steps), 3);
%!   for j = 1:3
%!     t = s.steps{j};
%!     assert (t.timestep, j);
%!     same (t.point_data.displacement, [zeros(n+1, 1), phi(:, 1, j), zeros(n+1, 1)]);
%!     same (t.point_data.rotation, [zeros(n+1, 2), phi(:, 2, j)]);
%!     assert (t.field_data.omega, omega(j));
%!     assert (t.field_data.frequency, omega(j) / (2 * pi));
%!   end
%!   % load cases: the columns of node-major solutions, or a struct array
%!   % of results; the files of a case carry no frequency
%!   u = [1:18; 19:36].';
%!   mekolit_vtk (fullfile (d, 'cases'), xy, km, u, 'dof', 2);
%!   s = export_read (fullfile (d, 'cases.pvd'), 'pvd');
%!   assert (numel (s.steps), 2);
%!   same (s.steps{2}.point_data.displacement, [zeros(n+1, 1), (19:2:35).', zeros(n+1, 1)]);
%!   assert (isfield (s.steps{2}.field_data, 'omega'), false);
%! unwind_protect_cleanup
%!   confirm_recursive_rmdir (false, 'local');
%!   rmdir (d, 's');
%! end_unwind_protect

%!error <keinen Zelltyp> mekolit_vtk ([tempname() '.vtu'], [0 0; 1 0; 1 1; 0 1; 2 2], 1:5)
%!error <zwischen 1 und 3> mekolit_vtk ([tempname() '.vtu'], [0 0; 1 0; 1 1], [1 2 4])
%!error <braucht 3 Zeilen> mekolit_vtk ([tempname() '.vtu'], [0 0; 1 0; 1 1], [1 2 3], 'point', struct ('a', [1; 2]))
%!error <Unbekannte Option> mekolit_vtk ([tempname() '.vtu'], [0 0; 1 0], [1 2], [], 'colour', 1)
%!error <passt nicht zu 2 Knoten> mekolit_vtk ([tempname() '.vtu'], [0 0; 1 0], [1 2], [1 2 3])
%!error <3 Eigenfrequenzen> mekolit_vtk ([tempname() '.vtu'], [0; 1], [1 2], zeros (2, 2, 3), 'modes', [1 2])
%!error <nicht geschrieben> mekolit_vtk (fullfile (tempname (), 'no', 'x.vtu'), [0; 1], [1 2])
