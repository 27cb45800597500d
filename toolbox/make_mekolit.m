function make_mekolit (outdir)
% MAKE_MEKOLIT  Build the mekolit module from its sources.
%
%   make_mekolit   compiles the C++ sources beside this toolbox folder into
%                  mekolit.mex (Octave) or mekolit.<mexext> (MATLAB) in this
%                  folder. Run it once after installing or updating; then
%                  addpath this folder and call mekolit.
%   make_mekolit (outdir)   puts the module (and its object files) into
%                  outdir instead.
%
%   The sources are compiled as C++17 with -O3 but without floating-point
%   contraction or fast-math, so that every platform executes the
%   arithmetic in the order the sources give it (vectorized loops keep
%   every sum in its order).

  here = fileparts (mfilename ('fullpath'));
  root = fileparts (here);
  sources = module_sources (root);
  gateway = dir (fullfile (root, 'host', 'mex', '*.cpp'));
  for j = 1:numel (gateway)
    sources{end+1} = fullfile (root, 'host', 'mex', gateway(j).name); %#ok<AGROW>
  end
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
    old = getenv ('CXXFLAGS');
    setenv ('CXXFLAGS', '-O3 -std=c++17 -ffp-contract=off -fno-fast-math -Wall -Wextra');
    objects = cell (size (sources));
    for i = 1:numel (sources)
      [~, name] = fileparts (sources{i});
      objects{i} = fullfile (build, [name '.o']);
      [out, status] = mkoctfile ('-c', ['-I' root], sources{i}, '-o', objects{i});
      if status ~= 0
        setenv ('CXXFLAGS', old);
        error ('make_mekolit: compiling %s failed:\n%s', sources{i}, out);
      end
    end
    [out, status] = mkoctfile ('--mex', '-o', fullfile (outdir, 'mekolit.mex'), objects{:});
    setenv ('CXXFLAGS', old);
    if status ~= 0
      error ('make_mekolit: linking failed:\n%s', out);
    end
  else
    if ispc ()
      flags = 'COMPFLAGS=$COMPFLAGS /std:c++17 /fp:precise';
    else
      flags = 'CXXFLAGS=$CXXFLAGS -std=c++17 -ffp-contract=off -fno-fast-math';
    end
    if ispc ()
      optim = 'COMPFLAGS=$COMPFLAGS';   % MSVC: /O2 from the default options
    else
      optim = 'CXXOPTIMFLAGS=-O3 -DNDEBUG';
    end
    mex (['-I' root], flags, optim, '-outdir', outdir, '-output', 'mekolit', sources{:});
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
