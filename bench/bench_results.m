function bench_results (sizes)
% BENCH_RESULTS  Time of mekolit_results against the call that builds the
%   system, per element family, on the strip meshes of the benchmark.
%
%   bench_results (sizes)   sizes: element counts (default [1e4, 1e5])
%   Prints one row per family and size: the median of three runs of
%   mekolit and of mekolit_results (u: random values of the right size,
%   the work does not depend on them), and their ratio.  Timings are wall
%   clock on a shared machine: compare the ratio rather than the seconds.
  if nargin < 1
    sizes = [1e4, 1e5];
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  rand ('seed', 7);
  printf ('| family | elements | mekolit (s) | mekolit_results (s) | ratio |\n|---|---|---|---|---|\n');
  for fam = {'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d'}
    for n = sizes
      m = bench_mesh (fam{1}, 'strip', n);
      args = {m.xy, m.km, m.ep, m.kr, m.bk};
      u = rand (m.n_eq, 1);
      t1 = zeros (1, 3);
      t2 = zeros (1, 3);
      for k = 1:3
        tic;
        [~, B, f] = mekolit (args{:});
        t1(k) = toc;
        clear B f;
        tic;
        r = mekolit_results (u, args{:});
        t2(k) = toc;
        clear r;
      end
      printf ('| %s | %d | %.4f | %.4f | %.2f |\n', fam{1}, m.n_elem, median (t1), median (t2), ...
              median (t2) / median (t1));
    end
  end
end
