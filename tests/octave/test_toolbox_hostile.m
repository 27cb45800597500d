## Hostile calls of every toolbox function: each argument in turn (and each
## field of a struct argument) replaced by a value of the wrong class, shape
## or size, non-finite numbers, one argument too many or too few, more
## outputs than the function has.  Every error carries a mekolit:
## identifier; none comes from inside Octave (an index, reshape, num2str).

%!function t = hostile_values ()
%!  % name, value: one row per kind of wrong input
%!  t = {
%!    'cell',            {1}
%!    'cellstr',         {'a'}
%!    'struct',          struct('a', 1)
%!    'struct array',    struct('a', {1, 2})
%!    'empty struct',    struct([])
%!    'function handle', @sin
%!    'char',            'x'
%!    'long char',       'abcdef'
%!    'complex',         1 + 2i
%!    'logical',         true
%!    'empty',           []
%!    'empty 0x3',       zeros(0, 3)
%!    'NaN',             NaN
%!    'Inf',             Inf
%!    '-Inf',            -Inf
%!    '3-D',             ones(2, 2, 2)
%!    'int8',            int8(3)
%!    'single',          single(1.5)
%!    'sparse',          sparse([1 0; 0 1])
%!    'huge',            1e308
%!    'negative',        -1
%!    'zero',            0
%!    'fraction',        1.5
%!    'long column',     ones(100, 1)
%!    'row',             [1 2 3]
%!    'NaN matrix',      NaN(3, 2)
%!  };
%!endfunction

%!function out = call_of (f, args, n_out)
%!  out = cell (1, n_out);
%!  [out{:}] = f (args{:});
%!endfunction

%!function bad = without_identifier (name, f, args, n_out)
%!  % the calls of f (args a valid call, n_out its outputs) whose error
%!  % carries no mekolit: identifier, one line each
%!  bad = {};
%!  t = hostile_values ();
%!  variants = {};
%!  for p = 1:numel (args)
%!    for h = 1:rows (t)
%!      a = args;
%!      a{p} = t{h, 2};
%!      variants(end+1, :) = {a, n_out, sprintf('argument %d %s', p, t{h, 1})};
%!    end
%!    if isstruct (args{p}) && isscalar (args{p})
%!      fields = fieldnames (args{p});
%!      for q = 1:numel (fields)
%!        for h = 1:rows (t)
%!          a = args;
%!          a{p}.(fields{q}) = t{h, 2};
%!          variants(end+1, :) = {a, n_out, sprintf('argument %d field %s %s', p, fields{q}, t{h, 1})};
%!        end
%!      end
%!    end
%!  end
%!  for h = 1:rows (t)
%!    variants(end+1, :) = {[args, t(h, 2)], n_out, sprintf('one more argument %s', t{h, 1})};
%!  end
%!  for p = 0:numel (args) - 1
%!    variants(end+1, :) = {args(1:p), n_out, sprintf('%d arguments', p)};
%!  end
%!  variants(end+1, :) = {args, n_out + 1, 'one output more'};
%!  variants(end+1, :) = {args, n_out + 3, 'three outputs more'};
%!  for v = 1:rows (variants)
%!    try
%!      call_of (f, variants{v, 1}, variants{v, 2});
%!    catch err
%!      if ~strncmp (err.identifier, 'mekolit:', 8)
%!        bad{end+1} = sprintf ('%s, %s: [%s] %s', name, variants{v, 3}, err.identifier, err.message);
%!      end
%!    end
%!  end
%!endfunction

%!function bad = run_table (cases)
%!  bad = {};
%!  here = pwd ();
%!  folder = tempname ();
%!  mkdir (folder);
%!  state = warning ('off', 'all');
%!  old_path = path ();
%!  unwind_protect
%!    % the file names the calls write go to a folder of their own; the
%!    % toolbox is found from there
%!    addpath (make_absolute_filename (fileparts (which ('mekolit_vtk'))));
%!    cd (folder);
%!    for c = 1:rows (cases)
%!      bad = [bad, without_identifier(cases{c, :})];
%!    end
%!  unwind_protect_cleanup
%!    cd (here);
%!    path (old_path);
%!    warning (state);
%!    confirm_recursive_rmdir (false, 'local');
%!    rmdir (folder, 's');
%!  end_unwind_protect
%!endfunction

%!shared xy, km, ep, kr, bk, u, B, f, r
%! xy = [0 0; 4 0; 2 3];
%! km = [1 3; 2 3];
%! ep = [2.1e6; 2.1e6];
%! kr = [1 1; 1 1; 0 0];
%! bk = [0 0; 0 0; 10 -20];
%! [~, B, f] = mekolit (xy, km, ep, kr, bk);
%! u = mekolit_solve (B, f);
%! r = mekolit_results (u, xy, km, ep, kr, bk);

%!test
%! % the compiled functions and their companions
%! cases = {
%!   'mekolit',         @mekolit,         {xy, km, ep, kr, bk},     3
%!   'mekolit_csc',     @mekolit_csc,     {xy, km, ep, kr, bk},     3
%!   'mekolit_mass',    @mekolit_mass,    {xy, km, [ep, ep], kr, bk, struct('density', 1)}, 2
%!   'mekolit_results', @mekolit_results, {u, xy, km, ep, kr, bk},  1
%!   'mekolit_sparse',  @mekolit_sparse,  {B},                      1
%!   'mekolit_version', @mekolit_version, {},                       1
%!   'mekolit_renumber', @mekolit_renumber, {xy, km, kr, bk},       4
%! };
%! bad = run_table (cases);
%! % the MEX files of the module (beside the oct-files) the same
%! mex_dir = fullfile (fileparts (which ('mekolit')), 'mex');
%! if exist (fullfile (mex_dir, 'mekolit.mex'), 'file')
%!   addpath (mex_dir, '-begin');
%!   unwind_protect
%!     assert (strncmp (which ('mekolit'), mex_dir, numel (mex_dir)));
%!     again = cases(1:4, :);
%!     again(:, 2) = cellfun (@str2func, again(:, 1), 'UniformOutput', false);   % handles made now
%!     bad = [bad, run_table(again)];
%!   unwind_protect_cleanup
%!     rmpath (mex_dir);
%!   end_unwind_protect
%! end
%! assert (isempty (bad), '%s\n', bad{:});

%!test
%! % the loads
%! xs = [0 0 0; 2 0 0; 2 1 0; 0 1 0];
%! cases = {
%!   'mekolit_edge_load', @mekolit_edge_load, {xy, [1 2], [1 0], bk},                 1
%!   'mekolit_edge_load', @mekolit_edge_load, {xy, [1 2], 1, bk, 'normal', 'km', [1 2 3]}, 1
%!   'mekolit_face_load', @mekolit_face_load, {xs, 1:4, [0 0 1]},                      1
%!   'mekolit_face_load', @mekolit_face_load, {xs, 1:4, 2, 'normal', 'km', 1:4},       1
%!   'mekolit_body_load', @mekolit_body_load, {xy, km, ep, 1, [0 -9.81]},              1
%!   'mekolit_body_load', @mekolit_body_load, {xy, km, ep, 1, [0 -9.81], [10 2; 10 2], bk}, 2
%! };
%! bad = run_table (cases);
%! assert (isempty (bad), '%s\n', bad{:});

%!test
%! % after the solve: principal stresses, probes, combinations, nodal
%! % temperatures, materials
%! U = reshape (u, 2, []).';
%! g = struct ('name', 'a', 'dim', 1, 'tag', 1, 'nodes', [], 'elements', [1; 2]);
%! cases = {
%!   'mekolit_principal',      @mekolit_principal,      {r},                                  1
%!   'mekolit_principal',      @mekolit_principal,      {ones(3, 6)},                         1
%!   'mekolit_probe',          @mekolit_probe,          {xy, km, U, [1 1.5]},                 3
%!   'mekolit_probe',          @mekolit_probe,          {xy, km, r, [1 1.5], [10 2; 10 2]},   3
%!   'mekolit_combine',        @mekolit_combine,        {[u, 2 * u], [1 2]},                  1
%!   'mekolit_combine',        @mekolit_combine,        {[r, r], [1; 2]},                     1
%!   'mekolit_envelope',       @mekolit_envelope,       {[r, r]},                             1
%!   'mekolit_temperature_ep', @mekolit_temperature_ep, {km, [ep, ep, ep], [11; 11], [0 1 2], 3}, 1
%!   'mekolit_materials',      @mekolit_materials,      {g, km, {'a', 1, 10}},                2
%! };
%! bad = run_table (cases);
%! assert (isempty (bad), '%s\n', bad{:});

%!test
%! % the modes
%! n = 5;
%! xb = linspace (0, 2, n + 1).';
%! kb = [(1:n).', (2:n+1).'];
%! eb = repmat ([5, 0.3], n, 1);
%! rb = zeros (n + 1, 2);  rb(1, :) = 1;
%! cases = {
%!   'mekolit_modes', @mekolit_modes, {xb, kb, eb, rb, 2},                     2
%!   'mekolit_modes', @mekolit_modes, {xb, kb, eb, rb, 2, zeros(n + 1, 2)},    2
%!   'mekolit_modes', @mekolit_modes, {xb, kb, eb, rb, 2, struct('density', 1, 'lumped', true, 'sparse', false)}, 2
%!   'mekolit_modes', @mekolit_modes, {xb, kb, eb, rb, 2, struct('point_mass', ones(n + 1, 2), 'sc', zeros(n + 1, 2))}, 2
%! };
%! bad = run_table (cases);
%! assert (isempty (bad), '%s\n', bad{:});

%!test
%! % the writers
%! P = struct ('p', (1:3).');
%! C = struct ('c', [1; 2]);
%! phi = cat (3, u, 2 * u);
%! cases = {
%!   'mekolit_vtk',       @mekolit_vtk,       {'a.vtu', xy, km, r},                                 1
%!   'mekolit_vtk',       @mekolit_vtk,       {'a.vtu', xy, km, u, 'point', P, 'cell', C, 'dof', 2}, 1
%!   'mekolit_vtk',       @mekolit_vtk,       {'b.pvd', xy, km, phi, 'modes', [1 2], 'et', [1 2; 1 2]}, 1
%!   'mekolit_write_msh', @mekolit_write_msh, {'a.msh', xy, km, r},                                 0
%!   'mekolit_write_msh', @mekolit_write_msh, {'a.msh', xy, km, u, 'point', P, 'cell', C, 'dof', 2}, 0
%!   'mekolit_write_msh', @mekolit_write_msh, {'b.msh', xy, km, phi, 'modes', [1 2], 'et', [1 2; 1 2]}, 0
%! };
%! bad = run_table (cases);
%! assert (isempty (bad), '%s\n', bad{:});

%!test
%! % the plot, into an invisible figure
%! h = figure ('visible', 'off');
%! unwind_protect
%!   cases = {
%!     'mekolit_plot', @mekolit_plot, {xy, km, u},                                          0
%!     'mekolit_plot', @mekolit_plot, {xy, km, u, 'scale', 2, 'dof', 2, 'title', 't'},      0
%!     'mekolit_plot', @mekolit_plot, {xy, km, r, 'diagram', 'N'},                          0
%!   };
%!   bad = run_table (cases);
%! unwind_protect_cleanup
%!   close (h);
%! end_unwind_protect
%! assert (isempty (bad), '%s\n', bad{:});

%!test
%! % the messages name the input, the function and what is wrong with it
%! cases = {
%!   @() mekolit_vtk ({'a.vtu'}, xy, km),               'mekolit:exportFile',     'Der Dateiname file von mekolit_vtk ist kein Text.'
%!   @() mekolit_write_msh ('', xy, km),                'mekolit:exportFile',     'Der Dateiname file von mekolit_write_msh ist leer.'
%!   @() mekolit_vtk ('a.vtu', xy, km, u, 'dof', [2 2]), 'mekolit:exportSolution', 'Die Option dof von mekolit_vtk ist kein einzelner Wert.'
%!   @() mekolit_vtk ('a.vtu', xy, km, u, {'dof'}, 2),  'mekolit:exportOption',   'Der Name der Option Nr. 1 von mekolit_vtk ist kein Text.'
%!   @() mekolit_plot (xy, km, u, 'levels', 2.5),        'mekolit:plotOption',     'Die Option levels von mekolit_plot enthaelt Werte, die keine ganzen Zahlen sind.'
%!   @() mekolit_plot ([xy(1:2, :); NaN 0], km),         'mekolit:plotInput',      'Die Koordinatenmatrix xy von mekolit_plot enthaelt NaN oder Inf.'
%!   @() mekolit_edge_load (xy, {[1 2]}, [1 0]),         'mekolit:edgeLoad',       'Die Kantenmatrix edges von mekolit_edge_load ist keine reelle numerische Matrix.'
%!   @() mekolit_modes (xy, km, ep, kr, 2, {1}),         'mekolit:modeInput',      'Die Eingabe li von mekolit_modes ist keine reelle numerische Matrix.'
%!   @() mekolit_renumber (xy, ones (2, 2, 2)),          'mekolit:renumberNodes',  'Die Koinzidenzmatrix km von mekolit_renumber hat mehr als zwei Dimensionen.'
%! };
%! for c = 1:rows (cases)
%!   try
%!     cases{c, 1} ();
%!     error ('no error');
%!   catch err
%!     assert ({err.identifier, err.message}, cases(c, 2:3), func2str (cases{c, 1}));
%!   end
%! end

%!test
%! % the solve and the gmsh reader (a sound file of one triangle)
%! msh = [tempname() '.msh'];
%! fid = fopen (msh, 'w');
%! fprintf (fid, '$MeshFormat\n2.2 0 8\n$EndMeshFormat\n$Nodes\n3\n1 0 0 0\n2 1 0 0\n3 0 1 0\n$EndNodes\n');
%! fprintf (fid, '$Elements\n1\n1 2 2 0 1 1 2 3\n$EndElements\n');
%! fclose (fid);
%! unwind_protect
%!   cases = {
%!     'mekolit_solve',    @mekolit_solve,    {B, f},                  1
%!     'mekolit_read_msh', @mekolit_read_msh, {msh, 'tri3', 'drop', true}, 3
%!   };
%!   bad = run_table (cases);
%! unwind_protect_cleanup
%!   delete (msh);
%! end_unwind_protect
%! assert (isempty (bad), sprintf ('%d calls without identifier:\n%s', numel (bad), strjoin (bad, "\n")));
