% mekolit_mpi's files written whole or not at all: the model file of the
% toolbox and the .vtu pieces and .pvtu of the ranks go to a temporary file
% beside their name and replace it only when complete, so a full disk
% (ulimit -f), /dev/full, a folder that cannot be written and an interrupt
% each end with an identifier and leave the earlier files byte for byte.

%!function args = frame_line (n, load)
%!  % a cantilever of n plane frame elements along x, a load at its end
%!  xy = [(0:n)' / n, zeros(n + 1, 1)];
%!  kr = zeros (n + 1, 3);
%!  kr(1, :) = 1;
%!  bk = zeros (n + 1, 3);
%!  bk(end, 2) = load;
%!  args = {xy, [(1:n)', (2:n+1)'], repmat([2.1e3, 2.1e5, 0, 0], n, 1), kr, bk};
%!endfunction

%!function b = bytes_of (file)
%!  fid = fopen (file, 'r');
%!  b = fread (fid, Inf, 'uint8=>uint8');
%!  fclose (fid);
%!endfunction

%!function out = child (statements, limit_kib)
%!  % a child Octave running statements (one line), with ulimit -f limit_kib
%!  % (0: none); what it printed
%!  octave = fullfile (OCTAVE_HOME (), 'bin', 'octave-cli');
%!  file = [tempname() '.m'];
%!  fid = fopen (file, 'w');
%!  fprintf (fid, 'addpath (''%s''); addpath (''%s'');\n%s\n', ...
%!           make_absolute_filename (fileparts (which ('mekolit_mpi'))), ...
%!           make_absolute_filename (fileparts (which ('test_mpi_writes'))), statements);
%!  fclose (fid);
%!  % mpirun's own data store lives in files of some MiB: kept in memory
%!  % (PMIX_MCA_gds), so that the limit stops only our files
%!  limit = 'export PMIX_MCA_gds=hash; ';
%!  if limit_kib > 0
%!    limit = sprintf ('%sulimit -f %d; ', limit, limit_kib);
%!  end
%!  [~, out] = system (sprintf ('bash -c ''%sexec %s --no-gui --quiet --no-window-system --no-init-file %s'' </dev/null 2>&1', ...
%!                              limit, octave, file));
%!  delete (file);
%!endfunction

%!function s = call_text (n, load, folder, base)
%!  % the statements of a child's call, printing its identifier
%!  s = sprintf (['warning (''off'', ''all''); a = {[(0:%d)''/%d, zeros(%d, 1)], [(1:%d)'', (2:%d)''], ' ...
%!                'repmat([2.1e3, 2.1e5, 0, 0], %d, 1), [1 1 1; zeros(%d, 3)], [zeros(%d, 3); 0 %g 0]}; ' ...
%!                'try, mekolit_mpi (1, a{:}, struct (''workdir'', ''%s'', ''vtk'', ''%s'', ''solver'', ''mumps'', ' ...
%!                '''mpirun'', ''timeout 120 mpirun'')); printf (''DONE\\n''); ' ...
%!                'catch err, printf (''ID %%s\\n'', err.identifier); end'], ...
%!               n, n, n + 1, n, n + 1, n, n, n, load, folder, base);
%!endfunction

%!test
%! n = 20000;
%! folder = tempname ();
%! mkdir (folder);
%! work = fullfile (folder, 'work');
%! mkdir (work);
%! base = fullfile (folder, 'part');
%! opts = struct ('workdir', work, 'vtk', base, 'solver', 'mumps', 'mpirun', 'timeout 120 mpirun', 'keep', true);
%! [~, info] = mekolit_mpi (1, frame_line (n, -1){:}, opts);
%! files = info.files;
%! earlier = cellfun (@bytes_of, files, 'UniformOutput', false);
%! model = dir (fullfile (work, '*_model.bin'));
%! piece = dir (files{2});
%! delete (fullfile (work, '*'));
%! opts.keep = false;
%! % the sizes that let a limit stop the piece and not the model file
%! assert (model.bytes < 0.8 * piece.bytes);
%! unchanged = @() all (cellfun (@(f, b) isequal (bytes_of (f), b), files, earlier));
%!
%! % the model file past the limit: mekolit:exportFile, no part left
%! out = child (call_text (n, -2, work, base), floor (model.bytes / 2048));
%! assert (~isempty (strfind (out, 'ID mekolit:exportFile')), out);
%! assert (isempty (dir (fullfile (work, '*'))));
%! assert (unchanged (), 'model file past the limit');
%! % the piece past the limit (the model file below it)
%! out = child (call_text (n, -2, work, base), floor ((model.bytes + piece.bytes) / 2048));
%! assert (~isempty (strfind (out, 'ID mekolit:exportFile')), out);
%! assert (unchanged (), 'piece past the limit');
%! assert (isempty (glob ([base '*.part-*'])));
%! % a piece on /dev/full: the other files stay as they were
%! delete (files{2});
%! symlink ('/dev/full', files{2});
%! [id, message] = deal ('');
%! try
%!   mekolit_mpi (1, frame_line (n, -3){:}, opts);
%! catch err
%!   [id, message] = deal (err.identifier, err.message);
%! end
%! assert (id, 'mekolit:exportFile');
%! assert (~isempty (strfind (message, 'kann nicht geschrieben werden')), message);
%! assert (isequal (bytes_of (files{1}), earlier{1}));
%! st = lstat (files{2});
%! assert (S_ISLNK (st.mode));
%! delete (files{2});
%! fid = fopen (files{2}, 'w');
%! fwrite (fid, earlier{2});
%! fclose (fid);
%! % a folder that cannot be written (as root every folder can: /proc then)
%! [~, uid] = system ('id -u');
%! if strcmp (strtrim (uid), '0')
%!   try
%!     mekolit_mpi (1, frame_line (4, -1){:}, setfield (opts, 'vtk', '/proc/mekolit/part'));
%!     id = '';
%!   catch err
%!     id = err.identifier;
%!   end
%!   assert (id, 'mekolit:exportFile');
%! else
%!   system (['chmod a-w ' folder]);
%!   try
%!     mekolit_mpi (1, frame_line (n, -3){:}, opts);
%!     id = '';
%!   catch err
%!     id = err.identifier;
%!   end
%!   system (['chmod u+w ' folder]);
%!   assert (id, 'mekolit:exportFile');
%! end
%! assert (unchanged (), 'a folder that cannot be written');
%! % an interrupt while the call waits for mpirun (started late by a
%! % wrapper), sent as a terminal's Ctrl-C sends it, to Octave and mpirun:
%! % the call ends as interrupted, the next line runs, the earlier files
%! % stay and nothing is left in workdir
%! here = fileparts (which ('test_mpi_writes'));
%! wrapper = fullfile (folder, 'slow_start');
%! fid = fopen (wrapper, 'w');
%! fprintf (fid, '#!/bin/sh\nsleep 3\nexec "$@"\n');
%! fclose (fid);
%! system (['chmod +x ' wrapper]);
%! lines = [tempname() '.m'];
%! log = [tempname() '.log'];
%! fid = fopen (lines, 'w');
%! fprintf (fid, 'addpath (''%s''); addpath (''%s'');\n', make_absolute_filename (fileparts (which ('mekolit_mpi'))), ...
%!          make_absolute_filename (here));
%! call = strrep (call_text (n, -5, work, base), '''timeout 120 mpirun''', ['''' wrapper ' timeout 120 mpirun''']);
%! fprintf (fid, 'printf (''START\\n''); fflush (stdout); %s\n', call);
%! fprintf (fid, 'printf (''AFTER\\n'');\n');
%! fclose (fid);
%! octave = fullfile (OCTAVE_HOME (), 'bin', 'octave-cli');
%! script = [tempname() '.sh'];
%! fid = fopen (script, 'w');
%! fprintf (fid, 'setsid %s --no-gui --quiet --no-window-system --no-init-file --interactive <%s >%s 2>&1 &\n', ...
%!          octave, lines, log);
%! fprintf (fid, 'pid=$!\nfor i in $(seq 1 600); do grep -q START %s && break; sleep 0.05; done\n', log);
%! fprintf (fid, 'sleep 1.5\nkill -INT -- -$pid\nwait $pid\n');
%! fclose (fid);
%! system (['bash ' script]);
%! delete (script);
%! out = fileread (log);
%! delete (lines);
%! delete (log);
%! assert (isempty (strfind (out, 'DONE')), out);   % stopped, not finished
%! assert (~isempty (strfind (out, 'AFTER')), out);  % the next line ran
%! left = dir (fullfile (work, '*'));
%! assert (isempty (left), strjoin ({left.name}, ' '));
%! assert (unchanged (), 'interrupt');
%! confirm_recursive_rmdir (false, 'local');
%! rmdir (folder, 's');
