% Runs the test blocks of every test_*.m file here and of every toolbox
% function, with mekolit (and mekolit_results) the oct-files; then the
% tests of the module itself (test_core_*, test_constraints_*, test_line_*,
% test_continuum_*, test_results, test_modes) once more with the MEX files (mex/ beside
% the oct-files); prints one summary line, and exits non-zero on a failure.
here = fileparts (mfilename ('fullpath'));
root = fileparts (fileparts (here));
addpath (fullfile (root, 'toolbox'));
addpath (here);
% MEKOLIT_MEX_DIR: a folder with a privately built module (mekolit.oct and
% mex/mekolit.mex, as make_mekolit (folder) writes them), used first.
if ~isempty (getenv ('MEKOLIT_MEX_DIR'))
  addpath (getenv ('MEKOLIT_MEX_DIR'));
end
module = which ('mekolit');
if isempty (regexp (module, '\.oct$', 'once'))
  printf ('Octave tests: mekolit is not an oct-file (%s); build it with make_mekolit\n', module);
  exit (1);
end
mex_dir = fullfile (fileparts (module), 'mex');
files = [dir(fullfile (here, 'test_*.m')); dir(fullfile (root, 'toolbox', '*.m'))];
module_tests = [dir(fullfile (here, 'test_core_*.m')); dir(fullfile (here, 'test_constraints_*.m')); ...
                dir(fullfile (here, 'test_line_*.m')); dir(fullfile (here, 'test_continuum_*.m')); ...
                dir(fullfile (here, 'test_results.m')); dir(fullfile (here, 'test_modes.m'))];
passes = {'', files; mex_dir, module_tests};
passed = 0;
failed = 0;
for pass = 1:rows (passes)
  [first, list] = passes{pass, :};
  if ~isempty (first)
    addpath (first, '-begin');
    printf ('Octave tests: the module tests again with %s\n', which ('mekolit'));
  end
  for i = 1:numel (list)
    file = fullfile (list(i).folder, list(i).name);
    [n, nmax] = test (file, 'quiet', stdout);
    passed += n;
    failed += nmax - n;
    if n < nmax
      printf ('  FAILED in %s: %d of %d\n', list(i).name, nmax - n, nmax);
    end
  end
end
printf ('Octave tests: %d passed, %d failed\n', passed, failed);
exit (failed > 0);
