## The fuzz corpus replayed through the oct-files and the MEX files (the fuzz
## target itself drives the MEX gateway on the module's own mx layer only),
## in a child Octave whose memory is limited (a fuzzed model may ask for
## many GB): every call of mekolit, mekolit_csc, mekolit_mass and
## mekolit_results, at MEKOLIT_THREADS 1, 2, 3, 7, 15, 0 and unset, ends with a
## mekolit: identifier or with its outputs, the same through both gateways
## and every thread count, to the bit, each NaN the one quiet NaN
## (fuzz_replay.m). MEKOLIT_FUZZ_CORPUS names further corpus folders
## (separated by pathsep), such as build-fuzz/corpus.

%!test
%! here = fileparts (which ('test_fuzz_replay'));
%! folders = [{fullfile(here, '..', '..', 'fuzz', 'corpus')}, strsplit(getenv ('MEKOLIT_FUZZ_CORPUS'), pathsep)];
%! list = sprintf ('''%s'', ', folders{:});
%! file = [tempname(), '.m'];
%! fid = fopen (file, 'w');
%! fprintf (fid, ['addpath (''%s''); [calls, failures] = fuzz_replay ({%s}, ''%s''); ' ...
%!                'printf (''CALLS %%d\\n'', calls); for k = 1:numel (failures), printf (''FAILURE %%s\\n'', failures{k}); end, exit (0);\n'], ...
%!          here, list(1:end-2), fileparts (which ('mekolit')));
%! fclose (fid);
%! octave = fullfile (OCTAVE_HOME (), 'bin', 'octave-cli');
%! % 2 GB of address space: what a fuzzed model asks beyond ends with mekolit:memory
%! [~, text] = system (sprintf ('%s %s %s 0 %d', fullfile (here, 'child_octave.sh'), octave, file, 2000000));
%! delete (file);
%! assert (~isempty (regexp (text, 'CALLS [1-9]', 'once')), '%s', text);
%! assert (isempty (strfind (text, 'FAILURE')) && ~isempty (strfind (text, 'EXIT 0')), '%s', text);
