function round_trip (tarball, prefix, example, reference)
% Installs the package tarball into the temporary prefix, loads it, calls
% mekolit_results and mekolit_csc once, runs the truss demo and the named example from the installed copy, compares the
% example's outputs status, B and f with those saved in reference (from the
% repository build) bit for bit, and uninstalls it.  Prints one line per
% failed check and a summary, and exits with 1 on a failure, with 77 (after
% saying why) when the package tools cannot write the prefix, else with 0.

  warning ('off', 'Octave:gnuplot-graphics');
  try
    [ok, msg] = mkdir (prefix);
    if ! ok
      error (msg);
    end
    pkg ('prefix', fullfile (prefix, 'share'), fullfile (prefix, 'lib'));
    pkg ('local_list', fullfile (prefix, 'octave_packages'));
    pkg ('global_list', fullfile (prefix, 'octave_packages_global'));
  catch err
    printf ('package test skipped: Octave''s package tools cannot write the temporary prefix %s (%s)\n', ...
            prefix, err.message);
    exit (77);
  end

  failed = {};
  pkg ('install', '-local', tarball);
  pkg ('load', 'mekolit');
  desc = pkg ('describe', '-verbose', 'mekolit'){1};
  home = fullfile (prefix, 'share', ['mekolit-' desc.version]);

  % the compiled function and its help come from the package
  where = which ('mekolit');
  failed = check (failed, strncmp (where, prefix, numel (prefix)) ...
                          && any (regexp (where, '\.oct$')), ...
                  ['mekolit is the compiled package function, not ' where]);
  failed = check (failed, strcmp (mekolit_version (), desc.version), ...
                  ['mekolit_version ' mekolit_version() ' differs from the package version ' desc.version]);
  failed = check (failed, ! isempty (strfind (help ('mekolit'), ['VERSION  ' desc.version])), ...
                  'help mekolit does not show the version');

  % every compiled function of the package is there and runs
  where = which ('mekolit_results');
  failed = check (failed, strncmp (where, prefix, numel (prefix)) && any (regexp (where, '\.(mex|oct)$')), ...
                  ['mekolit_results is the compiled package function, not ' where]);
  r = mekolit_results ([0; 0; 0.1; 0], [0 0; 2 0], [1 2], 4, [1 1; 0 1], zeros (2, 2));
  failed = check (failed, abs (r.axial - 0.2) < 1e-12 && abs (r.reactions(1, 1) + 0.2) < 1e-12, ...
                  'mekolit_results of the package gives a wrong bar force');
  failed = check (failed, ! isempty (strfind (help ('mekolit_results'), 'end_forces')), ...
                  'help mekolit_results is missing');

  where = which ('mekolit_csc');
  failed = check (failed, strncmp (where, prefix, numel (prefix)) && any (regexp (where, '\.(mex|oct)$')), ...
                  ['mekolit_csc is the compiled package function, not ' where]);
  [st, K, f] = mekolit_csc ([0 0; 2 0], [1 2], 4, [1 1; 0 1], [0 0; 1 0]);
  failed = check (failed, st == 1 && issparse (K) && abs (full (K(3, 3)) - 2) < 1e-12, ...
                  'mekolit_csc of the package gives a wrong bar stiffness');
  failed = check (failed, ! isempty (strfind (help ('mekolit_csc'), 'BAND OR SPARSE')), ...
                  'help mekolit_csc is missing');

  % the compiled direct solvers of mekolit_solve came with the package
  [u, info] = mekolit_solve (sparse ([2 -1; -1 2]), [1; 1]);
  failed = check (failed, strcmp (info.route, 'mekolit_solve_chol') && max (abs (u - 1)) < 1e-12, ...
                  ['mekolit_solve of the package took the route ' info.route]);
  [u, info] = mekolit_solve ([2 -1; 2 0], [1; 1]);
  failed = check (failed, strcmp (info.route, 'mekolit_solve_band') && max (abs (u - 1)) < 1e-12, ...
                  ['mekolit_solve of a band in the package took the route ' info.route]);

  % INDEX lists exactly the installed functions
  listed = sort ([cellfun(@(p) p.functions, desc.provides, 'uniformoutput', false){:}]);
  installed = sort (regexprep ({dir(fullfile (home, '*.m')).name}, '\.m$', ''));
  failed = check (failed, isequal (listed, installed), ...
                  sprintf ('INDEX lists %s; installed are %s', strjoin (listed, ' '), strjoin (installed, ' ')));

  % the demo and the example run from the installed copy
  demo = evalc ('run (fullfile (home, ''examples'', ''demo_truss.m''))');
  failed = check (failed, ! isempty (strfind (demo, 'status: 1')), ['demo_truss printed: ' demo]);
  got = run_example (fullfile (home, 'examples', [example '.m']));
  want = load (reference);
  for name = {'status', 'B', 'f'}
    a = got.(name{1});
    b = want.(name{1});
    same = isequal (size (a), size (b)) && isequal (class (a), class (b)) ...
           && isequal (typecast (double (a(:)), 'uint64'), typecast (double (b(:)), 'uint64'));
    failed = check (failed, same, sprintf ('%s of %s differs from the repository build', name{1}, example));
  end

  pkg ('uninstall', '-local', 'mekolit');
  failed = check (failed, ! exist ('mekolit') && ! exist (home, 'dir') && isempty (pkg ('list')), ...
                  'pkg uninstall left mekolit behind');

  for i = 1:numel (failed)
    printf ('  FAILED: %s\n', failed{i});
  end
  printf ('Package round trip: %s, %d failed checks\n', desc.version, numel (failed));
  exit (! isempty (failed));
end

function failed = check (failed, ok, what)
  if ! ok
    failed{end+1} = what;
  end
end

function out = run_example (file)
% The outputs status, B and f of one example script, run in here.
  evalc ('run (file)');
  out = struct ('status', status, 'B', B, 'f', f);
end
