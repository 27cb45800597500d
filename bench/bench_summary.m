function rows_out = bench_summary (module_dir, out_file, varargin)
% BENCH_SUMMARY  Per element family, at 1e5 and 1e6 elements: the sparse and
%   the band call against the write floor of their outputs, one thread
%   against all cores, random node numbers against the generator's, and a
%   vectorized peer; one table.
%
%   bench_summary (module_dir, out_file, name, value, ...)
%     module_dir  folder of the build to time: mekolit.oct, mekolit_csc.oct
%                 and the bench-only bench_write_floor.oct (make bench)
%     out_file    markdown file the section is written to, replacing it
%                 ('' for none; make bench merges it into bench/results.md)
%   options (name, value):
%     'families'  cell of 'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d',
%                 'frame3d', 'tet10' (default all)
%     'sizes'     element counts (default 1e5 1e6)
%     'runs'      timed runs per measurement, median taken (default 3)
%     'peer_runs' runs of the peer above 2e5 elements (default 1)
%     'band_gib'  largest band (n_eq*band_width*8 bytes) to build (default 8)
%     'peer_gib'  largest estimated memory of the peer (default 7)
%
%   The meshes: bench_mesh (family, 'strip', n), nodes numbered across the
%   strip (ten-node tetrahedra: a bar of 3 x 3 cells across), matrix form,
%   no supports, no loads. In each run, in this one process and in this
%   order, with MEKOLIT_THREADS unset (every core): mekolit_csc, then its
%   floor, bench_write_floor (n_eq, n_eq, nzmax (K)), the first write of the
%   three arrays of a sparse matrix of K's size and room as the oct-file
%   hands K to Octave; mekolit, then its floor, bench_write_floor (n_eq,
%   band_width), the band's first write; mekolit_csc on the same mesh with
%   its nodes numbered at random; with MEKOLIT_THREADS=1: mekolit_csc and
%   mekolit; then the peer (bench/peer_<family>.m: every element matrix as
%   arrays over the elements, one sparse (I, J, V)). A band above band_gib
%   and a peer whose arrays would pass peer_gib are left out ("-" in the
%   table, named in the notes). No two large outputs are held at once.

  opt = struct ('families', {{'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d', 'tet10'}}, ...
                'sizes', [1e5, 1e6], 'runs', 3, 'peer_runs', 1, 'band_gib', 8, 'peer_gib', 7);
  for i = 1:2:numel (varargin)
    if ~isfield (opt, varargin{i})
      error ('bench_summary: unknown option %s', varargin{i});
    end
    opt.(varargin{i}) = varargin{i + 1};
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  module_dir = make_absolute_filename (module_dir);
  saved_path = path ();
  restore_path = onCleanup (@() path (saved_path));
  addpath (module_dir, '-begin');
  for name = {'mekolit', 'mekolit_csc', 'bench_write_floor'}
    file = fullfile (module_dir, [name{1} '.oct']);
    if ~strcmp (which (name{1}), file)
      error ('bench_summary: %s is not %s (make bench builds it)', which (name{1}), file);
    end
  end
  saved_threads = getenv ('MEKOLIT_THREADS');
  restore_threads = onCleanup (@() restore_env (saved_threads));
  peers = struct ('bar2d', @peer_bar2d, 'tri3', @peer_tri3, 'quad8', @peer_quad8, 'tri6', @peer_tri6, ...
                  'frame2d', @peer_frame2d, 'frame3d', @peer_frame3d, 'tet10', @peer_tet10);
  names = struct ('bar2d', 'plane bar (10)', 'tri3', 'CST (1036)', 'quad8', 'Q8 (1416)', ...
                  'tri6', 'six-node triangle (2036)', 'frame2d', 'plane frame (20)', ...
                  'frame3d', 'space frame (120)', 'tet10', 'ten-node tetrahedron (3010)');
  cores = nproc ();
  t_start = tic;

  header = sprintf (['| %-27s | %8s | %8s | %10s | %8s | %8s | %8s | %8s | %8s | %8s | %8s | %8s | %8s ' ...
                     '| %9s | %10s | %9s | %10s | %11s | %8s |'], ...
                    'family', 'n_elem', 'n_eq', 'nnz(K)', 'csc ms', 'csc1 ms', 'cflr ms', 'band ms', ...
                    'band1 ms', 'bflr ms', 'rand ms', 'peer ms', 'band MiB', 'csc/floor', 'band/floor', ...
                    'all/1 csc', 'all/1 band', 'random/csc', 'peer/csc');
  rule = regexprep (header, '[^|]', '-');
  printf ('%s\n%s\n', header, rule);
  fflush (stdout);
  rows_out = {};
  notes = {};
  for f = 1:numel (opt.families)
    fam = opt.families{f};
    for target = opt.sizes
      mesh = bench_mesh (fam, 'strip', target);
      shuffled = bench_mesh (fam, 'strip', target, 'random');
      args = {mesh.xy, mesh.km, mesh.ep, mesh.kr, mesh.bk};
      rargs = {shuffled.xy, shuffled.km, shuffled.ep, shuffled.kr, shuffled.bk};
      clear shuffled;
      m = size (mesh.km, 2) * mesh.n_dof;
      w = mesh.band_width;
      band_bytes = mesh.n_eq * w * 8;
      band_ok = band_bytes <= opt.band_gib * 2^30;
      if ~band_ok
        notes{end+1} = sprintf ('%s, %d elements: band %.0f MiB above the limit of %g GiB, not run', ...
                                names.(fam), mesh.n_elem, band_bytes / 2^20, opt.band_gib); %#ok<AGROW>
      end
      pb = peer_bytes (fam, mesh.n_elem, m);
      peer_ok = pb <= opt.peer_gib * 2^30;
      if ~peer_ok
        notes{end+1} = sprintf ('%s, %d elements: the peer left out, its arrays would take about %.1f GiB (limit %g)', ...
                                names.(fam), mesh.n_elem, pb / 2^30, opt.peer_gib); %#ok<AGROW>
      end
      runs = opt.runs;
      t = struct ('csc', NaN (runs, 1), 'csc1', NaN (runs, 1), 'cflr', NaN (runs, 1), 'band', NaN (runs, 1), ...
                  'band1', NaN (runs, 1), 'bflr', NaN (runs, 1), 'rand', NaN (runs, 1), 'peer', NaN (runs, 1));
      room = 0;  nz = 0;
      for r = 1:runs
        unsetenv ('MEKOLIT_THREADS');
        tic;  [st, K, fv] = mekolit_csc (args{:});  t.csc(r) = toc;  %#ok<ASGLU>
        room = nzmax (K);  nz = nnz (K);
        clear st K fv;
        tic;  S = bench_write_floor (mesh.n_eq, mesh.n_eq, room);  t.cflr(r) = toc;  %#ok<NASGU>
        clear S;
        if band_ok
          tic;  [st, B, fv] = mekolit (args{:});  t.band(r) = toc;  %#ok<ASGLU>
          clear st B fv;
          tic;  Z = bench_write_floor (mesh.n_eq, w);  t.bflr(r) = toc;  %#ok<NASGU>
          clear Z;
        end
        tic;  [st, K, fv] = mekolit_csc (rargs{:});  t.rand(r) = toc;  %#ok<ASGLU>
        clear st K fv;
        setenv ('MEKOLIT_THREADS', '1');
        tic;  [st, K, fv] = mekolit_csc (args{:});  t.csc1(r) = toc;  %#ok<ASGLU>
        clear st K fv;
        if band_ok
          tic;  [st, B, fv] = mekolit (args{:});  t.band1(r) = toc;  %#ok<ASGLU>
          clear st B fv;
        end
        unsetenv ('MEKOLIT_THREADS');
        if peer_ok && (r <= opt.peer_runs || mesh.n_elem <= 2e5)
          tic;  P = peers.(fam) (mesh.xy, mesh.km, mesh.ep);  t.peer(r) = toc;  %#ok<NASGU>
          clear P;
        end
      end
      clear args rargs;
      md = structfun (@median_of_run, t, 'UniformOutput', false);
      line = sprintf (['| %-27s | %8d | %8d | %10d | %8s | %8s | %8s | %8s | %8s | %8s | %8s | %8s | %8s ' ...
                       '| %9s | %10s | %9s | %10s | %11s | %8s |'], ...
                      names.(fam), mesh.n_elem, mesh.n_eq, nz, ms (md.csc), ms (md.csc1), ms (md.cflr), ...
                      ms (md.band), ms (md.band1), ms (md.bflr), ms (md.rand), ms (md.peer), ...
                      num (band_bytes / 2^20, 1), num (md.csc / md.cflr, 1), num (md.band / md.bflr, 1), ...
                      num (md.csc1 / md.csc, 1), num (md.band1 / md.band, 1), num (md.rand / md.csc, 2), ...
                      num (md.peer / md.csc, 1));
      printf ('%s\n', line);
      fflush (stdout);
      rows_out{end+1} = line; %#ok<AGROW>
    end
  end
  elapsed = toc (t_start);
  for i = 1:numel (notes)
    printf ('note: %s\n', notes{i});
  end
  printf ('bench_summary: %.0f s\n', elapsed);

  if ~isempty (out_file)
    fid = fopen (out_file, 'w');
    fprintf (fid, '# Benchmarks\n\n');
    fprintf (fid, ['`make bench`: %d cores (nproc), Octave %s, on a shared machine (other builds and tests ' ...
                   'running; timings are noisy). The sections after the summary and the microbenchmarks come ' ...
                   'from other targets (named in each) and may be older.\n\n'], cores, OCTAVE_VERSION);
    fprintf (fid, '## Summary\n\n');
    fprintf (fid, ['Medians of %d runs (the peer: %d above 2e5 elements), in one Octave process, %.0f minutes; ' ...
                   'band limit %g GiB, peer limit %g GiB.\n\n'], opt.runs, opt.peer_runs, elapsed / 60, ...
             opt.band_gib, opt.peer_gib);
    fprintf (fid, ['Reproduce: `make bench BENCH_BAND_GIB=%g BENCH_PEER_GIB=%g`, or in Octave ' ...
                   '`bench_summary (module_dir, '''')`.\n\n'], opt.band_gib, opt.peer_gib);
    fprintf (fid, ['- Meshes: `bench_mesh (family, ''strip'', n)`, 20 cells across with the nodes numbered ' ...
                   'across (ten-node tetrahedra: a bar of 3 x 3 cells of six), matrix form, no supports, no ' ...
                   'loads.\n', ...
                   '- csc, band: `mekolit_csc` and `mekolit` through their oct-files with `MEKOLIT_THREADS` ' ...
                   'unset (every core); csc1, band1: with `MEKOLIT_THREADS=1`.\n', ...
                   '- cflr: the floor of the sparse output, `bench_write_floor (n_eq, n_eq, nzmax (K))`: ' ...
                   'values, row indices and column starts of that room obtained and first written as the ' ...
                   'oct-file hands K to Octave; bflr: the floor of the band, `bench_write_floor (n_eq, ' ...
                   'band_width)`; each timed right after its call, every core.\n', ...
                   '- rand: `mekolit_csc` (every core) on the same mesh with its nodes numbered at random ' ...
                   '(`bench_mesh (..., ''random'')`).\n', ...
                   '- peer: the vectorized Octave peer (`bench/peer_<family>.m`): every element matrix as ' ...
                   'arrays over the elements, one `sparse (I, J, V)`.\n', ...
                   '- csc/floor = csc/cflr, band/floor = band/bflr; all/1: one thread''s time over all ' ...
                   'cores'' (the speed-up); random/csc: rand over csc; peer/csc: peer over csc (above 1: ' ...
                   'mekolit_csc is faster).\n', ...
                   '- "-": not run (see the notes).\n\n']);
    fprintf (fid, '%s\n%s\n', header, rule);
    fprintf (fid, '%s\n', rows_out{:});
    fprintf (fid, '\n');
    for i = 1:numel (notes)
      fprintf (fid, '- %s\n', notes{i});
    end
    fclose (fid);
  end
end

function b = peer_bytes (fam, n_elem, m)
% The estimated memory of the peer: I, J, V and the element arrays; the
% tetrahedra as measured (their point and gradient arrays).
  if strcmp (fam, 'tet10')
    b = 65e3 * n_elem;
  else
    b = n_elem * m * m * 8 * 4;
  end
end

function m = median_of_run (x)
% The median of the runs that ran, NaN when none did.
  x = x(~isnan (x));
  if isempty (x)
    m = NaN;
  else
    m = median (x);
  end
end

function s = ms (t)
  if isnan (t)
    s = '-';
  else
    s = sprintf ('%.1f', 1e3 * t);
  end
end

function s = num (x, digits)
  if isnan (x) || isinf (x)
    s = '-';
  else
    s = sprintf ('%.*f', digits, x);
  end
end

function restore_env (value)
  if isempty (value)
    unsetenv ('MEKOLIT_THREADS');
  else
    setenv ('MEKOLIT_THREADS', value);
  end
end
