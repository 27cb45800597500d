% mekolit_write_msh: every file opened by gmsh itself (its Python API):
% the mesh in gmsh's node orders, checked by gmsh's own integral of each
% element's size, and the results as views with their values and steps.

%!function s = write_read (varargin)
%!  f = [tempname() '.msh'];
%!  unwind_protect
%!    mekolit_write_msh (f, varargin{:});
%!    s = export_read (f, 'gmsh');
%!  unwind_protect_cleanup
%!    delete (f);
%!  end_unwind_protect
%!endfunction

%!function v = view_named (s, name)
%!  names = cellfun (@(x) x.name, s.views, 'UniformOutput', false);
%!  k = find (strcmp (names, name));
%!  assert (numel (k), 1, name);
%!  v = s.views{k};
%!endfunction

%!test
%! % one element of every shape: gmsh's type and node order, and the size
%! % gmsh integrates over its own shape functions (a mid-side node on the
%! % wrong edge changes it); a scalar and a vector point field
%! for c = export_fixtures ().'
%!   n = rows (c.xy);
%!   P = struct ('id', (1:n).', 'xyz', [c.xy, zeros(n, 3 - columns (c.xy))] * 2);
%!   s = write_read (c.xy, c.km, 'point', P, 'cell', struct ('e', 7));
%!   assert (isequal (s.elem_types, c.gmsh), c.name);
%!   % gmsh's order: VTK's except for the mid-edges of the quadratic solids
%!   g = c.conn + 1;
%!   if c.gmsh == 11 || c.gmsh == 17
%!     g = 1:numel (c.km);
%!   end
%!   assert (isequal (s.elem_nodes{1}, g), c.name);
%!   assert (isequal (s.coords, [c.xy, zeros(n, 3 - columns (c.xy))]), c.name);
%!   assert (abs (s.elem_size{1} - c.exact) < 1e-12, c.name);
%!   id = view_named (s, 'id');
%!   assert (isequal ({id.type, id.components, id.tags{1}, id.values{1}}, {'NodeData', 1, 1:n, P.id}), c.name);
%!   xyz = view_named (s, 'xyz');
%!   assert (isequal (xyz.values{1}, P.xyz), c.name);
%!   e = view_named (s, 'e');
%!   assert (isequal ({e.type, e.values{1}}, {'ElementData', 7}), c.name);
%! end

%!test
%! % solids as gmsh meshes them, written back in their order: gmsh finds
%! % every element's volume again, and together they fill the box
%! for kind = {'tet10', 'hex20'}
%!   [xy, km] = gmsh_solid_mesh (kind{1});
%!   s = write_read (xy, km);
%!   assert (s.elem_nodes{1}, km);
%!   assert (sum (s.elem_size{1}), 2, 1e-12);
%!   assert (all (s.elem_size{1} > 0));
%! end

%!test
%! % a mixed plane mesh: one block per gmsh type, the element tags the rows
%! % of km
%! xy = [0 0; 1 0; 2 0; 0 1; 1 1; 2 1; 1 -1];
%! km = [1 2 5 4; 2 3 6 0; 2 6 5 0; 1 7 0 0; 3 7 0 0];
%! s = write_read (xy, km);
%! assert (s.elem_types, [1 2 3]);
%! assert (s.elem_tags, {[4 5], [2 3], 1});
%! assert (s.elem_nodes, {[1 7; 3 7], [2 3 6; 2 6 5], [1 2 5 4]});
%! assert (s.elem_size{3}, 1, 1e-12);

%!test
%! % plane stress on two eight-node quadrilaterals: displacements as
%! % vectors, nodal stresses as symmetric tensors, von Mises, each
%! % element's mean stress, and the stresses at the element's own nodes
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
%! bk(xy(:, 1) == 4, 2) = 0.2;
%! ep = repmat ([1 1000 0.3], 2, 1);
%! [~, B, f] = mekolit (xy, km, ep, kr, bk);
%! r = mekolit_results (mekolit_solve (B, f), xy, km, ep, kr, bk);
%! s = write_read (xy, km, r);
%! order = [1 2 4 3 5 8 6 7];                   % gmsh's quadrangle of 8 nodes
%! assert (s.elem_nodes{1}, km(:, order));
%! assert (s.elem_size{1}, [2 2], 1e-12);
%! d = view_named (s, 'displacement');
%! assert ({d.type, d.components}, {'NodeData', 3});
%! assert (d.values{1}, [r.displacements, zeros(n, 1)]);
%! t = view_named (s, 'stress');
%! S = r.nodal_stress;
%! z = zeros (n, 1);
%! assert (t.components, 9);
%! assert (t.values{1}, [S(:, 1), S(:, 3), z, S(:, 3), S(:, 2), z, z, z, z]);
%! vm = view_named (s, 'von_mises');
%! assert (vm.values{1}, r.von_mises);
%! e = view_named (s, 'element_stress');
%! assert (e.type, 'ElementData');
%! m = squeeze (mean (r.stress, 2));
%! assert (e.values{1}, [m(:, 1), m(:, 3), [0; 0], m(:, 3), m(:, 2), zeros(2, 4)], 1e-12);
%! en = view_named (s, 'stress at element nodes');
%! assert ({en.type, en.components}, {'ElementNodeData', 9});
%! for k = 1:2
%!   T = squeeze (r.stress(k, order, :));        % 8 nodes x (sx sy txy)
%!   z8 = zeros (8, 1);
%!   want = [T(:, 1), T(:, 3), z8, T(:, 3), T(:, 2), z8, z8, z8, z8].';
%!   assert (en.values{1}(k, :), want(:).');
%! end
%! % what no element of the model fills is left out
%! names = cellfun (@(x) x.name, s.views, 'UniformOutput', false);
%! assert (any (strncmp (names, 'end_forces', 10) | strcmp (names, 'axial')), false);

%!test
%! % modes: one view with a time step per mode, the time its frequency
%! n = 6;
%! xy = linspace (0, 2, n+1).';
%! km = [(1:n).' (2:n+1).'];
%! kr = zeros (n+1, 2);
%! kr(1, :) = 1;
%! [omega, phi] = mekolit_modes (xy, km, repmat ([5 0.3], n, 1), kr, 3);
%! s = write_read (xy, km, phi, 'modes', omega);
%! d = view_named (s, 'displacement');
%! assert (d.steps, 3);
%! assert (d.times, (omega / (2 * pi)).', 1e-14);
%! for j = 1:3
%!   assert (d.values{j}, [zeros(n+1, 1), phi(:, 1, j), zeros(n+1, 1)]);
%! end
%! % load cases of a struct array of results: time steps 1, 2
%! xy = [0 0; 1 0; 0 1];
%! km = [1 2 3];
%! ep = [1 100 0.25];
%! kr = [1 1; 0 1; 1 0];
%! for j = 1:2
%!   bk = [0 0; j 0; 0 0];
%!   [~, B, f] = mekolit (xy, km, ep, kr, bk);
%!   r(j) = mekolit_results (mekolit_solve (B, f), xy, km, ep, kr, bk);
%! end
%! s = write_read (xy, km, r);
%! a = view_named (s, 'element_stress');
%! assert (a.times, [1 2]);
%! assert (a.values{2}(1), 2 * a.values{1}(1), 1e-12);

%!error <Unbekannte Option> mekolit_write_msh ([tempname() '.msh'], [0 0; 1 0], [1 2], [], 'colour', 1)
%!error <keinen Zelltyp> mekolit_write_msh ([tempname() '.msh'], [0 0; 1 0; 1 1; 0 1; 2 2], 1:5)
%!error <nicht geschrieben> mekolit_write_msh (fullfile (tempname (), 'no', 'x.msh'), [0; 1], [1 2])
