function rows_out = bench_csc (mex_dir, gib, out_file, varargin)
% BENCH_CSC  mekolit_csc on square meshes against the sparse peer and the band.
%
%   bench_csc (mex_dir, gib, out_file, name, value, ...)
%     mex_dir   folder of the module to time (put first on the path)
%     gib       memory budget in GiB: a size runs only when the estimated
%               peak of each timed call (the returned K and f with their
%               copies, the peer's arrays, the band) stays below it
%     out_file  markdown file to which the section is appended ('' for none)
%   options (name, value):
%     'families'  cell of 'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d'
%     'sizes'     element counts (default 1e3 1e4 1e5 1e6)
%     'runs'      timed runs per measurement, median taken (default 3; 1
%                 above 2e5 elements)
%     'peak'      measure peak memory in a fresh process per size (true)
%     'octave'    command that starts that process
%
%   Per family and size, on a square mesh (bench_mesh), matrix form, no
%   supports and no loads: mekolit_csc with every core and with one
%   (MEKOLIT_THREADS=1); the peer (all element matrices as arrays, one
%   sparse (I, J, V)); and where the band fits the budget, mekolit followed
%   by mekolit_sparse.  check: K isequal to mekolit_sparse (B) where the
%   band ran, else "-".  peak/K: the rise of the peak resident size during
%   one call in a fresh process over the storage of the returned K and f.

  opt = struct ('families', {{'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d'}}, ...
                'sizes', [1e3, 1e4, 1e5, 1e6], 'runs', 3, 'peak', true, ...
                'octave', 'octave --no-gui --quiet --no-window-system');
  for i = 1:2:numel (varargin)
    opt.(varargin{i}) = varargin{i + 1};
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  addpath (fullfile (fileparts (here), 'toolbox'), '-end');  % mekolit_sparse
  addpath (mex_dir, '-begin');
  limit = gib * 2^30;
  peers = struct ('bar2d', @peer_bar2d, 'tri3', @peer_tri3, 'quad8', @peer_quad8, ...
                  'tri6', @peer_tri6, 'frame2d', @peer_frame2d, 'frame3d', @peer_frame3d);
  names = struct ('bar2d', 'plane bar (10)', 'tri3', 'CST (1036)', 'quad8', 'Q8 (1416)', ...
                  'tri6', 'six-node triangle (2036)', 'frame2d', 'plane frame (20)', ...
                  'frame3d', 'space frame (120)');
  dofs = struct ('bar2d', 4, 'tri3', 6, 'quad8', 16, 'tri6', 6, 'frame2d', 6, 'frame3d', 12);
  cores = nproc ();
  old_threads = getenv ('MEKOLIT_THREADS');

  header = sprintf ('| %-24s | %8s | %8s | %9s | %9s | %9s | %9s | %9s | %8s | %8s | %8s | %6s | %5s |', ...
                    'family', 'n_elem', 'n_eq', 'nnz(K)', 'csc ms', 'csc 1 ms', 'peer ms', 'band ms', ...
                    'peer/csc', 'peer/1', 'band/csc', 'peak/K', 'check');
  rule = regexprep (header, '[^|]', '-');
  printf ('%s\n%s\n', header, rule);
  rows_out = {};
  notes = {};
  for f = 1:numel (opt.families)
    fam = opt.families{f};
    per_elem = NaN;                          % stored entries per element, from the last size
    for target = opt.sizes
      mesh = bench_mesh (fam, 'square', target);
      m = dofs.(fam);
      if isnan (per_elem)
        guess = mesh.n_elem * m * m;         % a generous first guess
      else
        guess = mesh.n_elem * per_elem;
      end
      k_bytes = guess * 16 + mesh.n_eq * 16;
      peer_bytes = mesh.n_elem * m * m * 8 * 4 + k_bytes;
      if 3 * k_bytes > limit
        notes{end+1} = sprintf ('%s, %d elements: K and its copies (about %.0f MiB) above the budget, not run', ...
                                names.(fam), mesh.n_elem, 3 * k_bytes / 2^20); %#ok<AGROW>
        break;
      end
      runs = opt.runs;
      if mesh.n_elem > 2e5
        runs = 1;
      end
      band_bytes = mesh.n_eq * mesh.band_width * 8;
      band_ok = 2 * band_bytes + 2 * k_bytes < limit && mesh.n_eq * mesh.band_width < 2^31;
      peer_ok = peer_bytes < limit;
      t_csc = zeros (1, runs);  t_one = t_csc;  t_peer = NaN (1, runs);  t_band = t_peer;
      check = '-';
      for r = 1:runs
        setenv ('MEKOLIT_THREADS', old_threads);
        tic;  [st, K, fv] = mekolit_csc (mesh.xy, mesh.km, mesh.ep, mesh.kr, mesh.bk);  t_csc(r) = toc;  %#ok<ASGLU>
        nz = nnz (K);
        if r == 1 && band_ok
          [~, B, fb] = mekolit (mesh.xy, mesh.km, mesh.ep, mesh.kr, mesh.bk);
          check = mat2str (isequal (K, mekolit_sparse (B)) && isequal (fv, fb));
          clear B fb;
        end
        clear st K fv;
        setenv ('MEKOLIT_THREADS', '1');
        tic;  [st, K, fv] = mekolit_csc (mesh.xy, mesh.km, mesh.ep, mesh.kr, mesh.bk);  t_one(r) = toc;  %#ok<ASGLU>
        clear st K fv;
        setenv ('MEKOLIT_THREADS', old_threads);
        if peer_ok
          tic;  P = peers.(fam) (mesh.xy, mesh.km, mesh.ep);  t_peer(r) = toc;  %#ok<NASGU>
          clear P;
        end
        if band_ok
          tic;  [st, B, fb] = mekolit (mesh.xy, mesh.km, mesh.ep, mesh.kr, mesh.bk);  S = mekolit_sparse (B);  t_band(r) = toc;  %#ok<ASGLU,NASGU>
          clear st B fb S;
        end
      end
      per_elem = nz / mesh.n_elem;
      tc = median (t_csc);  t1 = median (t_one);  tp = median (t_peer);  tb = median (t_band);
      peak = NaN;
      if opt.peak
        peak = peak_ratio (opt.octave, here, mex_dir, fam, target);
      end
      line = sprintf ('| %-24s | %8d | %8d | %9d | %9.1f | %9.1f | %9.1f | %9.1f | %8.1f | %8.1f | %8.1f | %6.2f | %5s |', ...
                      names.(fam), mesh.n_elem, mesh.n_eq, nz, 1e3 * tc, 1e3 * t1, 1e3 * tp, 1e3 * tb, ...
                      tp / tc, tp / t1, tb / tc, peak, check);
      printf ('%s\n', line);
      fflush (stdout);
      rows_out{end+1} = line; %#ok<AGROW>
    end
  end
  setenv ('MEKOLIT_THREADS', old_threads);
  for i = 1:numel (notes)
    printf ('note: %s\n', notes{i});
  end

  if ~isempty (out_file)
    fid = fopen (out_file, 'a');
    fprintf (fid, '\n## Sparse system (mekolit_csc) on square meshes\n\n');
    fprintf (fid, ['Taken on a shared machine (other builds and tests running; timings are noisy): medians of %d runs ' ...
                   '(1 above 2e5 elements), %d cores, memory budget %g GiB.\n\n'], opt.runs, cores, gib);
    fprintf (fid, 'Reproduce: `make bench-detail BENCH_CSC_GIB=%g` (this section), or in Octave `bench_csc (dir, %g, '''')`.\n\n', gib, gib);
    fprintf (fid, ['- csc: `[st, K, f] = mekolit_csc (xy, km, ep, kr, bk)` with every core; csc 1: with `MEKOLIT_THREADS=1`.\n', ...
                   '- peer: vectorized Octave assembly, all element matrices as arrays, one `sparse (I, J, V)`.\n', ...
                   '- band: `mekolit` followed by `mekolit_sparse`, where the band fits the budget.\n', ...
                   '- peer/csc, peer/1, band/csc: ratios of the median times (above 1: mekolit_csc is faster).\n', ...
                   '- peak/K: rise of the peak resident size during one call in a fresh Octave process over the storage of the returned K and f ', ...
                   '(16 bytes per stored entry, the column starts and f); Octave''s MEX layer copies the outputs, which alone gives about 2.\n', ...
                   '- check: K isequal to mekolit_sparse (B) and f to the band call''s f.\n\n']);
    fprintf (fid, '%s\n%s\n', header, rule);
    for i = 1:numel (rows_out)
      fprintf (fid, '%s\n', rows_out{i});
    end
    fprintf (fid, '\n');
    for i = 1:numel (notes)
      fprintf (fid, '- %s\n', notes{i});
    end
    fclose (fid);
  end
end

function r = peak_ratio (octave, here, mex_dir, fam, target)
  cmd = sprintf ('%s --eval "addpath (''%s''); addpath (''%s'', ''-begin''); bench_csc_probe (''%s'', %d)" 2>/dev/null', ...
                 octave, here, mex_dir, fam, target);
  [~, out] = system (cmd);
  tok = regexp (out, 'peak (\S+) stored (\S+)', 'tokens', 'once');
  if isempty (tok)
    r = NaN;
  else
    r = str2double (tok{1}) / str2double (tok{2});
  end
end
