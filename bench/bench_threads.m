function bench_threads (reference_dir, n, runs, counts, shape)
% BENCH_THREADS  Times the module on the path at several thread counts
%   against a reference build.
%
%   bench_threads (reference_dir, n, runs, counts, shape)
%     reference_dir  folder holding the reference build's mekolit.mex
%     n              elements of each benchmark mesh (default 1e5)
%     runs           timed runs per build and count, interleaved (default 7)
%     counts         values of MEKOLIT_THREADS, 0 for every core
%                    (default [1 2 0])
%     shape          'strip' (default) or 'square'
%   Per family, in one Octave process: the median of the whole call of the
%   reference and of this build at each thread count (MEKOLIT_THREADS is
%   read at every call; the calls of a run in turn, each run starting with
%   the next), this build's speed-up over the reference at each
%   count, and whether every output of every run is bit for bit that of the
%   reference.
  if nargin < 2
    n = 1e5;
  end
  if nargin < 3
    runs = 7;
  end
  if nargin < 4
    counts = [1 2 0];
  end
  if nargin < 5
    shape = 'strip';
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  work = tempname ();
  mkdir (work);
  copyfile (fullfile (reference_dir, 'mekolit.mex'), fullfile (work, 'mekolit_reference.mex'));
  addpath (work);
  saved = getenv ('MEKOLIT_THREADS');
  cleanup = onCleanup (@() restore (work, saved));
  names = arrayfun (@(c) sprintf ('t=%d', c), counts, 'UniformOutput', false);
  names(counts == 0) = {'t=all'};
  printf ('%s mesh, %d runs, medians in seconds; speed-up = reference / this\n', shape, runs);
  printf ('%-8s %9s %10s', 'family', 'elements', 'reference');
  printf (' %9s', names{:});
  printf (' %9s', strcat ('up', names){:});
  printf (' %s\n', 'outputs');
  for fam = {'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d'}
    m = bench_mesh (fam{1}, shape, n);
    if m.n_eq * m.band_width * 8 > 2^31
      continue;
    end
    args = {m.xy, m.km, m.ep, m.kr, m.bk};
    setenv ('MEKOLIT_THREADS', '1');
    [s0, b0, f0] = mekolit_reference (args{:});
    b0 = typecast (b0(:), 'uint64');
    f0 = typecast (f0(:), 'uint64');
    t = zeros (runs, 1 + numel (counts));
    same = true;
    calls = 1 + numel (counts);
    for r = 1:runs
      % each run starts with another of the calls, so that none always
      % follows the same one
      for j = 1 + mod ((0:calls - 1) + r - 1, calls)
        if j == 1
          setenv ('MEKOLIT_THREADS', '1');
          tic; [s, b, f] = mekolit_reference (args{:}); t(r, 1) = toc;
        else
          setenv ('MEKOLIT_THREADS', sprintf ('%d', counts(j - 1)));
          tic; [s, b, f] = mekolit (args{:}); t(r, j) = toc;
          same = same && s == s0 && isequal (typecast (b(:), 'uint64'), b0) ...
                 && isequal (typecast (f(:), 'uint64'), f0);
        end
        clear b;
      end
    end
    clear b0;
    med = median (t, 1);
    verdict = 'identical';
    if ~same
      verdict = 'DIFFERENT';
    end
    printf ('%-8s %9d %10.4f', fam{1}, m.n_elem, med(1));
    printf (' %9.4f', med(2:end));
    printf (' %9.2f', med(1) ./ med(2:end));
    printf (' %s\n', verdict);
  end
end

function restore (work, saved)
  setenv ('MEKOLIT_THREADS', saved);
  confirm_recursive_rmdir (false, 'local');
  rmdir (work, 's');
end
