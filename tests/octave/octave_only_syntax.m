function found = octave_only_syntax (lines)
% Octave-only constructs in lines of MATLAB code, which MATLAB rejects or
% reads differently.
%
%   lines  cell array of the lines of one file
%   found  n x 2 cell: line number and the name of the construct, one row
%          per construct found (a line with two constructs gives two rows)
%
% Strings are blanked first: a quote starts a string unless it follows a
% name, a closing bracket, a dot or another quote, where it transposes.
% Then everything from %, # or ... on is a comment; a # is itself
% Octave-only.  Lines of a block comment (%{ ... %}) and lines that start
% with % are skipped, so the %!test blocks, comments for MATLAB, pass.
rules = {
  '(^|[^\w.])(endfunction|endif|endfor|endwhile|endswitch|end_try_catch|end_unwind_protect|unwind_protect_cleanup|unwind_protect|until)\>', 'Octave block keyword'
  '^\s*do\s*$',                       'do-until loop'
  '!',                                '! (not, or != for ~=)'
  '\+\+|--',                          'increment or decrement'
  '[-+*/^|&]=',                       'operator assignment (+= etc.)'
  '\*\*',                             '** (power)'
  '(^|[^\w.])(printf|puts|fputs|fdisp)\s*(\(|$|\s)', 'Octave-only output function'
  '(^|[^\w.])(rows|columns)\s*\(',    'rows or columns (Octave-only)'
  '""',                               'double-quoted string'
};
found = cell (0, 2);
in_block = false;
for k = 1:numel (lines)
  line = lines{k};
  if in_block
    in_block = isempty (regexp (line, '^\s*%\}\s*$', 'once'));
    continue;
  end
  if ~isempty (regexp (line, '^\s*%\{\s*$', 'once'))
    in_block = true;
    continue;
  end
  if ~isempty (regexp (line, '^\s*%', 'once'))
    continue;
  end
  code = strip_strings (line);
  hash = regexp (code, '#', 'once');
  cut = min ([regexp(code, '%|#|\.\.\.', 'once'), numel(code) + 1]);
  if ~isempty (hash) && hash == cut
    found(end+1, :) = {k, '# comment'};          %#ok<AGROW>
  end
  code = code(1:cut-1);
  for r = 1:size (rules, 1)
    if ~isempty (regexp (code, rules{r, 1}, 'once'))
      found(end+1, :) = {k, rules{r, 2}};        %#ok<AGROW>
    end
  end
end
end

function code = strip_strings (line)
% The line with the contents of every string removed: a single-quoted
% string becomes '' and a double-quoted one "" (which the rules flag).
code = regexprep (line, '(?<![\w)\]}.''])''([^'']|'''')*''', '''''');
code = regexprep (code, '"([^"\\]|\\.|"")*"', '""');
end
