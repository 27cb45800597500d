function bench_solve_probe (module, nx, ny, input, method)
% BENCH_SOLVE_PROBE  One solve of the benchmark, in a process of its own.
%
%   bench_solve_probe (module, nx, ny, input, method): assembles the plate
%   of bench_solve_mesh (nx, ny) as input 'sparse' (mekolit_csc) or 'band'
%   (mekolit), then solves it once by method:
%     'backslash'  K\f (a band: mekolit_sparse (B) \ f, as before)
%     'solve'      mekolit_solve with its default choice
%     'direct'     mekolit_solve (..., 'method', 'direct')
%     'amg'        mekolit_solve (..., 'method', 'amg', 'xy', xy)
%     'band_lapack' the banded Cholesky of mekolit_solve at any width
%                  (mekolit_solve_band, its compiled band path)
%     'band_sparse' mekolit_solve (mekolit_sparse (B), f): the band through
%                  the sparse path
%   and prints one line: RESULT n_eq w seconds rss_before_MiB hwm_MiB
%   |u|_max, rss_before the resident size before the solve, hwm the peak of
%   the process (read from /proc/self/status).
  addpath (module);
  m = bench_solve_mesh (nx, ny);
  if strcmp (input, 'sparse')
    [s, A, f] = mekolit_csc (m.xy, m.km, m.ep, m.kr, m.bk);
  else
    [s, A, f] = mekolit (m.xy, m.km, m.ep, m.kr, m.bk);
  end
  if s ~= 1
    error ('bench_solve_probe: assembly failed');
  end
  w = 0;                                 % no band: the sparse input
  if strcmp (input, 'band')
    w = columns (A);
  end
  m.km = []; m.ep = []; m.kr = []; m.bk = [];
  before = status_kib ('VmRSS');
  clock0 = tic;
  switch method
    case 'backslash'
      if strcmp (input, 'band')
        A = mekolit_sparse (A);
      end
      u = A \ f;
    case 'solve'
      u = mekolit_solve (A, f);
    case 'direct'
      u = mekolit_solve (A, f, 'method', 'direct');
    case 'amg'
      u = mekolit_solve (A, f, 'method', 'amg', 'xy', m.xy);
    case 'band_lapack'
      [u, status] = mekolit_solve_band (A, f, 3);
      if status ~= 1
        error ('bench_solve_probe: the band is not positive definite');
      end
    case 'band_sparse'
      A = mekolit_sparse (A);
      u = mekolit_solve (A, f);
  end
  seconds = toc (clock0);
  printf ('RESULT %d %d %.2f %.0f %.0f %.6g\n', rows (f), w, seconds, before / 1024, ...
          status_kib ('VmHWM') / 1024, max (abs (u)));
end

function kib = status_kib (field)
  text = fileread ('/proc/self/status');
  t = regexp (text, [field ':\s*(\d+)'], 'tokens', 'once');
  kib = str2double (t{1});
end
