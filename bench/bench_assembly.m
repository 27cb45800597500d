function rows_out = bench_assembly (module_dir, band_gib, out_file, varargin)
% BENCH_ASSEMBLY  The whole call through both gateways against two Octave
%   peers and two floors, per element family, mesh and size, at several
%   thread counts.
%
%   bench_assembly (module_dir, band_gib, out_file, name, value, ...)
%     module_dir  folder of the build to time: mekolit.oct, mex/mekolit.mex
%                 and the bench-only bench_write_floor.oct (make bench)
%     band_gib    largest band (n_eq*band_width*8 bytes) to build, in GiB
%     out_file    markdown file the section is written to, replacing it
%                 ('' for none; make bench-detail merges it into
%                 bench/results.md)
%   options (name, value):
%     'families'  cell of 'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d'
%     'shapes'    cell of 'strip', 'square'
%     'sizes'     element counts of the ladder (default 1e3 1e4 1e5 1e6)
%     'threads'   MEKOLIT_THREADS values (default [1 2 0]; 0 is every core
%                 the process may use, as when MEKOLIT_THREADS is unset:
%                 small models then run on fewer threads; shown as "all")
%     'runs'      timed runs per measurement, median taken (default 5; 3 above
%                 2e5 elements)
%     'peak'      measure peak memory in a fresh process per size (true)
%     'octave'    command that starts that process
%
%   Per size, in this one process and interleaved, medians of: the call
%   [st, B, f] = mekolit (xy, km, ep, kr, bk) (matrix form, no supports, no
%   loads) through the oct-file and through the MEX file, at each thread
%   count; the sparse peer (all element matrices as arrays over the
%   elements, one sparse (I, J, V)); the band peer (the same element
%   arrays, the upper triangle accumulated straight into the band
%   positions with one accumarray); zeros (n_eq, band_width); and the
%   write floor, the module's own first write of a band-sized array
%   (bench_write_floor: operator new, huge pages, zeroed on the threads),
%   at each thread count, right after the oct-file's call (on the memory
%   that call has just given back: the floor is the least a fresh band can
%   cost, not what the next call finds after others). At the first size of each family and mesh the
%   band peer is compared with the band; a family whose module routine
%   yields an empty band is reported and skipped. Peak memory: the rise of
%   the peak resident size during one call in a fresh process
%   (bench_peak_probe), over the band's size, for each gateway, with all
%   threads.

  cores = nproc ();
  opt = struct ('families', {{'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d'}}, ...
                'shapes', {{'strip', 'square'}}, 'sizes', [1e3, 1e4, 1e5, 1e6], ...
                'threads', [1, 2, 0], 'runs', 5, 'peak', true, ...
                'octave', 'octave --no-gui --quiet --no-window-system');
  for i = 1:2:numel (varargin)
    opt.(varargin{i}) = varargin{i + 1};
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  module_dir = make_absolute_filename (module_dir);
  % both folders stay on the path while the bench runs (a call through a
  % handle to a function off the path costs Octave some milliseconds)
  saved_path = path ();
  restore_path = onCleanup (@() path (saved_path));
  addpath (fullfile (module_dir, 'mex'), '-begin');
  addpath (module_dir, '-begin');
  oct = bound_handle (module_dir, 'mekolit', '.oct');
  mex = bound_handle (fullfile (module_dir, 'mex'), 'mekolit', '.mex');
  floor_write = bound_handle (module_dir, 'bench_write_floor', '.oct');
  saved_threads = getenv ('MEKOLIT_THREADS');
  restore = onCleanup (@() setenv ('MEKOLIT_THREADS', saved_threads));
  limit = band_gib * 2^30;
  peers = struct ('bar2d', @peer_bar2d, 'tri3', @peer_tri3, 'quad8', @peer_quad8, ...
                  'tri6', @peer_tri6, 'frame2d', @peer_frame2d, 'frame3d', @peer_frame3d);
  names = struct ('bar2d', 'plane bar (10)', 'tri3', 'CST (1036)', 'quad8', 'Q8 (1416)', ...
                  'tri6', 'six-node triangle (2036)', 'frame2d', 'plane frame (20)', ...
                  'frame3d', 'space frame (120)');

  rows_out = {};
  notes = {};
  thread_names = arrayfun (@num2str, opt.threads, 'UniformOutput', false);
  thread_names(opt.threads == 0) = {'all'};
  header = sprintf (['| %-24s | %-6s | %8s | %8s | %5s | %8s | %3s | %9s | %9s | %9s | %9s | %9s | %9s ' ...
                     '| %8s | %8s | %8s | %7s | %8s | %8s | %7s |'], ...
                    'family', 'mesh', 'n_elem', 'n_eq', 'width', 'band MiB', 'thr', 'oct ms', 'mex ms', ...
                    'sparse ms', 'bpeer ms', 'zeros ms', 'floor ms', 'peer/oct', 'zero/oct', 'oct/flr', ...
                    'mex/oct', 'oct peak', 'mex peak', 'check');
  rule = regexprep (header, '[^|]', '-');
  printf ('%s\n%s\n', header, rule);
  for f = 1:numel (opt.families)
    fam = opt.families{f};
    for s = 1:numel (opt.shapes)
      shape = opt.shapes{s};
      checked = false;
      for target = opt.sizes
        mesh = bench_mesh (fam, shape, target);
        band_bytes = mesh.n_eq * mesh.band_width * 8;
        if band_bytes > limit
          notes{end+1} = sprintf ('%s, %s mesh, %d elements: band %.0f MiB above the limit, not run', ...
                                  names.(fam), shape, mesh.n_elem, band_bytes / 2^20); %#ok<AGROW>
          break;
        end
        runs = opt.runs;
        if mesh.n_elem > 2e5
          runs = min (runs, 3);
        end
        args = {mesh.xy, mesh.km, mesh.ep, mesh.kr, mesh.bk};
        w = mesh.band_width;
        check = '';
        if ~checked
          [~, B, ~] = oct (args{:});
          if ~any (B(:))
            notes{end+1} = sprintf ('%s: the module yields an empty band (routine not there yet), family skipped', ...
                                    names.(fam)); %#ok<AGROW>
            clear B;
            break;
          end
          P = peers.(fam) (mesh.xy, mesh.km, mesh.ep, w);
          check = sprintf ('%.1e', max (abs (P(:) - B(:))) / max (abs (B(:))));
          clear B P;
          checked = true;
        end
        nt = numel (opt.threads);
        t_oct = zeros (runs, nt);  t_mex = t_oct;  t_floor = t_oct;
        t_sparse = zeros (runs, 1);  t_band = t_sparse;  t_zeros = t_sparse;
        for r = 1:runs
          tic;  Z = zeros (mesh.n_eq, w);  t_zeros(r) = toc;  %#ok<NASGU>
          clear Z;
          % each run starts with another thread count, so that none always
          % meets the memory the peers have just left
          for k = 1 + mod ((0:nt - 1) + r - 1, nt)
            setenv ('MEKOLIT_THREADS', num2str (opt.threads(k)));
            tic;  [st, B, fv] = oct (args{:});  t_oct(r, k) = toc;  %#ok<ASGLU>
            clear st B fv;
            % the floor on the memory the call has just given back
            tic;  Z = floor_write (mesh.n_eq, w);  t_floor(r, k) = toc;  %#ok<NASGU>
            clear Z;
            tic;  [st, B, fv] = mex (args{:});  t_mex(r, k) = toc;  %#ok<ASGLU>
            clear st B fv;
          end
          tic;  K = peers.(fam) (mesh.xy, mesh.km, mesh.ep);  t_sparse(r) = toc;  %#ok<NASGU>
          clear K;
          tic;  K = peers.(fam) (mesh.xy, mesh.km, mesh.ep, w);  t_band(r) = toc;  %#ok<NASGU>
          clear K;
        end
        setenv ('MEKOLIT_THREADS', saved_threads);
        peak = [NaN, NaN];
        if opt.peak
          peak(1) = peak_ratio (opt.octave, here, module_dir, fam, shape, target);
          peak(2) = peak_ratio (opt.octave, here, fullfile (module_dir, 'mex'), fam, shape, target);
        end
        tz = median (t_zeros);  ts = median (t_sparse);  tb = median (t_band);
        for k = 1:nt
          to = median (t_oct(:, k));  tm = median (t_mex(:, k));  tf = median (t_floor(:, k));
          line = sprintf (['| %-24s | %-6s | %8d | %8d | %5d | %8.1f | %3s | %9.2f | %9.2f | %9.2f | %9.2f ' ...
                           '| %9.2f | %9.2f | %8.2f | %8.2f | %8.2f | %7.2f | %8.2f | %8.2f | %7s |'], ...
                          names.(fam), shape, mesh.n_elem, mesh.n_eq, w, band_bytes / 2^20, thread_names{k}, ...
                          1e3 * to, 1e3 * tm, 1e3 * ts, 1e3 * tb, 1e3 * tz, 1e3 * tf, min (ts, tb) / to, ...
                          tz / to, to / tf, tm / to, peak(1), peak(2), check);
          printf ('%s\n', line);
          rows_out{end+1} = line; %#ok<AGROW>
          check = '';
        end
        fflush (stdout);
      end
    end
  end
  for i = 1:numel (notes)
    printf ('note: %s\n', notes{i});
  end

  if ~isempty (out_file)
    fid = fopen (out_file, 'w');
    fprintf (fid, '## Whole call in Octave\n\n');
    fprintf (fid, ['Taken on a shared machine (other builds and tests running) with %d cores (nproc), ' ...
                   'Octave %s: medians of %d runs (3 above 2e5 elements), band limit %g GiB.\n\n'], ...
             cores, OCTAVE_VERSION, opt.runs, band_gib);
    fprintf (fid, 'Reproduce: `make bench-detail BENCH_BAND_GIB=%g` (default limit 8 GiB).\n\n', band_gib);
    fprintf (fid, ['- oct, mex: `[st, B, f] = mekolit (xy, km, ep, kr, bk)`, matrix form, no supports, no loads, ' ...
                   'through the oct-file `mekolit.oct` and the MEX file `mex/mekolit.mex` of one build, ' ...
                   'with `MEKOLIT_THREADS` = thr (all: 0, every core, as when it is unset; small models then ' ...
                   'run on fewer threads).\n', ...
                   '- sparse: the sparse peer, a vectorized Octave assembly: all element matrices as arrays over ' ...
                   'the elements, one `sparse (I, J, V)`.\n', ...
                   '- bpeer: the band peer, the same element arrays with the upper triangle accumulated straight ' ...
                   'into the band positions (one `accumarray`), the band as mekolit returns it.\n', ...
                   '- zeros: `zeros (n_eq, band_width)`, Octave creating and first touching one matrix of the ' ...
                   'band''s size.\n', ...
                   '- floor: the write floor, the module''s own first write of a band-sized array ' ...
                   '(`bench_write_floor`: operator new, `madvise (MADV_HUGEPAGE)`, zeroed on thr threads), ' ...
                   'handed to Octave without a copy, timed right after the oct-file''s call on the memory that ' ...
                   'call gave back. The order of a run: zeros, then per thread count oct, floor, mex (each run ' ...
                   'starting with the next thread count), then the peers; every measurement meets the memory ' ...
                   'that the ones before it left (freed huge pages, or small pages that the kernel must ' ...
                   'compact first), which is much of the spread of the figures.\n', ...
                   '- peer/oct: the faster peer''s time over the oct-file''s (how many times faster the call is); ' ...
                   'zero/oct: zeros'' time over the oct-file''s; oct/flr: the oct-file''s time over the write ' ...
                   'floor''s; mex/oct: the MEX file''s time over the oct-file''s.\n', ...
                   '- oct peak, mex peak: rise of the peak resident size (VmHWM, reset through ' ...
                   '/proc/self/clear_refs) during one call in a fresh Octave process (all threads), over ' ...
                   'n_eq*band_width*8 bytes.\n', ...
                   '- check: largest difference between the band peer and the band, relative to the largest ' ...
                   'entry, at the first size of each family and mesh.\n', ...
                   '- strip: 20 cells across, nodes numbered across; square: as many cells across as along.\n\n']);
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

function h = bound_handle (folder, name, ext)
% A handle to the function name of folder, bound to that file: Octave keeps
% the file a handle was first called with while the folder stays on the
% path, also behind another folder that holds the same name.
  file = fullfile (folder, [name ext]);
  if ~exist (file, 'file')
    error ('bench_assembly: %s not found (make bench builds it)', file);
  end
  saved = path ();
  restore = onCleanup (@() path (saved));
  addpath (folder, '-begin');
  if ~strcmp (which (name), file)
    error ('bench_assembly: %s is %s, not %s', name, which (name), file);
  end
  h = str2func (name);
  if strcmp (name, 'mekolit')
    [~, ~, ~] = h ([0, 0; 1, 0], [1, 2], 1, [0, 0; 0, 0], [0, 0; 0, 0]);
  else
    h (1, 1);
  end
end

function r = peak_ratio (octave, here, folder, fam, shape, target)
  cmd = sprintf ('%s --eval "addpath (''%s''); addpath (''%s'', ''-begin''); bench_peak_probe (''%s'', ''%s'', %d)" 2>/dev/null', ...
                 octave, here, folder, fam, shape, target);
  [~, out] = system (cmd);
  tok = regexp (out, 'peak (\S+) band (\S+)', 'tokens', 'once');
  if isempty (tok)
    r = NaN;
  else
    r = str2double (tok{1}) / str2double (tok{2});
  end
end
