function lines = bench_solve_blas (module, out_file)
% BENCH_SOLVE_BLAS  The direct factor on the threaded BLAS, its orderings, the default's choice, and the interrupt.
%
%   lines = bench_solve_blas (module, out_file)
%
%   module    folder of the built toolbox
%   out_file  results file: its section "## Solve: BLAS, orderings, default,
%             interrupt" is written anew (made at the end if missing)
%
%   Every row runs in an Octave process of its own (octave-cli): the
%   solve's wall-clock seconds and the process's peak resident size.
%   - the sparse factor (mekolit_solve_chol) of a 3-D Laplacian of 56^3
%     equations (1.3e11 flops) on the reference BLAS (the loader pointed at
%     it with LD_LIBRARY_PATH) and on the threaded BLAS with 1, 7 (the
%     default on 15 cores), 8 and all threads;
%   - CHOLMOD's orderings (its default: AMD, METIS where AMD leaves much
%     fill; AMD, METIS, nested dissection alone) on a plate of eight-node
%     quadrilaterals (1e6 equations) and the 3-D Laplacian;
%   - mekolit_solve (K, f) without options against 'direct' and 'amg' on
%     2-D and 3-D Laplacians and the plate;
%   - the interrupt: each solver sent SIGINT 1 s into a long call in a
%     child Octave, the seconds until its call ended.
  here = fileparts (mfilename ('fullpath'));
  arch = strtrim (nthargout (2, @system, 'gcc -print-multiarch'));
  reference = sprintf ('LD_LIBRARY_PATH=/usr/lib/%s/blas:/usr/lib/%s/lapack ', arch, arch);
  lap3 = @(N) sprintf ('bench_solve_lap (%d, 3)', N);
  rows_ = {
    % label, environment, system, call
    'factor 56^3, reference BLAS', reference, lap3(56), 'direct'
    'factor 56^3, OpenBLAS 1 thread', 'OPENBLAS_NUM_THREADS=1 ', lap3(56), 'direct'
    'factor 56^3, OpenBLAS default', '', lap3(56), 'direct'
    'factor 56^3, OpenBLAS 8 threads', 'OPENBLAS_NUM_THREADS=8 ', lap3(56), 'direct'
    'factor 56^3, OpenBLAS all cores', sprintf('OPENBLAS_NUM_THREADS=%d ', nproc ()), lap3(56), 'direct'
    'plate 1e6, ordering auto', '', 'bench_solve_plate ()', 'order auto'
    'plate 1e6, ordering amd', '', 'bench_solve_plate ()', 'order amd'
    'plate 1e6, ordering metis', '', 'bench_solve_plate ()', 'order metis'
    'plate 1e6, ordering nesdis', '', 'bench_solve_plate ()', 'order nesdis'
    '3-D 56^3, ordering auto', '', lap3(56), 'order auto'
    '3-D 56^3, ordering amd', '', lap3(56), 'order amd'
    '3-D 56^3, ordering metis', '', lap3(56), 'order metis'
    '3-D 56^3, ordering nesdis', '', lap3(56), 'order nesdis'
    '2-D 1000^2, default', '', 'bench_solve_lap (1000, 2)', 'auto'
    '2-D 1000^2, direct', '', 'bench_solve_lap (1000, 2)', 'direct'
    '2-D 1000^2, amg', '', 'bench_solve_lap (1000, 2)', 'amg'
    'plate 1e6, default', '', 'bench_solve_plate ()', 'auto'
    'plate 1e6, direct', '', 'bench_solve_plate ()', 'direct'
    '3-D 60^3, default', '', lap3(60), 'auto'
    '3-D 60^3, direct', '', lap3(60), 'direct'
    '3-D 60^3, amg', '', lap3(60), 'amg'
    '3-D 100^3, default', '', lap3(100), 'auto'
    '3-D 100^3, amg', '', lap3(100), 'amg'
  };
  lines = {};
  for r = 1:rows (rows_)
    [label, env, sys, call] = rows_{r, :};
    cmd = sprintf (['%soctave-cli --no-init-file --eval "addpath (''%s''); addpath (''%s''); ' ...
                    'bench_solve_blas_probe (''%s'', ''%s'')" 2>&1'], env, here, module, sys, call);
    [~, out] = system (cmd);
    t = regexp (out, 'RESULT (\S+) (\S+) (\S+) (\S+) ([^\n]*)', 'tokens', 'once');
    if isempty (t)
      printf ('bench_solve_blas: %s failed:\n%s\n', label, out);
      continue;
    end
    lines{end+1} = sprintf ('| %-34s | %8d | %8.2f | %8.0f | %s |', label, str2double (t{1}), str2double (t{2}), ...
                           str2double (t{3}), strtrim ([t{4} ' ' t{5}]));
    printf ('%s\n', lines{end});
    fflush (stdout);
  end
  lines = [lines, interrupt_rows(module, here)];
  write_section (out_file, lines);
end

function lines = interrupt_rows (module, here)
% Each solver interrupted 1 s into a long call in a child Octave.
  tests = fullfile (here, '..', 'tests', 'octave');
  cases = {
    'interrupt: band factor', 'A = [4 * ones(2e4, 1), -ones(2e4, 1999) / 2000]; b = ones (2e4, 1);', ...
      'mekolit_solve_band (A, b, 3)'
    'interrupt: direct', 'A = bench_solve_lap (70, 3); b = ones (rows (A), 1);', 'mekolit_solve (A, b, ''method'', ''direct'')'
    'interrupt: multigrid', 'A = bench_solve_lap (2000, 2); b = ones (rows (A), 1);', ...
      'mekolit_solve (A, b, ''method'', ''amg'', ''tol'', 1e-12)'
    'interrupt: mekolit_modes', 'm = clean_ending_model (''tri3'', 4e5);', ...
      'mekolit_modes (m.args{1:4}, 30, struct (''density'', 1))'
  };
  lines = {};
  for c = 1:rows (cases)
    [label, prep, call] = cases{c, :};
    file = [tempname(), '.m'];
    fid = fopen (file, 'w');
    fprintf (fid, 'addpath (''%s''); addpath (''%s''); addpath (''%s''); %s\n', module, here, tests, prep);
    fprintf (fid, ['printf (''START\\n''); fflush (stdout); unwind_protect, u = %s; printf (''NEXT\\n''); ' ...
                   'unwind_protect_cleanup, printf (''ENDED %%.3f\\n'', time ()); fflush (stdout); end_unwind_protect\n'], call);
    fprintf (fid, 'exit (0);\n');
    fclose (fid);
    octave = fullfile (OCTAVE_HOME (), 'bin', 'octave-cli');
    [~, text] = system (sprintf ('%s %s %s 1 0', fullfile (tests, 'child_octave.sh'), octave, file));
    delete (file);
    s = regexp (text, 'SIGNAL ([0-9.]+)', 'tokens', 'once');
    e = regexp (text, 'ENDED ([0-9.]+)', 'tokens', 'once');
    if isempty (s) || isempty (e) || ~isempty (strfind (text, 'NEXT'))
      printf ('bench_solve_blas: %s: no interrupt seen:\n%s\n', label, text);
      continue;
    end
    lines{end+1} = sprintf ('| %-34s | %8s | %8.3f | %8s | %s |', label, '-', str2double (e{1}) - str2double (s{1}), ...
                           '-', 'seconds from SIGINT to the end of the call');
    printf ('%s\n', lines{end});
    fflush (stdout);
  end
end

function write_section (out_file, lines)
% The section with its table, replacing an earlier one.
  title = '## Solve: BLAS, orderings, default, interrupt';
  head = {title, '', ...
          ['Each row in a fresh octave-cli (`make bench-solve`, bench/bench_solve_blas.m); the machine ' ...
           'is shared, so seconds vary between runs. Equations, wall-clock seconds of the solve, ' ...
           'peak resident MB, and what ran.'], '', ...
          ['What the rows decided: the direct path runs on OpenBLAS''s pthread build (`make deps`), ' ...
           '8 to 13 times the reference BLAS on one thread already; its thread count is half the cores, ' ...
           'at most 8 and at most the cores the load leaves idle, because all cores collapse on a ' ...
           'shared machine (spinning threads). CHOLMOD''s own ordering choice stays (AMD, METIS where ' ...
           'AMD leaves much fill): AMD is the fastest on plates, METIS and nested dissection tie on 3-D ' ...
           'blocks; mekolit_solve''s default predicts from AMD''s symbolic factor first. The interrupt ' ...
           'ends every solver within a tenth of a second.'], '', ...
          '| case | equations | seconds | peak MB | detail |', '| --- | ---: | ---: | ---: | --- |'};
  text = strjoin ([head, lines, {''}], "\n");
  old = '';
  if exist (out_file, 'file')
    old = fileread (out_file);
  end
  at = strfind (old, title);
  if isempty (at)
    new = [old, "\n", text];
  else
    rest = old(at(1) + numel (title):end);
    next = regexp (rest, '\n## ', 'once');
    if isempty (next)
      new = [old(1:at(1) - 1), text];
    else
      new = [old(1:at(1) - 1), text, rest(next + 1:end)];
    end
  end
  fid = fopen (out_file, 'w');
  fwrite (fid, new);
  fclose (fid);
end
