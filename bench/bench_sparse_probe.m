function bench_sparse_probe (method, gib, w)
% BENCH_SPARSE_PROBE  Peak memory of one band -> sparse conversion, run in
%   a fresh process.
%
%   bench_sparse_probe (method, gib, w)
%
%   method  'current' (mekolit_sparse) or 'previous' (bench_sparse_previous)
%   gib     size of the band in GiB; w its width (columns)
%
%   Makes a dense random band, converts a tiny one first (so that loading
%   the code is not counted), resets the peak resident size (writing 5 to
%   /proc/self/clear_refs), converts the band and prints "peak <bytes>
%   result <bytes> band <bytes> seconds <s>": the rise of VmHWM over the
%   resident size just before the call, the sparse result's storage
%   (16 bytes per stored entry and 8 per column pointer) and the band's
%   size.
  n = ceil (gib * 2^30 / 8 / w);
  B = rand (n, w) + 0.5;
  if strcmp (method, 'current')
    convert = @mekolit_sparse;
  else
    convert = @bench_sparse_previous;
  end
  K = convert (rand (5, 3));
  clear K;
  fid = fopen ('/proc/self/clear_refs', 'w');
  if fid < 0
    fprintf ('peak NaN result NaN band %d seconds NaN\n', n * w * 8);
    return;
  end
  fprintf (fid, '5');
  fclose (fid);
  before = status_kib ('VmRSS');
  tic;
  K = convert (B);
  t = toc;
  after = status_kib ('VmHWM');
  fprintf ('peak %d result %d band %d seconds %.2f\n', (after - before) * 1024, ...
           nzmax (K) * 16 + (n + 1) * 8, n * w * 8, t);
end

function kib = status_kib (field)
  s = fileread ('/proc/self/status');
  tok = regexp (s, [field ':\s*(\d+)'], 'tokens', 'once');
  kib = str2double (tok{1});
end
