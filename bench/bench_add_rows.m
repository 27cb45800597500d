function bench_add_rows (out_file, rows)
% BENCH_ADD_ROWS  Adds lines to the section "## Toolbox at size" of a
%   results file, at the section's end; makes the section (at the end of
%   the file) if it is missing.
  head = '## Toolbox at size';
  txt = '';
  if exist (out_file, 'file')
    txt = fileread (out_file);
  end
  if isempty (strfind (txt, head))
    txt = sprintf (['%s\n\n%s\n\n`make bench-toolbox` (`bench_toolbox.m`, `bench_sparse_peak.m`; ' ...
                    'see bench/README.md): wall-clock seconds of one run each, and peak memory.\n\n' ...
                    '| toolbox  | case                         | elements |        s |\n' ...
                    '|----------|------------------------------|----------|----------|\n'], ...
                   deblank (txt), head);
  end
  k = strfind (txt, head);
  rest = txt(k:end);
  stop = regexp (rest, '\n## ', 'once');     % the section ends at the next one
  if isempty (stop)
    stop = numel (rest) + 1;
  end
  sec = [deblank(rest(1:stop-1)), sprintf('\n%s', rows{:}), sprintf('\n')];
  txt = [txt(1:k-1), sec, rest(stop:end)];
  fid = fopen (out_file, 'w');
  fprintf (fid, '%s', txt);
  fclose (fid);
end
