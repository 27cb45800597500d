% The options of mekolit_mpi: no text of an option ever reaches a shell
% (each word is checked and quoted, or the call is refused with
% mekolit:mpiOption), the checks of every argument end with a mekolit:
% identifier, mpirun reads nothing of Octave's input and runs apart from
% the MPI variables of an MPI start inside Octave.

%!function args = small_model ()
%!  % a plane truss of two triangles, held at two nodes
%!  args = {[0 0; 1 0; 0 1; 1 1], [1 2; 2 4; 4 3; 3 1; 1 4], ones(5, 1), [1 1; 0 1; 0 0; 0 0], ...
%!          [0 0; 0 0; 1 -1; 0 0]};
%!endfunction

%!function [id, message] = outcome (np, varargin)
%!  id = '';
%!  message = '';
%!  try
%!    mekolit_mpi (np, varargin{:});
%!  catch err
%!    id = err.identifier;
%!    message = err.message;
%!  end
%!endfunction

%!test
%! % the shell-text table: every payload in every string option; the
%! % marker is never made, each call is refused with mekolit:mpiOption or
%! % runs with the text as a name
%! % in a folder of its own, the marker named relative to it, so that a
%! % payload is also a file name there
%! folder = tempname ();
%! mkdir (folder);
%! addpath (make_absolute_filename (fileparts (which ('mekolit_mpi'))));
%! here = cd (folder);
%! back = onCleanup (@() cd (here));
%! marker = fullfile (folder, 'marker');
%! touch = 'touch marker';
%! payloads = {['; ' touch], ['$(' touch ')'], ['`' touch '`'], [char(10) touch], ['''; ' touch '; '''], ...
%!             ['"; ' touch '; "'], ['a b; ' touch], ['| ' touch], ['&& ' touch], ['> marker'], ...
%!             ['-ksp_view ; ' touch]};
%! names = {'petsc', 'mpiargs', 'mpirun', 'hostfile', 'workdir', 'program', 'vtk', 'solver'};
%! args = small_model ();
%! runs = 0;
%! for i = 1:numel (names)
%!   for j = 1:numel (payloads)
%!     value = payloads{j};
%!     if strcmp (names{i}, 'mpirun')
%!       value = ['timeout 120 mpirun ' value];
%!     end
%!     opts = struct (names{i}, value);
%!     if any (strcmp (names{i}, {'workdir', 'vtk'}))
%!       opts.(names{i}) = fullfile (folder, value);   % a name in a folder that is there
%!     end
%!     [id, message] = outcome (1, args{:}, opts);
%!     where = sprintf ('%s = %s: %s %s', names{i}, value, id, message);
%!     assert (~exist (marker, 'file'), where);
%!     if isempty (id)
%!       runs += 1;     % ran: only a file name can be such text
%!       assert (strcmp (names{i}, 'vtk'), where);
%!       assert (exist ([opts.vtk '.pvtu'], 'file') == 2, where);
%!       assert (exist ([opts.vtk '_0.vtu'], 'file') == 2, where);
%!     else
%!       assert (any (strcmp (id, {'mekolit:mpiOption', 'mekolit:mpiRun', 'mekolit:exportFile'})), where);
%!     end
%!   end
%! end
%! assert (runs >= 5);   % the .vtu names with ; $( ` quotes and spaces are written as given
%! % a folder whose name holds all of it serves as workdir
%! odd = fullfile (folder, ['a b''c"d;$(e)`f`|g&h']);
%! mkdir (odd);
%! u = mekolit_mpi (1, args{:}, struct ('workdir', odd, 'mpirun', 'timeout 120 mpirun'));
%! assert (numel (u), 8);
%! assert (~exist (marker, 'file'));
%! % what the words may hold passes: numbers, flags, paths
%! [u, info] = mekolit_mpi (2, args{:}, struct ('petsc', '-ksp_rtol 1e-12 -pc_gamg_threshold 0.05  -ksp_norm_type unpreconditioned', ...
%!                                             'mpiargs', '--bind-to none -x OMP_NUM_THREADS=1', ...
%!                                             'mpirun', 'timeout 120 mpirun'));
%! assert (info.reason > 0);
%! assert (~isempty (strfind (info.command, '''-pc_gamg_threshold'' ''0.05''')));
%! clear back;
%! confirm_recursive_rmdir (false, 'local');
%! rmdir (folder, 's');

%!test
%! % hostile arguments: each ends with its mekolit: identifier, before any run
%! args = small_model ();
%! missing = fullfile (tempname (), 'no', 'such', 'dir');
%! file = [tempname() '.txt'];
%! fclose (fopen (file, 'w'));
%! cases = {
%!   'np 0',            0,        {},                                    'mekolit:mpiRanks'
%!   'np Inf',          Inf,      {},                                    'mekolit:mpiRanks'
%!   'np NaN',          NaN,      {},                                    'mekolit:mpiRanks'
%!   'np 2.5',          2.5,      {},                                    'mekolit:mpiRanks'
%!   'np complex',      2 + 1i,   {},                                    'mekolit:mpiRanks'
%!   'np beyond 4096',  4097,     {},                                    'mekolit:mpiRanks'
%!   'np text',         '2',      {},                                    'mekolit:mpiRanks'
%!   'np a cell',       {2},      {},                                    'mekolit:mpiRanks'
%!   'opts 1x2',        1,        {struct('tol', {1e-8, 1e-9})},         'mekolit:mpiOption'
%!   'opts empty',      1,        {struct('tol', {})},                   'mekolit:mpiOption'
%!   'tol a cell',      1,        {struct('tol', {{1e-8}})},             'mekolit:mpiOption'
%!   'tol 0',           1,        {struct('tol', 0)},                    'mekolit:mpiOption'
%!   'tol NaN',         1,        {struct('tol', NaN)},                  'mekolit:mpiOption'
%!   'tol complex',     1,        {struct('tol', 1e-8 + 1i)},            'mekolit:mpiOption'
%!   'tol text',        1,        {struct('tol', '1e-8')},               'mekolit:mpiOption'
%!   'solver a cell',   1,        {struct('solver', {{'cg'}})},          'mekolit:mpiOption'
%!   'solver unknown',  1,        {struct('solver', 'lu')},              'mekolit:mpiOption'
%!   'hostfile number', 1,        {struct('hostfile', 3)},               'mekolit:mpiOption'
%!   'hostfile missing', 1,       {struct('hostfile', missing)},         'mekolit:mpiOption'
%!   'workdir number',  1,        {struct('workdir', 3)},                'mekolit:mpiOption'
%!   'workdir missing', 1,        {struct('workdir', missing)},          'mekolit:mpiOption'
%!   'workdir a file',  1,        {struct('workdir', file)},             'mekolit:mpiOption'
%!   'workdir relative', 1,       {struct('workdir', 'no/such/dir')},    'mekolit:mpiOption'
%!   'workdir a cell',  1,        {struct('workdir', {{tempdir}})},      'mekolit:mpiOption'
%!   'program number',  1,        {struct('program', 1)},                'mekolit:mpiOption'
%!   'program empty',   1,        {struct('program', '')},               'mekolit:mpiOption'
%!   'vtk number',      1,        {struct('vtk', 5)},                    'mekolit:mpiOption'
%!   'petsc number',    1,        {struct('petsc', 5)},                  'mekolit:mpiOption'
%!   'petsc a cell',    1,        {struct('petsc', {{'-ksp_view'}})},    'mekolit:mpiOption'
%!   'mpiargs matrix',  1,        {struct('mpiargs', ['ab'; 'cd'])},     'mekolit:mpiOption'
%!   'mpirun empty',    1,        {struct('mpirun', '')},                'mekolit:mpiOption'
%!   'system text',     1,        {struct('system', 'yes')},             'mekolit:mpiOption'
%!   'keep a vector',   1,        {struct('keep', [true true])},         'mekolit:mpiOption'
%!   'solve NaN',       1,        {struct('solve', NaN)},                'mekolit:mpiOption'
%!   'unknown field',   1,        {struct('sover', 'cg')},               'mekolit:mpiOption'
%! };
%! for k = 1:rows (cases)
%!   [name, np, extra, expected] = cases{k, :};
%!   [id, message] = outcome (np, args{:}, extra{:});
%!   assert (strcmp (id, expected), sprintf ('%s: %s %s', name, id, message));
%!   assert (strncmp (message, 'mekolit_mpi: ', 13), name);
%! end
%! delete (file);

%!test
%! % after a multigrid solve in the same Octave mekolit_mpi runs, and the
%! % solve leaves no MPI state behind (an MPI start inside Octave would
%! % leave OMPI_MCA_ess=singleton, PMIX_RANK=0, ... in its environment):
%! % in a child Octave, so that this one keeps its environment
%! script = [tempname() '.m'];
%! fid = fopen (script, 'w');
%! fprintf (fid, 'addpath (''%s'');\n', fileparts (which ('mekolit_mpi')));
%! fprintf (fid, 'K = gallery (''poisson'', 10); mekolit_solve (K, ones (100, 1), ''method'', ''amg'');\n');
%! fprintf (fid, 'printf (''SINGLETON %%d\\n'', strcmp (getenv (''OMPI_MCA_ess''), ''singleton''));\n');
%! fprintf (fid, 'u = mekolit_mpi (2, [0 0; 1 0], [1 2], 1, [1 1; 0 1], [0 0; 2 0], struct (''mpirun'', ''timeout 120 mpirun''));\n');
%! fprintf (fid, 'printf (''U %%.6f\\n'', u(3));\n');
%! fclose (fid);
%! octave = fullfile (OCTAVE_HOME, 'bin', 'octave');
%! [status, out] = system (sprintf ('%s --no-gui --quiet --no-window-system --no-init-file %s </dev/null 2>&1', ...
%!                                  octave, script));
%! delete (script);
%! if isempty (strfind (out, 'SINGLETON'))
%!   return;   % no multigrid in this build
%! end
%! assert (~isempty (strfind (out, 'SINGLETON 0')), out);   % no state left in Octave
%! assert (~isempty (strfind (out, 'U 2.000000')), out);    % u = F L / EA

%!test
%! % lines typed ahead while mekolit_mpi runs still run: the child Octave's
%! % input is a pipe that gets its next line while mpirun is started (a
%! % wrapper waits 3 s before it), which mpirun would read and drop
%! folder = tempname ();
%! mkdir (folder);
%! wrapper = fullfile (folder, 'slow_start');
%! fid = fopen (wrapper, 'w');
%! fprintf (fid, '#!/bin/sh\nsleep 3\nexec "$@"\n');
%! fclose (fid);
%! system (['chmod +x ' wrapper]);
%! first = sprintf (['addpath (''%s''); printf (''START\\n''); u = mekolit_mpi (2, [0 0; 1 0], [1 2], 1, ' ...
%!                   '[1 1; 0 1], [0 0; 2 0], struct (''mpirun'', ''%s timeout 120 mpirun'')); ' ...
%!                   'printf (''U %%.6f\\n'', u(3));'], fileparts (which ('mekolit_mpi')), wrapper);
%! lines = fullfile (folder, 'first.m');
%! fid = fopen (lines, 'w');
%! fprintf (fid, '%s\n', first);
%! fclose (fid);
%! octave = fullfile (OCTAVE_HOME, 'bin', 'octave');
%! command = sprintf (['(cat %s; sleep 1.5; echo "disp (6 * 7000)"; echo "exit (0)") | ' ...
%!                     '%s --no-gui --quiet --no-window-system --no-init-file --interactive 2>&1'], lines, octave);
%! [status, out] = system (command);
%! assert (~isempty (strfind (out, 'U 2.000000')), out);
%! assert (~isempty (strfind (out, '42000')), out);
%! confirm_recursive_rmdir (false, 'local');
%! rmdir (folder, 's');
