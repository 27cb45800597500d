function bench_csc_probe (family, target)
% BENCH_CSC_PROBE  Peak memory of one mekolit_csc call, run in a fresh process.
%   Builds the square mesh, calls the module once on a tiny model (so that
%   loading it is not counted), resets the peak resident size of this
%   process (writing 5 to /proc/self/clear_refs), makes the call and prints
%   "peak <bytes> stored <bytes>": the rise of VmHWM over the resident size
%   just before the call, and the storage of the returned K and f (values
%   and row indices of the stored entries, column starts, the load vector).
  mesh = bench_mesh (family, 'square', target);
  [~, ~, ~] = mekolit_csc ([0, 0; 1, 0], [1, 2], 1, [0, 0; 0, 0], [0, 0; 0, 0]);
  fid = fopen ('/proc/self/clear_refs', 'w');
  if fid < 0
    printf ('peak NaN stored NaN\n');
    return;
  end
  fprintf (fid, '5');
  fclose (fid);
  before = status_kib ('VmRSS');
  [st, K, f] = mekolit_csc (mesh.xy, mesh.km, mesh.ep, mesh.kr, mesh.bk);  %#ok<ASGLU>
  after = status_kib ('VmHWM');
  stored = nnz (K) * 16 + (mesh.n_eq + 1) * 8 + mesh.n_eq * 8;
  printf ('peak %d stored %d\n', (after - before) * 1024, stored);
end

function kib = status_kib (field)
  s = fileread ('/proc/self/status');
  tok = regexp (s, [field ':\s*(\d+)'], 'tokens', 'once');
  kib = str2double (tok{1});
end
