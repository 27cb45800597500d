% The check for Octave-only syntax in the toolbox and the examples: one row
% per line of code, with the construct it must report ('' for none).

%!test
%! cases = {
%!   'endfunction',                             'Octave block keyword'
%!   '  endif',                                 'Octave block keyword'
%!   'end_try_catch',                           'Octave block keyword'
%!   'end',                                     ''
%!   'x.endif = 1;',                            ''
%!   'if a != b',                               '! (not, or != for ~=)'
%!   'if !isempty (x)',                         '! (not, or != for ~=)'
%!   'if a ~= b',                               ''
%!   's = ''a != b, # and ! in a string'';',    ''
%!   's = ''it''''s != here'';',                ''
%!   'y = x'' ~= z'';',                         ''
%!   'y = x'' * ''!''',                         ''
%!   'k++;',                                    'increment or decrement'
%!   'n += 1;',                                 'operator assignment (+= etc.)'
%!   'n -= 1;',                                 'operator assignment (+= etc.)'
%!   'n = n + 1;  % += in a comment',           ''
%!   'x = 1;  # a comment',                     '# comment'
%!   '# a comment',                             '# comment'
%!   '% a comment with endif and !=',           ''
%!   '%!test',                                  ''
%!   '%! assert (x != 1)',                      ''
%!   'printf (''%d\n'', 3);',                   'Octave-only output function'
%!   'fprintf (''%d\n'', 3);',                  ''
%!   's = sprintf (''%d'', 3);',                ''
%!   'n = rows (B);',                           'rows or columns (Octave-only)'
%!   'n = size (B, 1);',                        ''
%!   'x = a ** 2;',                             '** (power)'
%!   'x = "text";',                             'double-quoted string'
%!   's = ''say "hi"'';',                       ''
%!   'x = [1, 2, ...  ! continued',             ''
%! };
%! for i = 1:rows (cases)
%!   found = octave_only_syntax (cases(i, 1));
%!   if isempty (cases{i, 2})
%!     assert (isempty (found), sprintf ('%s: reported %s', cases{i, 1}, strjoin (found(:, 2)', ', ')));
%!   else
%!     assert (any (strcmp (found(:, 2), cases{i, 2})), sprintf ('%s: not reported', cases{i, 1}));
%!   end
%! end

%!test
%! % line numbers count from 1; a block comment is skipped to its end
%! found = octave_only_syntax ({'x = 1;', '%{', 'k++', '%}', 'k++'});
%! assert (found, {5, 'increment or decrement'});
