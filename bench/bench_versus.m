function bench_versus (reference_dir, n, runs)
% BENCH_VERSUS  Times the module on the path against a reference build.
%
%   bench_versus (reference_dir, n, runs)
%     reference_dir  folder holding the reference build's mekolit.mex
%     n              elements of each benchmark mesh (default 1e5)
%     runs           timed runs per build, interleaved (default 7)
%   Per family and mesh shape, in one Octave process: the medians of the
%   whole call of both builds and their ratio (this build over the
%   reference; below 1 is faster).  Outputs are compared bit for bit too.
  if nargin < 2
    n = 1e5;
  end
  if nargin < 3
    runs = 7;
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  work = tempname ();
  mkdir (work);
  copyfile (fullfile (reference_dir, 'mekolit.mex'), fullfile (work, 'mekolit_reference.mex'));
  addpath (work);
  cleanup = onCleanup (@() confirm_recursive_rmdir (false, 'local') || rmdir (work, 's'));
  fprintf ('%-8s %-7s %9s %12s %12s %7s %s\n', 'family', 'shape', 'elements', 'this [s]', 'reference [s]', 'ratio', 'outputs');
  for fam = {'bar2d', 'tri3', 'quad8', 'tri6', 'frame2d', 'frame3d'}
    for shape = {'strip', 'square'}
      m = bench_mesh (fam{1}, shape{1}, n);
      if m.n_eq * m.band_width * 8 > 2^31
        continue;
      end
      args = {m.xy, m.km, m.ep, m.kr, m.bk};
      t = zeros (runs, 2);
      for r = 1:runs
        tic; [s1, b1, f1] = mekolit (args{:}); t(r, 1) = toc;
        clear b1;
        tic; [s2, b2, f2] = mekolit_reference (args{:}); t(r, 2) = toc;
        clear b2;
      end
      [s1, b1, f1] = mekolit (args{:});
      [s2, b2, f2] = mekolit_reference (args{:});
      same = isequal (typecast (b1(:), 'uint64'), typecast (b2(:), 'uint64')) ...
             && isequal (typecast (f1(:), 'uint64'), typecast (f2(:), 'uint64')) && s1 == s2;
      clear b1 b2;
      med = median (t, 1);
      verdict = 'identical';
      if ~same
        verdict = 'DIFFERENT';
      end
      fprintf ('%-8s %-7s %9d %12.4f %12.4f %7.3f %s\n', fam{1}, shape{1}, m.n_elem, med(1), med(2), med(1) / med(2), verdict);
    end
  end
end
