% mekolit_mpi and the program mekolit-mpi: the distributed system equals
% mekolit_csc's entry for entry, its displacements solve it, and a refused
% model or a failed solve ends the run on every rank with the message.

%!function opts = mpi_opts (varargin)
%!  % every run bounded in time, so that a rank left waiting fails the test
%!  opts = struct ('mpirun', 'timeout 120 mpirun', varargin{:});
%!endfunction

%!function models = mpi_models ()
%!  % every element type with all inputs (ties, skew supports, prescribed
%!  % values, springs, type rows) in the matrix and the scalar form, and the
%!  % hand-built models (mixed types, ties across the model, no element, a
%!  % skipped element)
%!  every = gateway_models (7);
%!  keep = ~cellfun ('isempty', regexp ({every.name}, 'every input$|scalar form$|through et|across|element', 'once'));
%!  models = every(keep);
%!endfunction

%!function check_system (m, np)
%!  warning ('off', 'all');
%!  [~, K, f] = mekolit_csc (m.args{:});
%!  [u, info] = mekolit_mpi (np, m.args{:}, mpi_opts ('solve', false));
%!  where = sprintf ('%s at %d ranks', m.name, np);
%!  assert (isempty (u), where);
%!  assert (isequal (size (info.K), size (K)), where);
%!  % per stored entry of either, relative to mekolit_csc's value, or to
%!  % the largest of its row and column where the sum cancels (a hexahedron's
%!  % entry of 23 among column entries of 5e5 comes out 2e-12 apart when
%!  % the element contributions are added in another order)
%!  [i, j] = find (info.K - K);
%!  ref = full (K(sub2ind (size (K), i, j)));
%!  got = full (info.K(sub2ind (size (K), i, j)));
%!  column = full (max (abs (K), [], 1)).';
%!  scale = max (abs (ref), 1e-3 * max (column(i), column(j)));
%!  bad = abs (got - ref) > 1e-14 * scale;
%!  assert (~any (bad), sprintf ('%s: %d entries differ, first (%d, %d)', where, nnz (bad), ...
%!                               [i(find (bad, 1)), j(find (bad, 1))]));
%!  assert (all (abs (info.f - f) <= 1e-14 * abs (f)), where);
%!  assert (info.ranks, np);
%!endfunction

%!test
%! % the correctness table: one and two ranks
%! models = mpi_models ();
%! assert (numel (models) >= 25);
%! for k = 1:numel (models)
%!   for np = [1 2]
%!     if np == 1 && ~isempty (strfind (models(k).name, 'scalar form'))
%!       continue;   % the scalar form once, on two ranks
%!     end
%!     check_system (models(k), np);
%!   end
%! end

%!test
%! % displacements: CG with the multigrid and MUMPS solve the system of
%! % mekolit_csc to the tolerance, on one and two ranks
%! models = mpi_models ();
%! solved = 0;
%! for k = 1:numel (models)
%!   warning ('off', 'all');
%!   [~, K, f] = mekolit_csc (models(k).args{:});
%!   if isempty (K) || norm (f) == 0 || rcond (full (K)) < 1e-10
%!     continue;   % only well-posed systems
%!   end
%!   ref = mekolit_solve (K, f);
%!   runs = {1, 'cg'; 2, 'cg'; 2, 'mumps'};
%!   for r = 1:rows (runs)
%!     [np, solver] = runs{r, :};
%!     where = sprintf ('%s, %s at %d ranks', models(k).name, solver, np);
%!     [u, info] = mekolit_mpi (np, models(k).args{:}, mpi_opts ('solver', solver, 'tol', 1e-10));
%!     assert (info.reason > 0, where);
%!     assert (norm (K * u - f) <= 1e-9 * norm (f), where);
%!     assert (norm (u - ref) <= 1e-6 * norm (ref), where);
%!     assert (info.ranks, np);
%!     km = models(k).args{2 + 6 * isscalar (models(k).args{1})};   % after the dimensions
%!     assert (sum (info.elements) == rows (km), where);
%!     assert (sum (info.rows) == numel (f), where);
%!     assert (size (info.times.solve), [np 1]);
%!   end
%!   solved += 1;
%! end
%! assert (solved >= 8);

%!test
%! % a plane frame on four ranks, partitioned by the graph: every rank holds
%! % rows, and the displacements are those of the module's system
%! n = 40;
%! xy = [(0:n)', zeros(n + 1, 1)];
%! km = [(1:n)', (2:n+1)'];
%! ep = repmat ([2.1e3, 2.1e5, 0, 0], n, 1);
%! kr = zeros (n + 1, 3);
%! kr(1, :) = 1;
%! bk = zeros (n + 1, 3);
%! bk(end, 2) = -1;
%! [u, info] = mekolit_mpi (4, xy, km, ep, kr, bk, mpi_opts ());
%! [~, K, f] = mekolit_csc (xy, km, ep, kr, bk);
%! assert (all (info.rows > 0));
%! assert (norm (u - K \ f) <= 1e-7 * norm (K \ f));
%! % the cantilever's tip: P L^3 / (3 EI)
%! assert (u(end - 1), -n^3 / (3 * 2.1e3), 1e-6 * n^3 / (3 * 2.1e3));

%!test
%! % a host file naming this machine, as on a cluster, with the model in a
%! % folder of its own: the same displacements as on one machine
%! folder = tempname ();
%! mkdir (folder);
%! [~, name] = system ('hostname');
%! hosts = fullfile (folder, 'hosts');
%! fid = fopen (hosts, 'w');
%! fprintf (fid, '%s slots=2\n', strtrim (name));
%! fclose (fid);
%! xy = [0 0; 1 0; 0 1; 1 1];
%! args = {xy, [1 2 3; 2 4 3], repmat([210e9 0.3 0.01], 2, 1), [1 1; 0 1; 0 0; 0 0], [0 0; 0 0; 0 -1e3; 1e3 0]};
%! [u, info] = mekolit_mpi (2, args{:}, mpi_opts ('hostfile', hosts, 'workdir', folder));
%! assert (info.ranks, 2);
%! assert (~isempty (strfind (info.command, '--hostfile')));
%! assert (isempty (strfind (info.command, '--oversubscribe')));
%! assert (u, mekolit_mpi (1, args{:}, mpi_opts ()), 1e-12 * norm (u));
%! assert (numel (glob (fullfile (folder, '*.bin'))), 0);   % nothing left behind
%! confirm_recursive_rmdir (false, 'local');
%! rmdir (folder, 's');

%!function [id, message] = refusal (fn, args)
%!  % the identifier and the message after the entry's name
%!  id = '';
%!  message = '';
%!  try
%!    [~, ~, ~] = fn (args{:});
%!  catch err
%!    id = err.identifier;
%!    message = regexprep (err.message, '^mekolit\w*: ', '');
%!  end
%!endfunction

%!function [u, info, none] = mpi_call (varargin)
%!  [u, info] = mekolit_mpi (varargin{:});
%!  none = [];
%!endfunction

%!test
%! % refused inputs: the message and identifier of mekolit, on two ranks
%! xy = [0 0; 1 0; 0 1];
%! km = [1 2; 2 3];
%! ep = [1; 1];
%! kr = [1 1; 0 0; 0 1];
%! bk = [0 0; 0 -1; 0 0];
%! cases = {
%!   'node number outside', {xy, [1 2; 2 4], ep, kr, bk}
%!   'text input',          {xy, km, 'ab', kr, bk}
%!   'complex input',       {xy, km, ep, kr, bk * 1i}
%!   'too few inputs',      {xy, km, ep, kr}
%!   'skew flags short',    {xy, km, ep, kr, bk, zeros(3, 2), zeros(3, 2), zeros(3, 2), zeros(2, 5), [1; 0], zeros(3, 1)}
%!   'logical loads',       {xy, km, ep, kr, true(3, 3)}
%! };
%! for k = 1:rows (cases)
%!   [name, args] = cases{k, :};
%!   [id, message] = refusal (@(varargin) mekolit_csc (varargin{:}), args);
%!   assert (~isempty (id), name);
%!   [id2, message2] = refusal (@(varargin) mpi_call (2, varargin{:}, mpi_opts ()), args);
%!   assert (strcmp (id2, id) && strcmp (message2, message), sprintf ('%s: %s / %s', name, id2, message2));
%! end

%!function s = ifelse_root ()
%!  [~, uid] = system ('id -u');
%!  s = '';
%!  if strcmp (strtrim (uid), '0')
%!    s = '--allow-run-as-root';
%!  end
%!endfunction

%!test
%! % the program itself: a refused model ends every rank with status 1, a
%! % solve that fails with status 3, each with its message once (rank 0)
%! mechanism = {[0 0; 1 0; 0 1; 1 1], [1 2; 2 4; 4 3; 3 1; 1 4], ones(5, 1), [1 1; 0 0; 0 0; 0 0], ...
%!              [0 0; 0 0; 0 0; 1 -1]};
%! refused = {[0 0; 1 0; 0 1], [1 2; 2 4], [1; 1], [1 1; 0 0; 0 1], [0 0; 0 -1; 0 0]};
%! cases = {refused, '', 1, 'liegt nicht zwischen 1 und 3'
%!          mechanism, '-mekolit_solver mumps', 3, 'kinematisch'};
%! program = fullfile (fileparts (which ('mekolit_mpi')), 'mekolit-mpi');
%! for k = 1:rows (cases)
%!   [args, options, expected, text] = cases{k, :};
%!   dir = tempname ();
%!   mkdir (dir);
%!   try
%!     mekolit_mpi (3, args{:}, mpi_opts ('workdir', dir, 'keep', true, 'solver', 'mumps'));
%!   catch
%!   end
%!   files = glob (fullfile (dir, '*_model.bin'));
%!   assert (numel (files), 1);
%!   [status, out] = system (sprintf ('timeout 120 mpirun -np 3 %s --oversubscribe %s %s %s %s 2>&1', ...
%!                                    ifelse_root (), program, files{1}, fullfile (dir, 'again.bin'), options));
%!   assert (status, expected);
%!   assert (numel (strfind (out, text)), 1);
%!   confirm_recursive_rmdir (false, 'local');
%!   rmdir (dir, 's');
%! end

%!test
%! % solves that fail end on every rank with an error: an equation without
%! % stiffness (a bar end free across the bar) as mekolit_solve says it,
%! % naming the node, a mechanism that MUMPS finds singular, and CG stopped
%! % after two iterations
%! xy = [0 0; 1 0; 0 1; 1 1];
%! square = [1 2; 2 4; 4 3; 3 1; 1 4];
%! ep = ones (5, 1);
%! bk = [0 0; 0 0; 1 -1; 0 0];
%! loose = {xy, [1 2; 2 3; 3 1; 3 4], ep(1:4), [1 1; 0 1; 0 0; 0 0], bk};
%! cases = {
%!   'no stiffness, cg', loose, mpi_opts(), 'mekolit:mechanism', 'die Knoten 4 haben keine Steifigkeit'
%!   'no stiffness, mumps', loose, mpi_opts('solver', 'mumps'), 'mekolit:mechanism', 'Knoten 4 haben keine'
%!   'mechanism, mumps', {xy, square, ep, [1 1; 0 0; 0 0; 0 0], bk}, mpi_opts('solver', 'mumps'), ...
%!      'mekolit:mechanism', 'kinematisch'
%!   'two iterations', {xy, square, ep, [1 1; 0 1; 0 0; 0 0], bk}, ...
%!      mpi_opts('petsc', '-ksp_max_it 2 -ksp_rtol 1e-14'), 'mekolit:mpiNotSolved', ...
%!      'die Toleranz nicht erreicht nach 2 Iterationen'
%! };
%! for k = 1:rows (cases)
%!   [name, args, opts, expected, text] = cases{k, :};
%!   for np = [1 3]
%!     [id, message] = refusal (@(varargin) mpi_call (np, varargin{:}, opts), args);
%!     assert (strcmp (id, expected), sprintf ('%s at %d: %s %s', name, np, id, message));
%!     assert (~isempty (strfind (message, text)), name);
%!   end
%! end
%! % the first message is mekolit_solve's, told the nodes
%! [~, K, f] = mekolit_csc (loose{:});
%! [id, message] = refusal (@(K, f) deal (mekolit_solve (K, f, 'xy', xy), 0, 0), {K, f});
%! [id2, message2] = refusal (@(varargin) mpi_call (2, varargin{:}, mpi_opts ()), loose);
%! assert ({id2, message2}, {id, message});

%!test
%! % warnings of the module come through: a degenerate bar is skipped
%! warning ('off', 'mekolit:nonFinite');
%! lastwarn ('');
%! [u, info] = mekolit_mpi (2, [0 0; 3 4; 3 4; 6 0], [1 2; 2 3; 2 4], [1; 1; 1], ...
%!                          [1 1; 0 0; 1 1; 1 1], [0 0; 0 -1; 0 0; 0 0], mpi_opts ('solver', 'mumps'));
%! [~, id] = lastwarn ();
%! assert (id, 'mekolit:elementSkipped');

%!error <positive ganze Zahl> mekolit_mpi (0, 1, 2, 3, 4, 5)
%!error <Unbekannte Option> mekolit_mpi (1, [0 0; 1 0], [1 2], 1, [1 1; 0 1], [0 0; 1 0], struct ('sover', 'cg'))

%!function m = named_model (name)
%!  every = gateway_models (7);
%!  m = every(strcmp ({every.name}, name));
%!  assert (numel (m), 1, name);
%!endfunction

%!function assert_fields_close (got, ref, where)
%!  % every field: the same size and NaN places, the values to 1e-12 of the
%!  % field's largest (the sums over the ranks run in another order)
%!  assert (isequal (fieldnames (got), fieldnames (ref)), where);
%!  names = fieldnames (ref);
%!  for i = 1:numel (names)
%!    a = got.(names{i});
%!    b = ref.(names{i});
%!    at = sprintf ('%s: %s', where, names{i});
%!    assert (isequal (size (a), size (b)), at);
%!    assert (isequal (isnan (a), isnan (b)), at);
%!    scale = max ([abs(b(~isnan (b))); 0]);
%!    assert (max ([abs(a(~isnan (a)) - b(~isnan (b))); 0]) <= 1e-12 * scale, at);
%!  end
%!endfunction

%!test
%! % the results of the ranks are mekolit_results' on the same u: bars,
%! % frames (a released one too), plane and scalar elements, solids, with
%! % ties, skew supports, prescribed values and springs; one and two ranks
%! names = {'type 10, every input', 'type 20, every input', 'type 24, every input', 'type 120, every input', ...
%!          'type 1416, every input', 'type 2036, every input', 'type 3010, every input', ...
%!          'type 3020, every input', 'type 3110, every input', 'quadrilaterals and triangles through et', ...
%!          'ties across the whole model'};
%! warning ('off', 'all');
%! for k = 1:numel (names)
%!   m = named_model (names{k});
%!   for np = [1 2]
%!     [u, info, r] = mekolit_mpi (np, m.args{:}, mpi_opts ('solver', 'mumps'));
%!     assert_fields_close (r, mekolit_results (u, m.args{:}), sprintf ('%s at %d ranks', names{k}, np));
%!   end
%! end
%! % asked for by the option, without the third output; scalar form
%! m = named_model ('type 3008, scalar form');
%! [u, info] = mekolit_mpi (2, m.args{:}, mpi_opts ('solver', 'mumps', 'results', true, 'system', true));
%! assert (~isempty (strfind (info.command, '-mekolit_results')));
%! [u, info] = mekolit_mpi (2, m.args{:}, mpi_opts ('solver', 'mumps'));
%! assert (isempty (strfind (info.command, '-mekolit_results')));

%!test
%! % the parallel .pvtu, read by VTK's own parallel reader at two ranks:
%! % every element once, cells and node order as mekolit_vtk writes them,
%! % points, displacements and element results those of the model
%! cases = {'type 3010, every input', 'type 20, every input', 'quadrilaterals and triangles through et'};
%! warning ('off', 'all');
%! for k = 1:numel (cases)
%!   m = named_model (cases{k});
%!   [xy, km] = m.args{1:2};
%!   et = [];
%!   if numel (m.args) >= 9
%!     et = m.args{9};
%!   end
%!   folder = tempname ();
%!   mkdir (folder);
%!   [u, info, r] = mekolit_mpi (2, m.args{:}, mpi_opts ('solver', 'mumps', 'vtk', fullfile (folder, 'part.pvtu')));
%!   assert (all (info.elements > 0), cases{k});
%!   assert (info.files{1}, fullfile (folder, 'part.pvtu'));
%!   assert (all (cellfun (@(f) exist (f, 'file') == 2, info.files)), cases{k});
%!   p = export_read (info.files{1}, 'pvtu');
%!   s = export_read (mekolit_vtk (fullfile (folder, 'one.vtu'), xy, km, r, 'et', et){1}, 'vtk');
%!   e = p.cell_data.element(:);
%!   node = p.point_data.node(:);
%!   assert (isequal (sort (e), (1:rows (km)).'), cases{k});
%!   X = [xy, zeros(rows (xy), 3 - columns (xy))];
%!   assert (p.points, X(node, :));
%!   % each cell's nodes (by number) and type as in the file of one rank
%!   from = [0; p.offsets(:)];
%!   from1 = [0; s.offsets(:)];
%!   for c = 1:numel (e)
%!     mine = node(p.connectivity(from(c) + 1:from(c + 1)) + 1);
%!     one = s.connectivity(from1(e(c)) + 1:from1(e(c) + 1)) + 1;
%!     assert (isequal (mine(:), one(:)), sprintf ('%s: element %d', cases{k}, e(c)));
%!   end
%!   assert (p.types(:), reshape (s.types(e), [], 1));
%!   assert (p.point_data.displacement, s.point_data.displacement(node, :), 1e-12 * max (abs (u)));
%!   if isfield (s.point_data, 'rotation')
%!     assert (p.point_data.rotation, s.point_data.rotation(node, :), 1e-12 * max (abs (u)));
%!   end
%!   cell_names = setdiff (fieldnames (p.cell_data), {'element'});
%!   results = intersect (fieldnames (s.cell_data), {'axial', 'end_forces', 'element_stress', 'element_flux'});
%!   assert (isequal (sort (cell_names), sort (results)), cases{k});
%!   assert (~isempty (cell_names));
%!   for i = 1:numel (cell_names)
%!     a = reshape (p.cell_data.(cell_names{i}), numel (e), []);   % a 1-D array comes as a row
%!     b = reshape (s.cell_data.(cell_names{i}), rows (km), []);
%!     b = b(e, :);
%!     assert (isnan (a), isnan (b));
%!     assert (a(~isnan (a)), b(~isnan (b)), 1e-12 * max (abs (b(~isnan (b)))));
%!   end
%!   confirm_recursive_rmdir (false, 'local');
%!   rmdir (folder, 's');
%! end

%!test
%! % a folder that cannot be written ends every rank with the message
%! xy = [0 0; 1 0; 0 1];
%! args = {xy, [1 2; 2 3; 1 3], [1; 1; 1], [1 1; 0 1; 0 0], [0 0; 0 0; 1 0]};
%! base = fullfile (tempname (), 'missing', 'part');
%! [id, message] = refusal (@(varargin) mpi_call (2, varargin{:}, mpi_opts ('vtk', base)), args);
%! assert (id, 'mekolit:exportFile');
%! assert (~isempty (strfind (message, 'kann nicht geschrieben werden')));
