function rows_out = bench_csc_speed (mex_dir, floor_dir, varargin)
% BENCH_CSC_SPEED  Times of mekolit_csc and mekolit at one size per family,
%   on one thread and on every core, against the write floor of their outputs.
%
%   rows_out = bench_csc_speed (mex_dir, floor_dir, name, value, ...)
%     mex_dir    folder of the module to time (put first on the path)
%     floor_dir  folder holding bench_write_floor.oct (make bench builds it)
%   options (name, value):
%     'families'  cell of 'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d',
%                 'frame3d', 'tet10' (default all)
%     'n'         elements per mesh (default 1e6; tet10: 'n_solid', 2e5)
%     'runs'      timed runs per measurement, the least taken (default 1)
%     'band'      time mekolit on the strip mesh as well (default true)
%     'random'    time mekolit_csc with the nodes numbered at random (true)
%
%   csc: mekolit_csc on the square mesh (bench_mesh; tet10: a box of
%   tetrahedra), generator numbering (gen) and nodes numbered at random
%   (rnd); band: mekolit on the strip mesh. Each with MEKOLIT_THREADS=1 (1)
%   and unset (all). floor: bench_write_floor of as many doubles as the
%   outputs hold (values, row indices, column starts and f; the band and
%   f), all cores; x: the time on every core over the floor.
  opt = struct ('families', {{'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d', 'tet10'}}, ...
                'n', 1e6, 'n_solid', 2e5, 'runs', 1, 'band', true, 'random', true);
  for i = 1:2:numel (varargin)
    opt.(varargin{i}) = varargin{i + 1};
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  addpath (fullfile (fileparts (here), 'tests', 'octave'));
  addpath (floor_dir);
  addpath (mex_dir, '-begin');
  saved = getenv ('MEKOLIT_THREADS');
  restore = onCleanup (@() setenv ('MEKOLIT_THREADS', saved));
  header = sprintf ('| %-8s | %9s | %10s | %8s | %8s | %8s | %8s | %8s | %6s | %6s | %8s | %8s | %8s | %6s |', ...
                    'family', 'n_eq', 'nnz', 'gen 1', 'gen all', 'rnd 1', 'rnd all', 'floor', 'x', 'rnd/g', ...
                    'band 1', 'band all', 'b floor', 'x');
  printf ('%s\n%s\n', header, regexprep (header, '[^|]', '-'));
  rows_out = {};
  for f = 1:numel (opt.families)
    fam = opt.families{f};
    [xy, km, ep, z] = square_model (fam, opt);
    args = {xy, km, ep, z, z};
    [t1, K] = timed (opt.runs, '1', 'mekolit_csc', args);
    nz = nnz (K);  n_eq = rows (K);
    clear K;
    ta = timed (opt.runs, '', 'mekolit_csc', args);
    setenv ('MEKOLIT_THREADS', saved);
    tf = timed (opt.runs, '', 'bench_write_floor', {2 * nz + 2 * n_eq + 1, 1});
    r1 = NaN;  ra = NaN;
    if opt.random
      p = randperm (rows (xy));
      rxy = xy;  rxy(p, :) = xy;
      rargs = {rxy, reshape(p(km), size (km)), ep, z, z};
      r1 = timed (opt.runs, '1', 'mekolit_csc', rargs);
      ra = timed (opt.runs, '', 'mekolit_csc', rargs);
      clear rargs rxy;
    end
    clear args xy km ep z;
    b1 = NaN;  ba = NaN;  bf = NaN;
    if opt.band && ~strcmp (fam, 'tet10')
      m = bench_mesh (fam, 'strip', opt.n);
      bargs = {m.xy, m.km, m.ep, m.kr, m.bk};
      b1 = timed (opt.runs, '1', 'mekolit', bargs);
      ba = timed (opt.runs, '', 'mekolit', bargs);
      bf = timed (opt.runs, '', 'bench_write_floor', {m.n_eq * (m.band_width + 1), 1});
      clear m bargs;
    end
    setenv ('MEKOLIT_THREADS', saved);
    line = sprintf ('| %-8s | %9d | %10d | %8.1f | %8.1f | %8.1f | %8.1f | %8.1f | %6.1f | %6.2f | %8.1f | %8.1f | %8.1f | %6.1f |', ...
                    fam, n_eq, nz, 1e3 * [t1, ta, r1, ra, tf], ta / tf, ra / ta, 1e3 * [b1, ba, bf], ba / bf);
    printf ('%s\n', line);
    fflush (stdout);
    rows_out{end+1} = line; %#ok<AGROW>
  end
end

function [xy, km, ep, z] = square_model (fam, opt)
  if strcmp (fam, 'tet10')
    rand ('seed', 1);
    c = max (1, round ((opt.n_solid / 6) ^ (1 / 3)));
    n = [c, c, max(1, round (opt.n_solid / (6 * c * c)))];
    [xy, km] = solid_box_mesh ('tet10', n, @(p) p .* n, 0.2);
    ep = repmat ([210e3 0.3], rows (km), 1);
    z = zeros (rows (xy), 3);
  else
    m = bench_mesh (fam, 'square', opt.n);
    xy = m.xy;  km = m.km;  ep = m.ep;  z = m.kr;
  end
end

function [t, K] = timed (runs, threads, entry, args)
% The least time of runs calls of entry (args{:}) with MEKOLIT_THREADS set
% to threads ('' unsets); K: the second output of the last call.
  if isempty (threads)
    unsetenv ('MEKOLIT_THREADS');
  else
    setenv ('MEKOLIT_THREADS', threads);
  end
  t = Inf;
  for r = 1:runs
    K = [];
    if strcmp (entry, 'bench_write_floor')
      tic;  Z = feval (entry, args{:});  t = min (t, toc);  %#ok<NASGU>
      clear Z;
    else
      tic;  [~, K, f] = feval (entry, args{:});  t = min (t, toc);  %#ok<NASGU>
      clear f;
    end
  end
end
