function rows = bench_sparse_peak (toolbox_dir, gib, out_file)
% BENCH_SPARSE_PEAK  Peak memory of mekolit_sparse on a large band, against
%   the conversion it replaced.
%
%   rows = bench_sparse_peak (toolbox_dir, gib)
%   rows = bench_sparse_peak (toolbox_dir, gib, out_file)
%
%   One fresh Octave process per method (bench_sparse_probe) on a dense
%   random band of gib GiB, 100 columns wide.  The rows give the peak rise
%   of the resident size over the result's storage and over the band;
%   with out_file they are added to its section "## Toolbox at size".
  here = fileparts (mfilename ('fullpath'));
  octave = fullfile (OCTAVE_HOME (), 'bin', 'octave');
  rows = {};
  for method = {'previous', 'current'}
    cmd = sprintf (['"%s" --no-gui --quiet --no-window-system --eval ' ...
                    '"addpath (''%s''); addpath (''%s''); bench_sparse_probe (''%s'', %g, 100)"'], ...
                   octave, here, toolbox_dir, method{1}, gib);
    [status, out] = system (cmd);
    v = sscanf (regexp (out, 'peak [^\n]*', 'match', 'once'), 'peak %f result %f band %f seconds %f');
    if status ~= 0 || numel (v) ~= 4
      error ('bench_sparse_peak: the probe failed:\n%s', out);
    end
    rows{end+1} = sprintf ('| %-8s | band to sparse, %.2f GiB band | peak/result %.2f | peak/band %.2f | result %.2f GiB | %.2f s |', ...
                           method{1}, v(3) / 2^30, v(1) / v(2), v(1) / v(3), v(2) / 2^30, v(4));
  end
  fprintf ('%s\n', rows{:});
  if nargin > 2
    bench_add_rows (out_file, rows);
  end
end
