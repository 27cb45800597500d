## The writers (mekolit_vtk, mekolit_write_msh) put a file in place whole or
## not at all: a full disk (ulimit -f), a device that takes nothing
## (/dev/full), a file of /proc, a folder that takes no files and an
## interrupt during a long write each end with mekolit:exportFile (or the
## interrupt) and leave the earlier files byte for byte as they were, and no
## temporary file behind.  A series (.pvd and its per-state .vtu files) is
## kept or replaced as a whole.

%!function w = writers ()
%!  % name, file, the call (f the file, m the mesh, k the states of a
%!  % series), the files an earlier call left, the seconds from the call
%!  % to the interrupt on the mesh of 1000 x 1000 squares (the writing
%!  % begins after some 0.6 s, a file of the series takes some 0.35 s)
%!  w = {
%!    'msh', 'x.msh', 'mekolit_write_msh (f, m.xy, m.km, m.u);',                 {'x.msh'},                       1.5
%!    'vtu', 'x.vtu', 'mekolit_vtk (f, m.xy, m.km, m.u);',                       {'x.vtu'},                       0.3
%!    'pvd', 'x.pvd', 'mekolit_vtk (f, m.xy, m.km, repmat (m.u, [1, 1, k]));',  {'x.pvd', 'x_1.vtu', 'x_2.vtu'}, 1.5
%!  };
%!endfunction

%!function code = mesh_code (n)
%!  % the statement that makes m: n x n squares of two triangles each and
%!  % a displacement field (typed in the child, or run by eval here)
%!  code = sprintf (['[X, Y] = meshgrid (0:%d, 0:%d); m.xy = [X(:), Y(:)]; ' ...
%!                   'id = reshape (1:%d^2, %d, %d); a = id(1:end-1, 1:end-1); b = id(2:end, 1:end-1); ' ...
%!                   'c = id(1:end-1, 2:end); d = id(2:end, 2:end); m.km = [a(:) b(:) d(:); a(:) d(:) c(:)]; ' ...
%!                   'm.u = [sin(m.xy(:, 1)), cos(m.xy(:, 2))];'], n, n, n + 1, n + 1, n + 1);
%!endfunction

%!function id = id_of_call (call, f, m, k)
%!  % the identifier of the error of the statement call (on f, m and k)
%!  id = '';
%!  try
%!    eval (call);
%!  catch err
%!    id = err.identifier;
%!  end
%!endfunction

%!function folder = earlier (names)
%!  % a new folder holding the files names, each with its own text
%!  folder = tempname ();
%!  mkdir (folder);
%!  for i = 1:numel (names)
%!    fid = fopen (fullfile (folder, names{i}), 'w');
%!    fprintf (fid, 'earlier content of %s\n', names{i});
%!    fclose (fid);
%!  end
%!endfunction

%!function unchanged (folder, names, what, others)
%!  % the files names as earlier () wrote them, and nothing else in folder
%!  % (but the names others)
%!  if nargin < 4
%!    others = {};
%!  end
%!  for i = 1:numel (names)
%!    assert (fileread (fullfile (folder, names{i})), sprintf ('earlier content of %s\n', names{i}), what);
%!  end
%!  d = dir (folder);
%!  assert (sort ({d(~[d.isdir]).name}), sort ([names, others]), what);
%!endfunction

%!function remove (folder)
%!  confirm_recursive_rmdir (false, 'local');
%!  rmdir (folder, 's');
%!endfunction

%!function text = run_child (statements, signal, filesize)
%!  % statements typed one by one at a child Octave's prompt
%!  here = fileparts (which ('test_toolbox_write_failures'));
%!  file = [tempname(), '.m'];
%!  fid = fopen (file, 'w');
%!  fprintf (fid, '%s\n', statements{:});
%!  fclose (fid);
%!  octave = fullfile (OCTAVE_HOME (), 'bin', 'octave-cli');
%!  [~, text] = system (sprintf ('%s %s %s %g 0 %d', fullfile (here, 'child_octave.sh'), octave, file, ...
%!                               signal, filesize));
%!  delete (file);
%!endfunction

%!function s = child_setup (n, k)
%!  s = sprintf ('addpath (''%s''); %s k = %d;', make_absolute_filename (fileparts (which ('mekolit_vtk'))), ...
%!               mesh_code (n), k);
%!endfunction

%!function ok = id_of (call)
%!  ok = '';
%!  try
%!    call ();
%!  catch err
%!    ok = err.identifier;
%!  end
%!endfunction

%!test
%! % a full disk: every file larger than the 200 KiB the child may write
%! w = writers ();
%! for i = 1:rows (w)
%!   [name, file, call, names] = w{i, 1:4};
%!   folder = earlier (names);
%!   unwind_protect
%!     text = run_child ({
%!       child_setup(60, 2)
%!       sprintf('f = ''%s'';', fullfile (folder, file))
%!       ['try, ' call ' printf (''NO ERROR\n''); catch err, printf (''CAUGHT %s\n'', err.identifier); end']
%!       'exit (0);'}, 0, 200);
%!     what = sprintf ('%s:\n%s', name, text);
%!     assert (~isempty (strfind (text, 'CAUGHT mekolit:exportFile')), what);
%!     unchanged (folder, names, what);
%!   unwind_protect_cleanup
%!     remove (folder);
%!   end_unwind_protect
%! end

%!test
%! % an interrupt (Ctrl-C) during a long write (the vtu file: before its
%! % writing; the series: after some of its files): the call ends as
%! % Octave's own interrupt, the earlier files stay
%! w = writers ();
%! for i = 1:rows (w)
%!   [name, file, call, names, delay] = w{i, :};
%!   folder = earlier (names);
%!   unwind_protect
%!     text = run_child ({
%!       child_setup(1000, 8)
%!       sprintf('f = ''%s'';', fullfile (folder, file))
%!       ['printf (''START\n''); fflush (stdout); try, ' call ' printf (''NEXT\n''); ' ...
%!        'catch err, printf (''CAUGHT %s\n'', err.identifier); end']
%!       'exit (0);'}, delay, 0);
%!     what = sprintf ('%s:\n%s', name, text);
%!     assert (~isempty (strfind (text, 'SIGNAL')), what);
%!     assert (isempty (strfind (text, 'NEXT')), what);
%!     assert (isempty (strfind (text, 'CAUGHT')), what);
%!     unchanged (folder, names, what);
%!   unwind_protect_cleanup
%!     remove (folder);
%!   end_unwind_protect
%! end

%!test
%! % a device that takes nothing: the file itself (gmsh), or a link to it
%! % in place of one of the earlier files
%! eval (mesh_code (4));
%! assert (id_of (@() mekolit_write_msh ('/dev/full', m.xy, m.km, m.u)), 'mekolit:exportFile');
%! w = writers ();
%! for i = 1:rows (w)
%!   [name, file, call, names] = w{i, 1:4};
%!   for j = 1:numel (names)
%!     folder = earlier (names);
%!     unwind_protect
%!       link = fullfile (folder, names{j});
%!       delete (link);
%!       symlink ('/dev/full', link);
%!       f = fullfile (folder, file);
%!       before = glob (fullfile (tempdir (), '.*.part'));
%!       id = id_of_call (call, f, m, 2);
%!       what = sprintf ('%s, %s a link to /dev/full', name, names{j});
%!       assert (id, 'mekolit:exportFile', what);
%!       unchanged (folder, names([1:j-1, j+1:end]), what, names(j));
%!       [~, err] = lstat (link);
%!       assert (err, 0, what);
%!       assert (glob (fullfile (tempdir (), '.*.part')), before, what);
%!     unwind_protect_cleanup
%!       remove (folder);
%!     end_unwind_protect
%!   end
%! end

%!test
%! % places that take no file: a file of /proc, a folder of /proc, a folder
%! % that does not exist, a folder in place of the file
%! eval (mesh_code (4));
%! folder = tempname ();
%! mkdir (folder);
%! mkdir (fullfile (folder, 'x.msh'));
%! mkdir (fullfile (folder, 'x.vtu'));
%! unwind_protect
%!   cases = {
%!     @() mekolit_write_msh ('/proc/version', m.xy, m.km, m.u)
%!     @() mekolit_write_msh ('/proc/x.msh', m.xy, m.km, m.u)
%!     @() mekolit_write_msh (fullfile (folder, 'no', 'x.msh'), m.xy, m.km, m.u)
%!     @() mekolit_write_msh (fullfile (folder, 'x.msh'), m.xy, m.km, m.u)
%!     @() mekolit_vtk ('/proc/version.vtu', m.xy, m.km, m.u)
%!     @() mekolit_vtk ('/proc/x.pvd', m.xy, m.km, cat (3, m.u, m.u))
%!     @() mekolit_vtk (fullfile (folder, 'no', 'x.vtu'), m.xy, m.km, m.u)
%!     @() mekolit_vtk (fullfile (folder, 'x.vtu'), m.xy, m.km, m.u)
%!   };
%!   for c = 1:rows (cases)
%!     assert (id_of (cases{c}), 'mekolit:exportFile', func2str (cases{c}));
%!   end
%!   d = dir (folder);
%!   assert (sort ({d(~ismember ({d.name}, {'.', '..'})).name}), {'x.msh', 'x.vtu'});
%!   assert (numel (dir (fullfile (folder, 'x.msh'))), 2);   % . and .. only
%! unwind_protect_cleanup
%!   remove (folder);
%! end_unwind_protect

%!test
%! % a read-only earlier file and a read-only folder (where the user is not
%! % root, who may write both): refused, the files stay
%! [~, uid] = system ('id -u');
%! if str2double (uid) ~= 0
%!   eval (mesh_code (3));
%!   w = writers ();
%!   for i = 1:rows (w)
%!     [name, file, call, names] = w{i, 1:4};
%!     for how = {'file', 'folder'}
%!       folder = earlier (names);
%!       unwind_protect
%!         if strcmp (how{1}, 'file')
%!           system (sprintf ('chmod a-w %s', fullfile (folder, names{1})));
%!         else
%!           system (sprintf ('chmod a-w %s', folder));
%!         end
%!         what = sprintf ('%s, a read-only %s', name, how{1});
%!         assert (id_of_call (call, fullfile (folder, file), m, 2), 'mekolit:exportFile', what);
%!         unchanged (folder, names, what);
%!       unwind_protect_cleanup
%!         system (sprintf ('chmod -R u+w %s', folder));
%!         remove (folder);
%!       end_unwind_protect
%!     end
%!   end
%! end

%!test
%! % a write that goes through replaces the earlier files and leaves no
%! % temporary file: the files are the new ones
%! eval (mesh_code (3));
%! w = writers ();
%! for i = 1:rows (w)
%!   [name, file, call, names] = w{i, 1:4};
%!   folder = earlier (names);
%!   unwind_protect
%!     f = fullfile (folder, file);
%!     k = 2;
%!     eval (call);
%!     d = dir (folder);
%!     assert (sort ({d(~[d.isdir]).name}), sort (names), name);
%!     for k = 1:numel (names)
%!       text = fileread (fullfile (folder, names{k}));
%!       assert (isempty (strfind (text, 'earlier content')), name);
%!     end
%!   unwind_protect_cleanup
%!     remove (folder);
%!   end_unwind_protect
%! end
