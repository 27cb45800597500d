function rows_out = bench_assembly (mex_dir, band_gib, out_file, varargin)
% BENCH_ASSEMBLY  mekolit against a vectorized Octave assembly and the floor.
%
%   bench_assembly (mex_dir, band_gib, out_file, name, value, ...)
%     mex_dir   folder of the module to time (put first on the path)
%     band_gib  largest band (n_eq*band_width*8 bytes) to build, in GiB
%     out_file  markdown file for the table ('' for none)
%   options (name, value):
%     'families'  cell of 'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d'
%     'shapes'    cell of 'strip', 'square'
%     'sizes'     element counts of the ladder (default 1e3 1e4 1e5 1e6)
%     'runs'      timed runs per measurement, median taken (default 5; 3 above
%                 2e5 elements)
%     'peak'      measure peak memory in a fresh process per size (true)
%     'octave'    command that starts that process
%
%   Per size it times, in this one process: the call [st, B, f] = mekolit
%   (xy, km, ep, kr, bk) (matrix form, no supports, no loads); the peer,
%   which computes all element matrices as arrays over the elements and
%   builds the stiffness matrix with one sparse (I, J, V) call; and the
%   floor, creating and first touching one zero matrix of the band's size
%   (zeros (n_eq, band_width)). At the first size of each family the peer's
%   upper triangle is compared with the band; a family whose module routine
%   yields an empty band is reported and skipped.

  opt = struct ('families', {{'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d'}}, ...
                'shapes', {{'strip', 'square'}}, 'sizes', [1e3, 1e4, 1e5, 1e6], ...
                'runs', 5, 'peak', true, 'octave', 'octave --no-gui --quiet --no-window-system');
  for i = 1:2:numel (varargin)
    opt.(varargin{i}) = varargin{i + 1};
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  addpath (mex_dir, '-begin');
  limit = band_gib * 2^30;
  peers = struct ('bar2d', @peer_bar2d, 'tri3', @peer_tri3, 'quad8', @peer_quad8, ...
                  'tri6', @peer_tri6, 'frame2d', @peer_frame2d, 'frame3d', @peer_frame3d);
  names = struct ('bar2d', 'plane bar (10)', 'tri3', 'CST (1036)', 'quad8', 'Q8 (1416)', ...
                  'tri6', 'six-node triangle (2036)', 'frame2d', 'plane frame (20)', ...
                  'frame3d', 'space frame (120)');

  rows_out = {};
  notes = {};
  header = sprintf ('| %-24s | %-6s | %8s | %8s | %5s | %8s | %9s | %9s | %9s | %8s | %8s | %8s | %9s | %10s | %9s |', ...
                    'family', 'mesh', 'n_elem', 'n_eq', 'width', 'band MiB', 'mekolit ms', 'peer ms', ...
                    'floor ms', 'mek Mel/s', 'peer Mel/s', 'mek/peer', 'mek/floor', 'peak/band', 'check');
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
        check = '';
        if ~checked
          [~, B, ~] = mekolit (mesh.xy, mesh.km, mesh.ep, mesh.kr, mesh.bk);
          if ~any (B(:))
            notes{end+1} = sprintf ('%s: the module yields an empty band (routine not there yet), family skipped', ...
                                    names.(fam)); %#ok<AGROW>
            clear B;
            break;
          end
          U = triu (peers.(fam) (mesh.xy, mesh.km, mesh.ep));
          Ub = bench_band_to_sparse (B);
          rel = full (max (abs (U(:) - Ub(:)))) / full (max (abs (U(:))));
          check = sprintf ('%.1e', rel);
          clear B U Ub;
          checked = true;
        end
        t_mek = zeros (1, runs);  t_peer = t_mek;  t_floor = t_mek;
        for r = 1:runs
          tic;  Z = zeros (mesh.n_eq, mesh.band_width);  t_floor(r) = toc;  %#ok<NASGU>
          clear Z;
          tic;  [st, B, fv] = mekolit (mesh.xy, mesh.km, mesh.ep, mesh.kr, mesh.bk);  t_mek(r) = toc;  %#ok<ASGLU>
          clear st B fv;
          tic;  K = peers.(fam) (mesh.xy, mesh.km, mesh.ep);  t_peer(r) = toc;  %#ok<NASGU>
          clear K;
        end
        tm = median (t_mek);  tp = median (t_peer);  tf = median (t_floor);
        peak = NaN;
        if opt.peak
          peak = peak_ratio (opt.octave, here, mex_dir, fam, shape, target);
        end
        line = sprintf ('| %-24s | %-6s | %8d | %8d | %5d | %8.1f | %10.2f | %9.2f | %9.2f | %9.3f | %10.3f | %8.3f | %9.2f | %10.2f | %9s |', ...
                        names.(fam), shape, mesh.n_elem, mesh.n_eq, mesh.band_width, band_bytes / 2^20, ...
                        1e3 * tm, 1e3 * tp, 1e3 * tf, mesh.n_elem / tm / 1e6, mesh.n_elem / tp / 1e6, ...
                        tm / tp, tm / tf, peak, check);
        printf ('%s\n', line);
        fflush (stdout);
        rows_out{end+1} = line; %#ok<AGROW>
      end
    end
  end
  for i = 1:numel (notes)
    printf ('note: %s\n', notes{i});
  end

  if ~isempty (out_file)
    fid = fopen (out_file, 'w');
    fprintf (fid, '# Benchmarks\n\n');
    fprintf (fid, 'Taken on a shared machine (other builds and tests running): medians of %d runs (3 above 2e5 elements), band limit %g GiB.\n\n', opt.runs, band_gib);
    fprintf (fid, 'Reproduce: `make bench BENCH_BAND_GIB=%g` (default limit 8 GiB).\n\n', band_gib);
    fprintf (fid, '## Whole call in Octave\n\n');
    fprintf (fid, ['- mekolit: `[st, B, f] = mekolit (xy, km, ep, kr, bk)`, matrix form, no supports, no loads.\n', ...
                   '- peer: vectorized Octave assembly of the same stiffness matrix: all element matrices as arrays over the elements, one `sparse (I, J, V)`.\n', ...
                   '- floor: `zeros (n_eq, band_width)`, creating and first touching one matrix of the band''s size.\n', ...
                   '- Mel/s: million elements per second. mek/peer and mek/floor: ratios of the median times.\n', ...
                   '- peak/band: rise of the peak resident size (VmHWM, reset through /proc/self/clear_refs) during one call in a fresh Octave process, over n_eq*band_width*8 bytes.\n', ...
                   '- check: largest difference between the peer''s upper triangle and the band, relative to the largest entry, at the first size of each family and mesh.\n', ...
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

function r = peak_ratio (octave, here, mex_dir, fam, shape, target)
  cmd = sprintf ('%s --eval "addpath (''%s''); addpath (''%s'', ''-begin''); bench_peak_probe (''%s'', ''%s'', %d)" 2>/dev/null', ...
                 octave, here, mex_dir, fam, shape, target);
  [status, out] = system (cmd);
  tok = regexp (out, 'peak (\S+) band (\S+)', 'tokens', 'once');
  if isempty (tok)
    r = NaN;
  else
    r = str2double (tok{1}) / str2double (tok{2});
  end
end
