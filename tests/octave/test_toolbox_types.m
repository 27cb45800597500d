% The element types that the README and help mekolit list are exactly the
% rows of the module's element table, with the table's dimensions.

%!function t = table_rows (root)
%! % [code, ndof, nnode, ncoord, nepar] per row of elements/element_table.cpp
%! src = fileread (fullfile (root, 'elements', 'element_table.cpp'));
%! tok = regexp (src, '\{(\d+), elem_\w+, (\d+), (\d+), (\d+), (\d+),', 'tokens');
%! t = cellfun (@(c) str2double (c), tok, 'UniformOutput', false);
%! t = sortrows (vertcat (t{:}));
%!endfunction

%!function t = listed_rows (text, pattern)
%! % [code, n_coord, n_dof, n_enode, n_epar] of every line the pattern matches
%! tok = regexp (text, pattern, 'tokens', 'lineanchors');
%! t = cellfun (@(c) str2double (c), tok, 'UniformOutput', false);
%! t = sortrows (vertcat (t{:}));
%!endfunction

%!shared root, table
%! root = fileparts (fileparts (fileparts (mfilename ('fullpath'))));
%! table = table_rows (root);
%! table = table(:, [1 4 2 3 5]);   % code, n_coord, n_dof, n_enode, n_epar

%!test
%! assert (rows (table) >= 11);
%! readme = fileread (fullfile (root, 'README.md'));
%! readme_rows = listed_rows (readme, '^\| (\d+) \|[^|]+\| (\d+) \| (\d+) \| (\d+) \| (\d+) \|');
%! assert (readme_rows, table);

%!test
%! h = fileread (fullfile (root, 'toolbox', 'mekolit.m'));
%! h = h(strfind (h, '% ELEMENT TYPES'):strfind (h, 'DOFs per node') - 1);
%! help_rows = listed_rows (h, '^%\s+(\d+)\s+[a-z][^\n]*?\s(\d)\s+(\d)\s+(\d+)\s+(\d+)\s');
%! assert (help_rows, table);
