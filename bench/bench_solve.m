function bench_solve (module, out_file, sizes, only)
% BENCH_SOLVE  mekolit_solve against K\f: time and peak memory, each solve in a fresh process.
%
%   bench_solve (module, out_file)
%   bench_solve (module, out_file, sizes)
%   bench_solve (module, out_file, sizes, only)
%
%   module    folder of the built toolbox (mekolit, mekolit_solve and its
%             compiled solvers)
%   out_file  results file: its section "## Solve" is written anew (made
%             at the end if missing)
%   sizes     'all' (default): plates of 1e5 and 4e5 eight-node
%             quadrilaterals, square (sparse input, mekolit_csc) and as
%             strips 20 cells across (band input, mekolit), multigrid on
%             the 4e5 square (2.4e6 equations), and the band-width
%             choice (banded Cholesky against the sparse path) at bands of
%             52, 130, 310 and 910 columns; 'small': only the 1e5 cases
%             and the width choice; 'width': only the width choice; 'blas':
%             only the rows of bench_solve_blas (the threaded BLAS, the
%             orderings, the default's choice, the interrupt), which 'all'
%             runs as well.
%   only      a regular expression: only the cases whose "case|method"
%             matches (e.g. 'amg|4e5 strip'); rows of cases not run stay as
%             they are in out_file.
%
%   Each case runs bench_solve_probe in an Octave process of its own, one
%   after another (the 4e5 K\f alone peaks near 5.5 GB): the assembly, the
%   resident size before the solve, the solve's wall-clock seconds and the
%   process's peak resident size (VmHWM).  The machine is shared, so
%   timings vary between runs; the peaks do not.
  if nargin < 3 || isempty (sizes)
    sizes = 'all';
  end
  if nargin < 4
    only = '';
  end
  here = fileparts (mfilename ('fullpath'));
  % label, nx, ny, input, method
  cases = {'1e5 square, sparse', 316, 316, 'sparse', 'backslash';
           '1e5 square, sparse', 316, 316, 'sparse', 'solve';
           '1e5 square, sparse', 316, 316, 'sparse', 'amg';
           '1e5 strip, band',   5000, 20, 'band', 'backslash';
           '1e5 strip, band',   5000, 20, 'band', 'solve';
           'width 52, band',    4000, 7, 'band', 'band_lapack';
           'width 52, band',    4000, 7, 'band', 'band_sparse';
           'width 130, band',   1500, 20, 'band', 'band_lapack';
           'width 130, band',   1500, 20, 'band', 'band_sparse';
           'width 310, band',   600, 50, 'band', 'band_lapack';
           'width 310, band',   600, 50, 'band', 'band_sparse';
           'width 910, band',   150, 150, 'band', 'band_lapack';
           'width 910, band',   150, 150, 'band', 'band_sparse'};
  if strcmp (sizes, 'width')
    cases = cases(strncmp (cases(:, 1), 'width', 5), :);
  end
  if any (strcmp (sizes, {'all', 'blas'}))
    bench_solve_blas (module, out_file);
  end
  if strcmp (sizes, 'blas')
    return;
  end
  if strcmp (sizes, 'all')
    cases = [cases;
             {'4e5 square, sparse', 632, 632, 'sparse', 'backslash';
              '4e5 square, sparse', 632, 632, 'sparse', 'solve';
              '4e5 square, sparse', 632, 632, 'sparse', 'amg';
              '4e5 strip, band',  20000, 20, 'band', 'backslash';
              '4e5 strip, band',  20000, 20, 'band', 'solve'}];
  end
  if ~isempty (only)
    pick = false (size (cases, 1), 1);
    for c = 1:size (cases, 1)
      pick(c) = ~isempty (regexp ([cases{c, 1} '|' cases{c, 5}], only, 'once'));
    end
    cases = cases(pick, :);
  end
  names = struct ('backslash', 'K\f', 'solve', 'mekolit_solve', 'amg', 'mekolit_solve amg', ...
                  'band_sparse', 'sparse path (mekolit_sparse (B))', 'band_lapack', 'band Cholesky (mekolit_solve_band)');
  lines = {};
  for c = 1:rows (cases)
    [label, nx, ny, input, method] = cases{c, :};
    cmd = sprintf (['octave-cli --eval "addpath (''%s''); bench_solve_probe (''%s'', %d, %d, ''%s'', ''%s'')" ' ...
                    '2>&1'], here, module, nx, ny, input, method);
    [~, out] = system (cmd);
    t = regexp (out, 'RESULT (\S+) (\S+) (\S+) (\S+) (\S+) (\S+)', 'tokens', 'once');
    if isempty (t)
      printf ('bench_solve: %s %s failed:\n%s\n', label, method, out);
      continue;
    end
    v = str2double (t);
    w = sprintf ('%5d', v(2));
    if v(2) == 0
      w = '    -';
    end
    lines{end+1} = sprintf ('| %-20s | %-34s | %9d | %s | %8.2f | %8.0f | %8.0f |', label, names.(method), ...
                           v(1), w, v(3), v(4), v(5));
    printf ('%s\n', lines{end});
    fflush (stdout);
  end
  write_section (out_file, lines);
end

function write_section (out_file, rows)
% Writes the section anew; rows of an earlier run for cases (case and
% solver) not measured now stay, in front.
  head = '## Solve';
  txt = '';
  if exist (out_file, 'file')
    txt = fileread (out_file);
  end
  k = strfind (txt, head);
  if isempty (k)
    before = [deblank(txt), sprintf('\n\n')];
    after = '';
    earlier = {};
  else
    before = txt(1:k-1);
    rest = txt(k:end);
    stop = regexp (rest, '\n## ', 'once');
    if isempty (stop)
      stop = numel (rest) + 1;
    end
    after = rest(stop:end);
    earlier = regexp (rest(1:stop-1), '\n(\| [^\n]*)', 'tokens');
    earlier = [earlier{:}];
  end
  now = cellfun (@row_key, rows, 'UniformOutput', false);
  keep = {};
  for i = 2:numel (earlier)             % past the header line
    if ~any (strcmp (row_key (earlier{i}), now))
      keep{end+1} = earlier{i};
    end
  end
  rows = [keep, rows];
  sec = sprintf (['%s\n\n`make bench-solve` (`bench_solve.m`, `bench_solve_probe.m`): each solve in a ' ...
                  'fresh Octave process on a plate of eight-node quadrilaterals (`bench_solve_mesh.m`), ' ...
                  'clamped at one end; seconds of the solve alone, the resident size before it and the ' ...
                  'peak of the process (MiB).  Band input: the band of mekolit (K\\f: through ' ...
                  'mekolit_sparse, as mekolit_solve did before).\n\n' ...
                  '| case                 | solver                             |       n_eq |     w |        s | before MiB | peak MiB |\n' ...
                  '|----------------------|------------------------------------|-----------|-------|----------|----------|----------|\n'], head);
  sec = [sec, sprintf('%s\n', rows{:})];
  fid = fopen (out_file, 'w');
  fputs (fid, [before, sec, after]);
  fclose (fid);
end

function k = row_key (row)
% The case and the solver of a table row.
  cells = strsplit (row, '|');
  k = '';
  if numel (cells) >= 3
    k = [strtrim(cells{2}), '|', strtrim(cells{3})];
  end
end
