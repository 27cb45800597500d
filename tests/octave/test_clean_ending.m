## Long and failing calls end cleanly, in a child Octave: an interrupt (SIGINT)
## ends a long call of every entry point within a second as Octave's own
## interrupt, with the memory of the call given back; calls whose memory
## runs out (ulimit -v) end with mekolit:memory, again and again, with the
## resident memory flat.

%!function text = run_child (statements, signal, memory)
%!  % statements: a cell of lines, typed one by one at the child's prompt
%!  here = fileparts (which ('test_clean_ending'));
%!  file = [tempname(), '.m'];
%!  fid = fopen (file, 'w');
%!  fprintf (fid, '%s\n', statements{:});
%!  fclose (fid);
%!  octave = fullfile (OCTAVE_HOME (), 'bin', 'octave-cli');
%!  [~, text] = system (sprintf ('%s %s %s %g %d', fullfile (here, 'child_octave.sh'), octave, file, signal, memory));
%!  delete (file);
%!endfunction

%!function v = value_of (text, key)
%!  % the number after the first key in text (a line may start with the
%!  % child's prompt), NaN when there is none
%!  t = regexp (text, [key ' ([-+0-9.eE]+)'], 'tokens', 'once');
%!  v = NaN;
%!  if ~isempty (t)
%!    v = str2double (t{1});
%!  end
%!endfunction

%!function setup = child_setup (kind, n_elem, threads)
%!  setup = sprintf (['addpath (''%s''); addpath (''%s''); setenv (''MEKOLIT_THREADS'', ''%s''); ' ...
%!                    'm = clean_ending_model (''%s'', %d); u = zeros (m.n_eq, 1); ' ...
%!                    'printf (''RSS0 %%.1f\\n'', resident_mib ()); fflush (stdout);'], ...
%!                   fileparts (which ('mekolit')), fileparts (which ('test_clean_ending')), threads, kind, n_elem);
%!endfunction

%!test
%! % entry point, its call, model, thread count (unset: every core); each
%! % call takes a second or more, the signal comes after 0.3 s
%! cases = {
%!   'mekolit',         '[s, B, f] = mekolit (m.args{:});',          'tri3',  4e6, '1'
%!   'mekolit',         '[s, B, f] = mekolit (m.args{:});',          'tri3',  4e6, '2'
%!   'mekolit_csc',     '[s, K, f] = mekolit_csc (m.args{:});',      'tri3',  4e6, '1'
%!   'mekolit_csc',     '[s, K, f] = mekolit_csc (m.args{:});',      'tri3',  4e6, ''
%!   'mekolit_mass',    '[s, M] = mekolit_mass (m.args{:});',        'frame', 5e6, '1'
%!   'mekolit_results', 'r = mekolit_results (u, m.args{:});',       'tri3',  4e6, '2'
%! };
%! for c = 1:rows (cases)
%!   [name, call, kind, n_elem, threads] = cases{c, :};
%!   text = run_child ({
%!     child_setup(kind, n_elem, threads)
%!     ['printf (''START\n''); fflush (stdout); try, unwind_protect, ' call ' printf (''NEXT\n''); ' ...
%!      'unwind_protect_cleanup, printf (''ENDED %.3f\n'', time ()); fflush (stdout); end_unwind_protect, ' ...
%!      'catch err, printf (''CAUGHT %s\n'', err.identifier); end']
%!     'clear s B f K M r; printf (''RSS1 %.1f\n'', resident_mib ()); exit (0);'}, 0.3, 0);
%!   what = sprintf ('%s (threads "%s"):\n%s', name, threads, text);
%!   assert (value_of (text, 'EXIT') == 0, '%s', what);
%!   % ended by the interrupt within a second (still running when it came),
%!   % as Octave's own interrupt: not an error that try catches, the rest of
%!   % the line not run, the child going on with the next line
%!   took = value_of (text, 'ENDED') - value_of (text, 'SIGNAL');
%!   assert (took > 0 && took < 1, '%s', what);
%!   assert (isempty (strfind (text, 'NEXT')), '%s', what);
%!   assert (isempty (strfind (text, 'CAUGHT')), '%s', what);
%!   % the memory of the call came back
%!   assert (value_of (text, 'RSS1') - value_of (text, 'RSS0') < 64, '%s', what);
%! end

%!test
%! % entry point, its call, model, its size, and a change that makes it
%! % need more memory than the child has (ulimit -v): a band of some GB
%! % (one element reaching far), the sparse pattern after its per-DOF lists,
%! % the outputs of mekolit_results
%! wide = 'm.args{2}(end + 1, :) = [1, 2, 252]; m.args{3}(end + 1, :) = m.args{3}(1, :);';
%! cases = {
%!   'mekolit',         '[s, B, f] = mekolit (m.args{:});',     'tri3',  1e6,   wide
%!   'mekolit_mass',    '[s, M] = mekolit_mass (m.args{:});',   'tri3',  1e6,   wide
%!   'mekolit_csc',     '[s, K, f] = mekolit_csc (m.args{:});', 'quad8', 1.2e6, ''
%!   'mekolit_results', 'r = mekolit_results (u, m.args{:});',  'tri3',  4e6,   ''
%! };
%! limit = 1800000;   % KiB of address space
%! for c = 1:rows (cases)
%!   [name, call, kind, n_elem, change] = cases{c, :};
%!   attempt = ['try, ' call ' printf (''RAN\n''); catch err, ' ...
%!              'printf (''ID %s RSS %.1f\n'', err.identifier, resident_mib ()); end'];
%!   text = run_child ({[child_setup(kind, n_elem, '2') change], attempt, attempt, attempt, 'exit (0);'}, 0, limit);
%!   what = sprintf ('%s:\n%s', name, text);
%!   assert (value_of (text, 'EXIT') == 0, '%s', what);
%!   ids = regexp (text, 'ID (\S+)', 'tokens');
%!   rss = cellfun (@str2double, regexp (text, 'RSS (\S+)', 'tokens'));
%!   assert (numel (ids) == 3 && all (strcmp ([ids{:}], 'mekolit:memory')), '%s', what);
%!   % what a failed call held is given back, every time
%!   assert (max (rss) - value_of (text, 'RSS0') < 32, '%s', what);
%! end

%!test
%! % every solver, interrupted in its factor or iterations: the call ends
%! % within a second of the signal as Octave's own interrupt, assigns
%! % nothing, and the next call gives the same bits as the one before it;
%! % each long call takes many seconds (a band of 2000 columns, a 3-D
%! % Laplacian of 56^3 equations, a 2-D one of 1e6, 30 modes of 4e5
%! % triangles), the signal comes after 0.3 s
%! lap = ['e = ones (%d, 1); T = spdiags ([-e 2*e -e], -1:1, numel (e), numel (e)); I = speye (numel (e)); '];
%! lap3 = [lap 'A%s = kron (kron (T, I), I) + kron (kron (I, T), I) + kron (kron (I, I), T); b%s = ones (rows (A%s), 1);'];
%! lap2 = [lap 'A%s = kron (T, I) + kron (I, T); b%s = ones (rows (A%s), 1);'];
%! cases = {
%!   'band', ['A = [4 * ones(2e4, 1), -ones(2e4, 1999) / 2000]; b = ones (2e4, 1); ' ...
%!            'As = A(1:300, 1:40); bs = b(1:300);'], ...
%!           'mekolit_solve_band (A, b, 3)', 'mekolit_solve_band (As, bs, 3)'
%!   'direct', [sprintf(lap3, 56, '', '', '') sprintf(lap3, 9, 's', 's', 's')], ...
%!           'mekolit_solve (A, b, ''method'', ''direct'')', 'mekolit_solve (As, bs, ''method'', ''direct'')'
%!   'amg', [sprintf(lap2, 1000, '', '', '') sprintf(lap2, 30, 's', 's', 's')], ...
%!           'mekolit_solve (A, b, ''method'', ''amg'', ''tol'', 1e-12)', ...
%!           'mekolit_solve (As, bs, ''method'', ''amg'', ''tol'', 1e-12)'
%!   'modes', 'm = clean_ending_model (''tri3'', 4e5); ms = clean_ending_model (''tri3'', 400);', ...
%!           'mekolit_modes (m.args{1:4}, 30, struct (''density'', 1))', ...
%!           'mekolit_modes (ms.args{1:4}, 30, struct (''density'', 1))'
%! };
%! for c = 1:rows (cases)
%!   [name, prep, call, small] = cases{c, :};
%!   if strcmp (name, 'amg') && exist ('mekolit_solve_amg', 'file') ~= 3
%!     continue;
%!   end
%!   text = run_child ({
%!     sprintf('addpath (''%s''); addpath (''%s''); %s u0 = %s; u = 7;', fileparts (which ('mekolit')), ...
%!             fileparts (which ('test_clean_ending')), prep, small)
%!     ['printf (''START\n''); fflush (stdout); try, unwind_protect, u = ' call '; printf (''NEXT\n''); ' ...
%!      'unwind_protect_cleanup, printf (''ENDED %.3f\n'', time ()); fflush (stdout); end_unwind_protect, ' ...
%!      'catch err, printf (''CAUGHT %s\n'', err.identifier); end']
%!     ['printf (''KEPT %d\n'', isequal (u, 7)); u1 = ' small '; printf (''SAME %d\n'', isequal (u0, u1)); exit (0);']}, ...
%!     0.3, 0);
%!   what = sprintf ('%s:\n%s', name, text);
%!   assert (value_of (text, 'EXIT') == 0, '%s', what);
%!   took = value_of (text, 'ENDED') - value_of (text, 'SIGNAL');
%!   assert (took > 0 && took < 1, '%s', what);
%!   assert (isempty (strfind (text, 'NEXT')), '%s', what);
%!   assert (isempty (strfind (text, 'CAUGHT')), '%s', what);
%!   assert (value_of (text, 'KEPT') == 1, '%s', what);
%!   assert (value_of (text, 'SAME') == 1, '%s', what);
%! end

%!test
%! % every solver and mekolit_modes, short of memory (ulimit -v, KiB of
%! % address space): mekolit:memory, again and again, Octave alive and the
%! % memory given back; the resident memory is taken after a small call
%! % that has loaded the libraries
%! lap3 = ['e = ones (%d, 1); T = spdiags ([-e 2*e -e], -1:1, numel (e), numel (e)); I = speye (numel (e)); ' ...
%!         'A = kron (kron (T, I), I) + kron (kron (I, T), I) + kron (kron (I, I), T); b = ones (rows (A), 1); ' ...
%!         'clear e T I;'];
%! cases = {
%!   'band', ['A = zeros (3e4, 4000); A(:) = -1 / 4000; A(:, 1) = 4; b = ones (3e4, 1); ' ...
%!            'mekolit_solve_band (A(1:99, 1:3), b(1:99), 3);'], 'u = mekolit_solve_band (A, b, 3);', 1800000
%!   'direct', [sprintf(lap3, 80) 'mekolit_solve (A(1:99, 1:99), b(1:99), ''method'', ''direct'');'], ...
%!           'u = mekolit_solve (A, b, ''method'', ''direct'');', 1800000
%!   'amg', [sprintf(lap3, 100) 'mekolit_solve (A(1:99, 1:99), b(1:99), ''method'', ''amg'');'], ...
%!           'u = mekolit_solve (A, b, ''method'', ''amg'');', 800000
%!   'modes', ['m = clean_ending_model (''tri3'', 4e5); ms = clean_ending_model (''tri3'', 400); ' ...
%!             'mekolit_modes (ms.args{1:4}, 30, struct (''density'', 1));'], ...
%!            'om = mekolit_modes (m.args{1:4}, 300, struct (''density'', 1));', 1800000
%! };
%! for c = 1:rows (cases)
%!   [name, prep, call, limit] = cases{c, :};
%!   if strcmp (name, 'amg') && exist ('mekolit_solve_amg', 'file') ~= 3
%!     continue;
%!   end
%!   setup = sprintf ('addpath (''%s''); addpath (''%s''); %s printf (''RSS0 %%.1f\\n'', resident_mib ());', ...
%!                    fileparts (which ('mekolit')), fileparts (which ('test_clean_ending')), prep);
%!   attempt = ['try, ' call ' printf (''RAN\n''); catch err, ' ...
%!              'printf (''ID %s RSS %.1f\n'', err.identifier, resident_mib ()); end'];
%!   text = run_child ({setup, attempt, attempt, attempt, 'exit (0);'}, 0, limit);
%!   what = sprintf ('%s:\n%s', name, text);
%!   assert (value_of (text, 'EXIT') == 0, '%s', what);
%!   ids = regexp (text, 'ID (\S+)', 'tokens');
%!   rss = cellfun (@str2double, regexp (text, 'RSS (\S+)', 'tokens'));
%!   assert (numel (ids) == 3 && all (strcmp ([ids{:}], 'mekolit:memory')), '%s', what);
%!   assert (max (rss) - value_of (text, 'RSS0') < 64, '%s', what);
%! end
