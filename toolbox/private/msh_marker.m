function [first, last] = msh_marker (txt, marker, after)
% MSH_MARKER  The first line of a mesh file past a position that holds
% only a marker.
%
%   [first, last] = msh_marker (txt, marker, after)
%
%   txt     the whole file as one string (any bytes)
%   marker  e.g. '$Nodes'; blanks and tabs before it, blanks, tabs and a
%           carriage return after it are allowed on its line
%   first, last  first and last character of that line (last is the line
%           end, or the last character of txt); empty if there is none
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
