function bench_solve_blas_probe (system_, call)
% BENCH_SOLVE_BLAS_PROBE  One row of bench_solve_blas, in a process of its own.
%
%   bench_solve_blas_probe (system_, call)
%
%   system_  an expression for the matrix: bench_solve_lap (N, dim) or
%            bench_solve_plate ()
%   call     'direct', 'amg', 'auto' (mekolit_solve without options) or
%            'order NAME' (mekolit_solve_chol with that ordering)
%   Prints "RESULT equations seconds peak_MB detail".
  K = eval (system_);
  f = ones (rows (K), 1);
  detail = '';
  clock0 = tic;
  if strncmp (call, 'order ', 6)
    name = call(7:end);
    t = tic;
    [lnz, flops] = mekolit_solve_chol (K, 'analyze', name);
    ta = toc (t);
    clock0 = tic;
    u = mekolit_solve_chol (K, f, 3, name);
    detail = sprintf ('lnz %.3g, %.3g flops, analysis alone %.2f s', lnz, flops, ta);
  elseif strcmp (call, 'auto')
    [u, info] = mekolit_solve (K, f);
    detail = sprintf ('chose %s', info.method);
  else
    [u, info] = mekolit_solve (K, f, 'method', call);
    detail = info.method;
  end
  seconds = toc (clock0);
  [~, blas] = mekolit_version ();
  detail = sprintf ('%s; %s, %d threads', detail, regexprep (blas.name, ' .*', ''), blas.threads);
  status = fileread ('/proc/self/status');
  peak = sscanf (status(strfind (status, 'VmHWM:') + 6:end), '%f', 1) / 1024;
  printf ('RESULT %d %.3f %.0f %s\n', rows (K), seconds, peak, detail);
end
