function bench_peak_probe (family, shape, target)
% BENCH_PEAK_PROBE  Peak memory of one mekolit call, run in a fresh process.
%   Builds the mesh, calls the module once on a tiny model (so that loading
%   it is not counted), resets the peak resident size of this process
%   (writing 5 to /proc/self/clear_refs), makes the call, and prints
%   "peak <bytes> band <bytes>": the rise of VmHWM over the resident size
%   just before the call, and the band's size n_eq*band_width*8.
  mesh = bench_mesh (family, shape, target);
  [~, ~, ~] = mekolit ([0, 0; 1, 0], [1, 2], 1, [0, 0; 0, 0], [0, 0; 0, 0]);
  fid = fopen ('/proc/self/clear_refs', 'w');
  if fid < 0
    printf ('peak NaN band %d\n', mesh.n_eq * mesh.band_width * 8);
    return;
  end
  fprintf (fid, '5');
  fclose (fid);
  before = status_kib ('VmRSS');
  [st, B, f] = mekolit (mesh.xy, mesh.km, mesh.ep, mesh.kr, mesh.bk);  %#ok<ASGLU>
  after = status_kib ('VmHWM');
  printf ('peak %d band %d\n', (after - before) * 1024, mesh.n_eq * mesh.band_width * 8);
end

function kib = status_kib (field)
  s = fileread ('/proc/self/status');
  tok = regexp (s, [field ':\s*(\d+)'], 'tokens', 'once');
  kib = str2double (tok{1});
end
