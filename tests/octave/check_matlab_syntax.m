function check_matlab_syntax (varargin)
% Reports Octave-only syntax in the .m files of the folders given (e.g.
% check_matlab_syntax ('toolbox', 'examples')), one line per construct
% found, and exits Octave with status 1 when there is any, 0 otherwise.
bad = 0;
files = 0;
for d = 1:numel (varargin)
  list = dir (fullfile (varargin{d}, '*.m'));
  for i = 1:numel (list)
    file = fullfile (varargin{d}, list(i).name);
    lines = regexp (fileread (file), "\n", "split");
    found = octave_only_syntax (lines);
    for j = 1:rows (found)
      printf ('%s:%d: %s: %s\n', file, found{j, 1}, found{j, 2}, strtrim (lines{found{j, 1}}));
    end
    bad += rows (found);
    files += 1;
  end
end
printf ('MATLAB syntax: %d files, %d Octave-only constructs\n', files, bad);
exit (bad > 0);
end
