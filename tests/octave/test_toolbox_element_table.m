% The toolbox reads the element types from the module (mekolit_types): the
% writers, the body loads and the plots work on every type of the table,
% each element checked by the foreign readers and by its total weight, and
% a type added to the table reaches them with no change to the toolbox.

%!function c = fixture_of (t)
%!  % the element of export_fixtures with the nodes and coordinates of type t
%!  persistent all
%!  if isempty (all)
%!    all = export_fixtures ();
%!  end
%!  % (the last: of the four-node quadrilaterals, the one in the module's
%!  % own corner order 1 2 4 3, which its shape functions take)
%!  k = find (arrayfun (@(c) numel (c.km) == t.nnode && columns (c.xy) == t.ncoord && c.vtk == t.vtk, all), 1, 'last');
%!  assert (! isempty (k), sprintf ('type %d: no element of %d nodes in %d coordinates in export_fixtures', ...
%!                                  t.code, t.nnode, t.ncoord));
%!  c = all(k);
%!endfunction

%!function [xy, km, et, first] = one_each (types)
%!  % one element of every type, each on its own nodes: a mixed mesh
%!  xy = zeros (0, types(1).ncoord);
%!  km = zeros (numel (types), max ([types.nnode]));
%!  et = zeros (numel (types), 5);
%!  first = zeros (numel (types), 1);
%!  for j = 1:numel (types)
%!    c = fixture_of (types(j));
%!    first(j) = rows (xy);
%!    km(j, 1:numel (c.km)) = c.km + first(j);
%!    xy = [xy; c.xy];
%!    et(j, 1:2) = [types(j).code, types(j).nnode];
%!  end
%!endfunction

%!function s = write_read (how, varargin)
%!  if strcmp (how, 'gmsh')
%!    f = [tempname() '.msh'];
%!  else
%!    f = [tempname() '.vtu'];
%!  end
%!  unwind_protect
%!    if strcmp (how, 'gmsh')
%!      mekolit_write_msh (f, varargin{:});
%!    else
%!      mekolit_vtk (f, varargin{:});
%!    end
%!    s = export_read (f, how);
%!  unwind_protect_cleanup
%!    delete (f);
%!  end_unwind_protect
%!endfunction

%!function ep = plain_parameters (t)
%!  % ones in the columns a type reads, but no plane state (plane stress),
%!  % end release or roll
%!  ep = ones (1, t.nepar);
%!  cols = [t.state, t.release, t.release + (t.release > 0), t.roll];
%!  ep(cols(cols > 0)) = 0;
%!endfunction

%!shared types
%! types = mekolit_types ();

%!test
%! % the table: one record per type in increasing code order, its counts
%! % those of elements/element_table.cpp; the MEX file gives the same
%! root = fileparts (fileparts (fileparts (mfilename ('fullpath'))));
%! src = fileread (fullfile (root, 'elements', 'element_table.cpp'));
%! tok = regexp (src, '\{(\d+), elem_\w+, (\d+), (\d+), (\d+), (\d+),', 'tokens');
%! rows_of_source = cellfun (@str2double, vertcat (tok{:}));
%! assert ([[types.code]; [types.ndof]; [types.nnode]; [types.ncoord]; [types.nepar]].', rows_of_source);
%! assert (issorted ([types.code]));
%! r = gateway_runs (fullfile (fileparts (which ('mekolit_types')), 'mex'), {{1, {}}}, 'mekolit_types');
%! assert (r{1}.file(end-3:end), '.mex');
%! assert (isequal (r{1}.out{1}, types));

%!test
%! % what the toolbox needs of every type: a cell the writers know, whose
%! % orders are permutations of its nodes, and a weight where it has a mass
%! for t = types(:).'
%!   assert (any (strcmp (t.shape, {'line', 'tri3', 'quad4', 'tri6', 'quad8', 'tet4', 'tet10', 'hex8', 'hex20'})), ...
%!           sprintf ('type %d', t.code));
%!   assert (sort (t.vtk_order), 1:t.nnode);
%!   assert (sort (t.gmsh_order), 1:t.nnode);
%!   assert (t.mass == 0 || ! isempty (t.load), sprintf ('type %d has a mass but no body load', t.code));
%!   assert (any (strcmp (t.section, {'end_forces', 'stress', 'flux', 'solid_stress', 'solid_flux', 'shell'})));
%! end

%!test
%! % the writers on one element of every type, one mesh per cell shape and
%! % number of coordinates, each element placed by its code: VTK's cell
%! % type, node order and size; gmsh's type, node order and size over its
%! % own shape functions
%! [~, ~, group_of] = unique (arrayfun (@(t) sprintf ('%s %d', t.shape, t.ncoord), types, 'UniformOutput', false));
%! for q = 1:max (group_of)
%!   group = types(group_of == q);
%!   [xy, km, et, first] = one_each (group);
%!   v = write_read ('vtk', xy, km, 'et', et);
%!   g = write_read ('gmsh', xy, km, 'et', et);
%!   at = [0; cumsum(arrayfun (@(t) t.nnode, group(:)))];
%!   for j = 1:numel (group)
%!     c = fixture_of (group(j));
%!     name = sprintf ('type %d', group(j).code);
%!     assert (isequal (v.types(j), c.vtk), name);
%!     assert (isequal (v.connectivity(at(j) + 1:at(j + 1))(:).', c.conn + first(j)), name);
%!     assert (v.cell_size(j), c.size, 1e-12);
%!     k = find (g.elem_types == c.gmsh);
%!     r = find (g.elem_tags{k} == j);
%!     nodes = c.conn + 1;
%!     if c.gmsh == 11 || c.gmsh == 17  % the quadratic solids: gmsh's order is ours
%!       nodes = 1:numel (c.km);
%!     end
%!     assert (isequal (g.elem_nodes{k}(r, :), nodes + first(j)), name);
%!     assert (g.elem_size{k}(r), c.exact, 1e-12);
%!   end
%! end

%!function refused = weight_refused (c, ep, rho, g, et)
%!  refused = false;
%!  try
%!    mekolit_body_load (c.xy, c.km, ep, rho, g, et);
%!  catch err
%!    refused = ! isempty (strfind (err.message, 'keine Eigenlast'));
%!  end
%!endfunction

%!test
%! % the self weight of one element of every type: the loads on its
%! % translations add up to rho*g times its length, area (thickness 1) or
%! % volume; the scalar fields are refused
%! rho = 3;
%! for t = types(:).'
%!   c = fixture_of (t);
%!   ep = plain_parameters (t);
%!   g = -10 * ((1:t.ncoord) == t.ncoord);
%!   et = [t.code, t.nnode, 0, 0, 0];
%!   moved = 1:t.ncoord;                 % the DOFs of the translations
%!   if strcmp (t.load, 'surface') && t.ncoord == 2
%!     g = [0 0 -10];                    % a plate weighs across its plane, on w
%!     moved = 1;
%!   end
%!   if isempty (t.load)
%!     assert (weight_refused (c, ep, rho, g, et), sprintf ('type %d', t.code));
%!     continue;
%!   end
%!   bk = mekolit_body_load (c.xy, c.km, ep, rho, g, et);
%!   assert (size (bk), [rows(c.xy), t.ndof]);
%!   assert (sum (bk(:, moved), 1), rho * g(end - numel (moved) + 1:end) * c.exact, 1e-12 * rho * 10 * c.exact);
%! end

%!test
%! % mekolit_plot draws one element of every type (its model, and the
%! % deformed shape or the field of its first DOF)
%! h = figure ('visible', 'off');
%! unwind_protect
%!   for t = types(:).'
%!     c = fixture_of (t);
%!     clf (h);
%!     u = zeros (rows (c.xy), t.ndof);
%!     u(:, 1) = 1e-3 * (1:rows (c.xy));
%!     ax = mekolit_plot (c.xy, c.km, u);
%!     assert (! isempty (get (ax, 'children')), sprintf ('type %d', t.code));
%!   end
%! unwind_protect_cleanup
%!   close (h);
%! end_unwind_protect

%!test
%! % a type added to the table reaches the writers and the body loads with
%! % no change to the toolbox: a four-node surface element in space (as a
%! % shell) is written as a quadrilateral; a plane type of a new code
%! % weighs as its family
%! global mekolit_test_types
%! base = types(strcmp ({types.shape}, 'quad4') & [types.ncoord] == 2 & ! cellfun (@isempty, {types.load}));
%! plane = base(1);
%! plane.code = 99044;
%! shell = plane;
%! shell.code = 99144;
%! shell.ncoord = 3;
%! shell.ndof = 6;
%! shell.load = '';
%! shell.mass = 0;
%! mekolit_test_types = [types; plane; shell];
%! stub = tempname ();
%! mkdir (stub);
%! fid = fopen (fullfile (stub, 'mekolit_types.m'), 'w');
%! fprintf (fid, 'function t = mekolit_types ()\nglobal mekolit_test_types\nt = mekolit_test_types;\nend\n');
%! fclose (fid);
%! xy = [0 0 0; 2 0 0; 2 1 0; 0 1 0];
%! unwind_protect
%!   before = write_read ('vtk', xy, [1 2 4 3], 'et', [99144 4 0 0 0]);   % a shell's corners 1 2 4 3
%!   addpath (stub);
%!   after = write_read ('vtk', xy, [1 2 4 3], 'et', [99144 4 0 0 0]);
%!   bk = mekolit_body_load (xy(:, 1:2), [1 2 4 3], [1 1 0.3], 3, [0 -10], [99044 4 0 0 0]);
%! unwind_protect_cleanup
%!   rmpath (stub);
%!   delete (fullfile (stub, 'mekolit_types.m'));
%!   rmdir (stub);
%!   clear -global mekolit_test_types
%! end_unwind_protect
%! % (four nodes of an unknown code in one plane are a quadrilateral even
%! % without the row; out of the plane, a tetrahedron)
%! assert ([before.types, after.types], [9, 9]);
%! lifted = write_read ('vtk', [xy(1:3, :); 0 1 0.5], 1:4, 'et', [99144 4 0 0 0]);
%! assert (lifted.types, 10);
%! assert (after.cell_size, 2, 1e-12);
%! assert (sum (bk), [0, -60], 1e-12);
