function bench_solid (mex_dir, out_file, varargin)
% BENCH_SOLID  mekolit_csc on ten-node tetrahedra against a vectorized peer.
%
%   bench_solid (mex_dir, out_file, name, value, ...)
%     mex_dir   folder of the module to time (put first on the path)
%     out_file  markdown file to which the section is appended ('' for none)
%   options (name, value):
%     'sizes'       element counts for mekolit_csc (default 1e5 4e5 1e6)
%     'peer_sizes'  element counts at which the peer runs too (default 1e5;
%                   its arrays take about 65 kB per element)
%     'gib'         memory budget: a size runs only when the estimated
%                   storage of K (values and row indices) with the module's
%                   work space, 1.5 times K (1.3 measured at 1e5 elements),
%                   stays below it (default 5); the sizes above it are named
%                   in the notes
%     'runs'        timed runs per measurement, median taken (default 3; 1
%                   above 2e5 elements)
%
%   The mesh: a box of cells of six tetrahedra each (tests/octave/
%   solid_box_mesh), interior corners jittered, E = 210e3, nu = 0.3, no
%   supports, no loads. mekolit_csc with every core and with one
%   (MEKOLIT_THREADS=1), the two K compared bit for bit; the peer
%   (bench/peer_tet10.m: every element matrix as arrays over the elements,
%   then one sparse (I, J, V)), its K compared with mekolit_csc's to
%   rounding.
  opt = struct ('sizes', [1e5, 4e5, 1e6], 'peer_sizes', 1e5, 'gib', 5, 'runs', 3);
  for i = 1:2:numel (varargin)
    opt.(varargin{i}) = varargin{i + 1};
  end
  here = fileparts (mfilename ('fullpath'));
  root = fileparts (here);
  addpath (here);
  addpath (fullfile (root, 'tests', 'octave'));
  addpath (fullfile (root, 'toolbox'), '-end');
  addpath (mex_dir, '-begin');
  old_threads = getenv ('MEKOLIT_THREADS');
  cores = nproc ();
  header = sprintf ('| %8s | %8s | %10s | %9s | %9s | %9s | %8s | %8s | %7s | %9s |', 'n_elem', 'n_eq', ...
                    'nnz(K)', 'csc ms', 'csc 1 ms', 'peer ms', 'peer/csc', 'peer/1', 'threads', 'peer diff');
  rule = regexprep (header, '[^|]', '-');
  printf ('%s\n%s\n', header, rule);
  lines = {};
  notes = {};
  for target = opt.sizes
    c = max (1, round ((target / 6) ^ (1 / 3)));
    n = [c, c, max(1, round (target / (6 * c * c)))];
    ne = 6 * prod (n);
    n_eq = 3 * prod (2 * n + 1);             % about: the lattice of half cells
    nnz_guess = n_eq * 3 * 27;               % about 27 neighbour nodes of a node
    need = 1.5 * 12 * nnz_guess;
    if need > opt.gib * 2^30
      notes{end+1} = sprintf (['- %d elements (%d cells of six, about %d equations): left out, K alone would take ' ...
                               'about %.1f GiB and the call about %.1f GiB, above the budget of %g GiB.'], ...
                              ne, prod (n), n_eq, 12 * nnz_guess / 2^30, need / 2^30, opt.gib); %#ok<AGROW>
      printf ('%s\n', notes{end});
      continue;
    end
    rand ('seed', 1);
    [xy, km] = solid_box_mesh ('tet10', n, @(p) p .* n, 0.2);
    ep = repmat ([210e3 0.3], rows (km), 1);
    z = zeros (rows (xy), 3);
    runs = opt.runs;
    if ne > 2e5
      runs = 1;
    end
    t_csc = zeros (runs, 1);  t_one = t_csc;  t_peer = nan (runs, 1);
    for r = 1:runs
      setenv ('MEKOLIT_THREADS', old_threads);
      tic;  [st, K, f] = mekolit_csc (xy, km, ep, z, z);  t_csc(r) = toc;  %#ok<ASGLU>
    end
    Kall = K;
    clear K f;
    big = ne > 2e5;                          % one K at a time: no comparison of the two
    if big
      info = [rows(Kall), nnz(Kall)];
      clear Kall;
    end
    for r = 1:runs
      setenv ('MEKOLIT_THREADS', '1');
      tic;  [st, K, f] = mekolit_csc (xy, km, ep, z, z);  t_one(r) = toc;  %#ok<ASGLU>
    end
    setenv ('MEKOLIT_THREADS', old_threads);
    if big
      same = [];
    else
      same = isequal (K, Kall);
      clear K f;
    end
    diff = NaN;
    if any (abs (opt.peer_sizes - target) < 0.5)
      for r = 1:runs
        tic;  P = peer_tet10 (xy, km, ep);  t_peer(r) = toc;
        if r < runs
          clear P;
        end
      end
      diff = full (max (max (abs (P - Kall)))) / full (max (max (abs (Kall))));
      clear P;
    else
      notes{end+1} = sprintf ('- %d elements: the peer left out, its arrays would take about %.0f GiB.', ...
                              ne, 65e3 * ne / 2^30); %#ok<AGROW>
    end
    tc = median (t_csc);  t1 = median (t_one);  tp = median (t_peer);
    threads = 'same';
    if isempty (same)
      threads = '-';
    elseif ~same
      threads = 'DIFFER';
    end
    if big
      Kall = K;                              % the single-thread K for the sizes
    end
    lines{end+1} = sprintf ('| %8d | %8d | %10d | %9.0f | %9.0f | %9.0f | %8.1f | %8.1f | %7s | %9.1e |', ne, ...
                            rows (Kall), nnz (Kall), 1e3 * tc, 1e3 * t1, 1e3 * tp, tp / tc, tp / t1, threads, ...
                            diff); %#ok<AGROW>
    printf ('%s\n', lines{end});
    clear Kall;
  end
  if ~isempty (out_file)
    fid = fopen (out_file, 'a');
    fprintf (fid, '\n## Ten-node tetrahedra: mekolit_csc against a vectorized peer\n\n');
    fprintf (fid, ['`bench_solid` (`make bench-solid`), %d cores, on a shared machine (other builds and tests ' ...
                   'running; timings are noisy): medians of %d runs (1 above 2e5 elements), in ms.\n\n'], cores, opt.runs);
    fprintf (fid, '%s\n%s\n', header, rule);
    fprintf (fid, '%s\n', lines{:});
    fprintf (fid, ['\n- csc: `[st, K, f] = mekolit_csc (xy, km, ep, kr, bk)` with every core; csc 1: with ' ...
                   '`MEKOLIT_THREADS=1`; threads: the two K isequal (above 2e5 elements not compared, ' ...
                   'to hold one K at a time).\n', ...
                   '- peer: `bench/peer_tet10.m`, the element matrices vectorized over the elements, then ' ...
                   '`sparse`; peer diff: its largest difference from K over the largest entry of K.\n']);
    fprintf (fid, '%s\n', notes{:});
    fclose (fid);
  end
end
