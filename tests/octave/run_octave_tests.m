% Runs the test blocks of every test_*.m file here and of every toolbox
% function, prints one summary line, and exits non-zero on a failure.
here = fileparts (mfilename ('fullpath'));
root = fileparts (fileparts (here));
addpath (fullfile (root, 'toolbox'));
addpath (here);
% MEKOLIT_MEX_DIR: a folder with a privately built module, used first.
if ~isempty (getenv ('MEKOLIT_MEX_DIR'))
  addpath (getenv ('MEKOLIT_MEX_DIR'));
end
files = [dir(fullfile (here, 'test_*.m')); dir(fullfile (root, 'toolbox', '*.m'))];
passed = 0;
failed = 0;
for i = 1:numel (files)
  file = fullfile (files(i).folder, files(i).name);
  [n, nmax] = test (file, 'quiet', stdout);
  passed += n;
  failed += nmax - n;
  if n < nmax
    printf ('  FAILED in %s: %d of %d\n', files(i).name, nmax - n, nmax);
  end
end
printf ('Octave tests: %d passed, %d failed\n', passed, failed);
exit (failed > 0);
