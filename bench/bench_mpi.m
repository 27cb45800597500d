function bench_mpi (toolbox, results, target_dofs, limit_dofs, limit_mib)
% BENCH_MPI  mekolit_mpi at size: the system at four ranks, strong scaling,
% and a model beyond one rank's memory limit.
%
%   bench_mpi (toolbox, results, target_dofs, limit_dofs, limit_mib)
%     toolbox      folder with mekolit_mpi, mekolit-mpi and the oct-files
%     results      markdown file whose section "Distributed solve
%                  (mekolit-mpi)" is written (replaced when present)
%     target_dofs  DOFs of the scaling model (a block of eight-node
%                  hexahedra, type 3008, four times as long as wide,
%                  clamped at one end, loaded across at the other)
%     limit_dofs   DOFs of the block for the run beyond one rank's memory
%     limit_mib    the per-rank limit of virtual memory (ulimit -v) for
%                  that run, tried on one rank and on four; 0: 95 % of the
%                  matrix's own size
%   The limit is set by each rank for itself (-mekolit_memory_limit_mib,
%   RLIMIT_AS as ulimit -v sets it): under a shell's ulimit -v, starting
%   the program failed here now and then with E2BIG. That run uses CG with block Jacobi and ICC(0) on each rank: GAMG's
%   hierarchy takes about as much again as the matrix, so on four ranks a
%   rank would need more than the whole matrix.
%
% 1. The correctness table of the tests on four ranks: every element type
%    with every input, K and f against mekolit_csc per entry.
% 2. Strong scaling at 1, 2, 4 and 8 ranks, CG with the multigrid: per
%    phase the slowest rank's time, iterations, peak memory per rank.
% 3. The same model under ulimit -v limit_mib per rank on 1 and 4 ranks.
% The markdown goes to results and to standard output.
% Every run once: the machine is shared.

  addpath (toolbox);
  here = fileparts (mfilename ('fullpath'));
  addpath (fullfile (fileparts (here), 'tests', 'octave'));
  lines = {};
  add = @(varargin) sprintf (varargin{:});

  % 1. four ranks against mekolit_csc
  models = gateway_models (7);
  keep = ~cellfun ('isempty', regexp ({models.name}, 'every input$|through et|across|element', 'once'));
  models = models(keep);
  worst = 0;
  worst_f = 0;
  failed = {};
  warning ('off', 'all');
  for k = 1:numel (models)
    [~, K, f] = mekolit_csc (models(k).args{:});
    [~, info] = mekolit_mpi (4, models(k).args{:}, struct ('solve', false));
    [i, j] = find (info.K - K);
    ref = full (K(sub2ind (size (K), i, j)));
    got = full (info.K(sub2ind (size (K), i, j)));
    % relative to the entry, or to the largest of its row and column where
    % the sum cancels (as the tests take it: the order of additions differs)
    column = full (max (abs (K), [], 1)).';
    scale = max (abs (ref), 1e-3 * max (column(i), column(j)));
    dev = max ([0; abs(got - ref) ./ scale]);
    dev_f = max ([0; abs(info.f - f) ./ abs(f)]);
    worst = max (worst, dev);
    worst_f = max (worst_f, dev_f);
    if dev > 1e-14 || dev_f > 1e-14
      failed{end+1} = models(k).name; %#ok<AGROW>
    end
  end
  warning ('on', 'all');
  lines{end+1} = add ('### The system on four ranks\n\n');
  lines{end+1} = add (['%d models (every element type with ties, skew supports, prescribed values, springs ' ...
                       'and type rows; mixed types; ties across the model; no element; a skipped element): ' ...
                       'largest deviation from mekolit_csc per entry %.1e (K, relative to the entry, or ' ...
                       'to 1e-3 of the largest in its row and column where the sum cancels), %.1e (f); ' ...
                       '%s.\n'], ...
                      numel (models), worst, worst_f, ...
                      ifelse (isempty (failed), 'all within 1e-14', ['above 1e-14: ' strjoin(failed, ', ')]));

  % 2. strong scaling
  [xy, km, ep, kr, bk, cells] = block (target_dofs);
  n_eq = numel (bk);
  lines{end+1} = add ('\n### Strong scaling\n\n');
  lines{end+1} = add (['Block of %d x %d x %d eight-node hexahedra (type 3008), %d elements, %d nodes, ' ...
                       '%d DOFs; clamped at x = 0, loaded across at the other end. CG with GAMG (rigid-body ' ...
                       'modes), relative tolerance 1e-8. Seconds of the slowest rank per phase; wall: the ' ...
                       'whole mekolit_mpi call (model file written, mpirun, result read). Memory: peak ' ...
                       'resident MiB, largest rank and sum over the ranks. One run each, on a machine ' ...
                       'shared with other work.\n\n'], cells, rows (km), rows (xy), n_eq);
  lines{end+1} = add (['| ranks | read | partition | assembly | constraints | solve | iterations | wall | ' ...
                       'MiB max rank | MiB all ranks | speed-up assembly | speed-up solve |\n' ...
                       '|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n']);
  base = [];
  for np = [1 2 4 8]
    tic;
    [u, info] = mekolit_mpi (np, xy, km, ep, kr, bk, struct ('tol', 1e-8));
    wall = toc;
    t = info.times;
    phase = [max(t.read), max(t.partition), max(t.assembly), max(t.constraints), max(t.solve)];
    if isempty (base)
      base = phase;
      u1 = u;
      nnz_K = info.nnz;
    end
    assert (norm (u - u1) <= 1e-5 * norm (u1));
    lines{end+1} = add ('| %d | %.2f | %.2f | %.2f | %.2f | %.2f | %d | %.1f | %.0f | %.0f | %.2f | %.2f |\n', ...
                        np, phase, info.iterations, wall, max (info.memory(:, 1)), sum (info.memory(:, 1)), ...
                        base(3) / phase(3), base(5) / phase(5));
    printf ('%s', lines{end});
    fflush (stdout);
  end
  lines{end+1} = add ('\nThe matrix: %d stored entries, about %.0f MiB as AIJ (8-byte values, 4-byte columns).\n', ...
                      nnz_K, (nnz_K * 12 + n_eq * 8) / 2^20);

  % 3. beyond one rank's memory: a block of limit_dofs, its matrix's size
  %    from its own entries (a run that stops after the constraints)
  clear u u1;
  [xy, km, ep, kr, bk] = block (limit_dofs);
  n_eq = numel (bk);
  [~, info] = mekolit_mpi (4, xy, km, ep, kr, bk, struct ('solve', false));
  matrix_mib = (info.nnz * 12 + n_eq * 8) / 2^20;
  info = [];
  if limit_mib <= 0
    limit_mib = round (0.95 * matrix_mib);
  end
  lines{end+1} = add ('\n### Beyond one rank''s memory\n\n');
  lines{end+1} = add (['The block with %d elements, %d DOFs, each rank''s address space limited to %d MiB ' ...
                       '(`-mekolit_memory_limit_mib`, the limit of `ulimit -v`, set by the rank itself); the ' ...
                       'matrix alone takes about %.0f MiB. CG with block Jacobi and ICC(0) on each rank ' ...
                       '(GAMG''s hierarchy takes about as much again as the matrix), tolerance 1e-8.\n\n'], ...
                      rows (km), n_eq, limit_mib, matrix_mib);
  for np = [1 4]
    try
      tic;
      petsc = sprintf ('-pc_type bjacobi -sub_pc_type icc -mekolit_memory_limit_mib %d', limit_mib);
      [u, info] = mekolit_mpi (np, xy, km, ep, kr, bk, struct ('tol', 1e-8, 'petsc', petsc));
      lines{end+1} = add (['- %d ranks: solved in %.0f s (assembly %.1f s, solve %.0f s, %d iterations, ' ...
                           'relative residual %.1e), largest rank peak %.0f MiB resident, %.0f MiB ' ...
                           'virtual.\n'], np, toc, max (info.times.assembly), max (info.times.solve), ...
                          info.iterations, info.residual / info.load_norm, max (info.memory(:, 1)), ...
                          max (info.memory(:, 2)));
    catch err
      lines{end+1} = add ('- %d rank(s): did not run within the limit (%s).\n', np, ...
                          first_line (err.message));
    end
    printf ('%s', lines{end});
  end

  body = [add('\n`make bench-mpi` (bench/bench_mpi.m), %s.\n\n', datestr (now (), 'yyyy-mm-dd')), lines{:}];
  write_section (results, '## Distributed solve (mekolit-mpi)', body);
  printf ('%s', body);
end

function s = ifelse (c, a, b)
  if c
    s = a;
  else
    s = b;
  end
end

function s = first_line (text)
  parts = strsplit (text, char (10));
  s = strjoin (parts(1:min (3, end)), ' ');
end

function [xy, km, ep, kr, bk, cells] = block (target_dofs)
% About target_dofs DOFs: 4n x n x n cells of eight-node hexahedra (steel,
% mm) have 3 (4n+1)(n+1)^2 DOFs; nodes numbered x fastest, each element's
% corners: the face z = z0 anticlockwise seen from +z, then the face above.
  n = max (1, round ((target_dofs / 12) ^ (1 / 3)));
  while 3 * (4 * n + 1) * (n + 1)^2 > target_dofs && n > 1
    n = n - 1;
  end
  cells = [4 * n, n, n];
  p = cells + 1;
  [i, j, k] = ndgrid (0:cells(1), 0:cells(2), 0:cells(3));
  xy = [i(:), j(:), k(:)] * 10;
  clear i j k;
  [i, j, k] = ndgrid (1:cells(1), 1:cells(2), 1:cells(3));
  c = int32 (i(:) + p(1) * (j(:) - 1) + p(1) * p(2) * (k(:) - 1));
  clear i j k;
  sx = int32 (1);
  sy = int32 (p(1));
  sz = int32 (p(1) * p(2));
  km = [c, c + sx, c + sx + sy, c + sy, c + sz, c + sx + sz, c + sx + sy + sz, c + sy + sz];
  clear c;
  ep = repmat ([210e3 0.3], rows (km), 1);
  x = xy(:, 1);
  kr = zeros (size (xy));
  kr(x == 0, :) = 1;
  bk = zeros (size (xy));
  far = find (x == max (x));
  bk(far, 3) = -1e3 / numel (far);
end

function write_section (file, title, body)
  text = '';
  if exist (file, 'file')
    text = fileread (file);
  end
  newline = char (10);
  start = strfind (text, [title newline]);
  if ~isempty (start)
    rest = text(start(1) + numel (title):end);
    next = strfind (rest, [newline '## ']);
    if isempty (next)
      tail = '';
    else
      tail = rest(next(1):end);
    end
    text = [text(1:start(1) - 1), title, newline, body, tail];
  else
    text = [text, newline, title, newline, body];
  end
  fid = fopen (file, 'w');
  fwrite (fid, text);
  fclose (fid);
end
