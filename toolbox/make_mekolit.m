function make_mekolit (outdir)
% MAKE_MEKOLIT  Build the compiled functions of mekolit from their sources.
%
%   make_mekolit   compiles the C++ sources beside this toolbox folder into
%                  the compiled functions of this folder, one per entry
%                  point: in Octave an oct-file (mekolit.oct, ...), written
%                  against Octave's own API, and the MEX file of the same
%                  entry point in the folder mex/ below (mex/mekolit.mex,
%                  for testing both against each other); in MATLAB the MEX
%                  file (mekolit.<mexext>, ...) in this folder. Run it once
%                  after installing or updating; then addpath this folder
%                  and call mekolit.
%   make_mekolit (outdir)   puts the compiled functions (and their object
%                  files, in outdir/build) into outdir instead.
%
%   The shared sources are listed once, in module_sources.txt; every entry
%   point adds the files of its gateway (host/oct/entries/<name>.cpp with
%   host/oct/, host/mex/entries/<name>.cpp with host/mex/).
%   In Octave the compiled solvers of mekolit_solve are built as well, from
%   solve/oct/ with solve/: mekolit_solve_chol (CHOLMOD), mekolit_solve_band
%   (LAPACK) and, where pkg-config finds PETSc, mekolit_solve_amg.
%   The sources are compiled as C++17 with -O3 but without floating-point
%   contraction or fast-math, so that every platform executes the
%   arithmetic in the order the sources give it (vectorized loops keep
%   every sum in its order).

  here = fileparts (mfilename ('fullpath'));
  root = fileparts (here);
  shared = module_sources (root);
  mex_host = listed (fullfile (root, 'host', 'mex'));
  entries = listed (fullfile (root, 'host', 'mex', 'entries'));
  if nargin < 1
    outdir = here;
  end
  if ~exist (outdir, 'dir')
    mkdir (outdir);
  end
  build = fullfile (outdir, 'build');
  if ~exist (build, 'dir')
    mkdir (build);
  end

  if exist ('OCTAVE_VERSION', 'builtin')
    oct_host = listed (fullfile (root, 'host', 'oct'));
    oct_entries = listed (fullfile (root, 'host', 'oct', 'entries'));
    mex_out = fullfile (outdir, 'mex');
    if ~exist (mex_out, 'dir')
      mkdir (mex_out);
    end
    old = getenv ('CXXFLAGS');
    setenv ('CXXFLAGS', '-O3 -std=c++17 -pthread -ffp-contract=off -fno-fast-math -Wall -Wextra');
    common = compiled (root, build, shared, old);
    mex_common = compiled (root, build, mex_host, old);
    oct_common = compiled (root, build, oct_host, old);
    for i = 1:numel (oct_entries)
      [~, name] = fileparts (oct_entries{i});
      entry = compiled (root, build, oct_entries(i), old, 'oct_');
      linked (old, name, '-o', fullfile (outdir, [name '.oct']), common{:}, oct_common{:}, entry{:});
    end
    for i = 1:numel (entries)
      [~, name] = fileparts (entries{i});
      entry = compiled (root, build, entries(i), old, 'mex_');
      linked (old, name, '--mex', '-o', fullfile (mex_out, [name '.mex']), common{:}, mex_common{:}, entry{:});
      % a MEX file of an earlier build beside the oct-file would be shadowed
      stale = fullfile (outdir, [name '.mex']);
      if exist (fullfile (outdir, [name '.oct']), 'file') && exist (stale, 'file')
        delete (stale);
      end
    end
    solvers (root, build, outdir, old);
    setenv ('CXXFLAGS', old);
  else
    if ispc ()
      flags = 'COMPFLAGS=$COMPFLAGS /std:c++17 /fp:precise';
      optim = 'COMPFLAGS=$COMPFLAGS';   % MSVC: /O2 from the default options
    else
      flags = 'CXXFLAGS=$CXXFLAGS -std=c++17 -pthread -ffp-contract=off -fno-fast-math';
      optim = 'CXXOPTIMFLAGS=-O3 -DNDEBUG';
    end
    for i = 1:numel (entries)
      [~, name] = fileparts (entries{i});
      mex (['-I' root], flags, optim, '-outdir', outdir, '-output', name, shared{:}, mex_host{:}, entries{i});
    end
  end
end

function solvers (root, build, outdir, old)
% The compiled solvers of mekolit_solve (Octave only): each oct-file of
% solve/oct/ with the plain sources of solve/ and its libraries; one whose
% library is missing is left out (mekolit_solve then takes another path or
% says that the method is not available).
  plain = compiled (root, build, listed (fullfile (root, 'solve')), old, 'solve_');
  [lapack, ~] = mkoctfile ('-p', 'LAPACK_LIBS');
  [blas, ~] = mkoctfile ('-p', 'BLAS_LIBS');
  [status, petsc_cflags] = system ('pkg-config --cflags petsc mpi-c 2>/dev/null');
  [status2, petsc_libs] = system ('pkg-config --libs petsc mpi-c 2>/dev/null');
  petsc = {};
  if status == 0 && status2 == 0
    petsc = [strsplit(strtrim (petsc_cflags)), strsplit(strtrim (petsc_libs))];
    petsc = petsc(~cellfun (@isempty, petsc));
  end
  % name, the compile flags, the link flags (empty cell: not built)
  table = {'mekolit_solve_chol', {}, {'-lcholmod'};
           'mekolit_solve_band', {}, [strsplit(strtrim (lapack)), strsplit(strtrim (blas))];
           'mekolit_solve_amg', petsc(strncmp (petsc, '-I', 2)), petsc(~strncmp (petsc, '-I', 2))};
  for i = 1:size (table, 1)
    [name, cflags, libs] = table{i, :};
    source = fullfile (root, 'solve', 'oct', [name '.cpp']);
    target = fullfile (outdir, [name '.oct']);
    if isempty (libs) || ~exist (source, 'file')
      if exist (target, 'file')
        delete (target);             % an earlier build must not stay behind
      end
      continue;
    end
    object = fullfile (build, ['solve_oct_' name '.o']);
    [out, status] = mkoctfile ('-c', ['-I' root], cflags{:}, source, '-o', object);
    if status == 0
      [out, status] = mkoctfile ('-o', target, object, plain{:}, libs{:});
    end
    if status ~= 0                   % its library missing: say so, build the rest
      warning ('make_mekolit: %s not built (its library is missing?):\n%s', name, out);
      if exist (target, 'file')
        delete (target);
      end
    end
  end
end

function objects = compiled (root, build, sources, old, prefix)
% Object files of the sources in build (Octave); prefix keeps apart the
% objects of entry files of the same name in host/oct and host/mex.
  if nargin < 5
    prefix = '';
  end
  objects = cell (size (sources));
  for i = 1:numel (sources)
    [~, name] = fileparts (sources{i});
    objects{i} = fullfile (build, [prefix name '.o']);
    [out, status] = mkoctfile ('-c', ['-I' root], sources{i}, '-o', objects{i});
    if status ~= 0
      setenv ('CXXFLAGS', old);
      error ('make_mekolit: compiling %s failed:\n%s', sources{i}, out);
    end
  end
end

function linked (old, name, varargin)
% Links one compiled function (Octave): mkoctfile with the arguments given.
  [out, status] = mkoctfile (varargin{:});
  if status ~= 0
    setenv ('CXXFLAGS', old);
    error ('make_mekolit: linking %s failed:\n%s', name, out);
  end
end

function files = listed (folder)
% The .cpp files of one folder, with their paths.
  found = dir (fullfile (folder, '*.cpp'));
  files = cell (1, numel (found));
  for j = 1:numel (found)
    files{j} = fullfile (folder, found(j).name);
  end
end

function sources = module_sources (root)
% The shared sources of the module, from the one list beside the folders.
  lines = strsplit (fileread (fullfile (root, 'module_sources.txt')), sprintf ('\n'));
  sources = {};
  for i = 1:numel (lines)
    line = strtrim (lines{i});
    if ~isempty (line) && line(1) ~= '#'
      sources{end+1} = fullfile (root, line); %#ok<AGROW>
    end
  end
end
