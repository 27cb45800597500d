function body = msh_section (txt, name, file, optional)
% MSH_SECTION  Text between the lines $name and $Endname of a mesh file.
%
%   body = msh_section (txt, name, file)
%   body = msh_section (txt, name, file, optional)
%
%   txt is the whole file as one string.  The section starts at the first
%   line that holds only $name (blanks and a carriage return around it
%   allowed) and ends at the next line $Endname.  A missing section is
%   refused as malformed, unless optional is true: then body is ''.

[~, head] = marker_line (txt, ['$' name], 0);
if isempty (head)
  if nargin > 3 && optional
    body = '';
    return;
  end
  msh_malformed (file, name);
end
last = marker_line (txt, ['$End' name], head);
if isempty (last)
  msh_malformed (file, name);
end
body = txt(head+1:last-1);
end

function [first, last] = marker_line (txt, marker, after)
% First and last character of the first line past position after that
% holds only marker; empty if there is none.
first = [];
last = [];
for p = strfind (txt, marker)
  if p <= after
    continue;
  end
  a = p - 1;
  while a >= 1 && (txt(a) == ' ' || txt(a) == char (9))
    a = a - 1;
  end
  b = p + numel (marker);
  while b <= numel (txt) && any (txt(b) == [' ', char(9), char(13)])
    b = b + 1;
  end
  if (a < 1 || txt(a) == char (10)) && (b > numel (txt) || txt(b) == char (10))
    first = a + 1;
    last = min (b, numel (txt));
    return;
  end
end
end
