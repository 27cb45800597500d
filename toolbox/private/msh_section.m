function [body, first, last] = msh_section (txt, name, file, optional, after)
% MSH_SECTION  Text between the lines $name and $Endname of a mesh file.
%
%   body = msh_section (txt, name, file)
%   body = msh_section (txt, name, file, optional)
%   [body, first, last] = msh_section (txt, name, file, optional, after)
%
%   txt is the whole file as one string.  The section starts at the first
%   line past position after (default 0) that holds only $name (blanks and
%   a carriage return around it allowed) and ends at the next line
%   $Endname.  A missing section is refused as malformed, unless optional
%   is true: then body is ''.  first is the position of the body's first
%   character, last that of the last character of the line $Endname
%   (both empty for a missing optional section).
if nargin < 5
  after = 0;
end
[~, head] = msh_marker (txt, ['$' name], after);
first = [];
last = [];
if isempty (head)
  if nargin > 3 && optional
    body = '';
    return;
  end
  msh_malformed (file, name);
end
[a, last] = msh_marker (txt, ['$End' name], head);
if isempty (a)
  msh_malformed (file, name);
end
first = head + 1;
body = txt(first:a-1);
end
