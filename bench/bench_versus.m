function bench_versus (reference_dir, n, runs, module_dir)
% BENCH_VERSUS  Times this build of the module against a reference build.
%
%   bench_versus (reference_dir, n, runs, module_dir)
%     reference_dir  folder of the reference build: mekolit.oct as
%                    make_mekolit writes it now, or mekolit.mex alone, as
%                    older builds do (its oct-file is timed where it has one)
%     n              elements of each benchmark mesh (default 1e5)
%     runs           timed runs per build, interleaved (default 7)
%     module_dir     folder of this build's mekolit.oct (default: the folder
%                    of the mekolit on the path)
%   Per family and mesh shape, in one Octave process: the medians of the
%   whole call of both builds and their ratio (this build over the
%   reference; below 1 is faster). Outputs are compared bit for bit too.
%   MEKOLIT_THREADS applies to both builds as it is set.
  if nargin < 2 || isempty (n)
    n = 1e5;
  end
  if nargin < 3 || isempty (runs)
    runs = 7;
  end
  if nargin < 4 || isempty (module_dir)
    module_dir = fileparts (which ('mekolit'));
  end
  here = fileparts (mfilename ('fullpath'));
  addpath (here);
  reference_dir = make_absolute_filename (reference_dir);
  module_dir = make_absolute_filename (module_dir);
  saved = path ();
  restore = onCleanup (@() path (saved));
  % both folders stay on the path: a handle keeps the file it was first
  % called with
  addpath (reference_dir, '-begin');
  reference = first_called (reference_dir);
  addpath (module_dir, '-begin');
  this = first_called (module_dir);
  fprintf ('this build: %s\nreference:  %s\n', module_dir, reference_dir);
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
        tic; [s1, b1, f1] = this (args{:}); t(r, 1) = toc;
        clear b1;
        tic; [s2, b2, f2] = reference (args{:}); t(r, 2) = toc;
        clear b2;
      end
      [s1, b1, f1] = this (args{:});
      [s2, b2, f2] = reference (args{:});
      same = isequal (size (b1), size (b2)) && isequal (typecast (b1(:), 'uint64'), typecast (b2(:), 'uint64')) ...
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

function h = first_called (folder)
% A handle to mekolit, called once while folder is first on the path.
  if ~strcmp (fileparts (which ('mekolit')), folder)
    error ('bench_versus: mekolit is %s, not one of %s', which ('mekolit'), folder);
  end
  h = @mekolit;
  [~, ~, ~] = h ([0, 0; 1, 0], [1, 2], 1, [0, 0; 0, 0], [0, 0; 0, 0]);
end
