function v = msh_numbers (body, file, name, integers)
% MSH_NUMBERS  All numbers of a mesh file section, in order, as a column.
%
%   v = msh_numbers (body, file, name)
%   v = msh_numbers (body, file, name, integers)
%
%   Anything else than numbers and white space makes the file malformed.
%   With integers true the section may hold only whole numbers (as an
%   element section does), read about twice as fast.
if nargin > 3 && integers
  [v, ~, msg] = sscanf (body, '%ld');
else
  [v, ~, msg] = sscanf (body, '%f');
end
if ~isempty (msg) && ~isempty (strtrim (msg))
  msh_malformed (file, name);
end
v = double (v(:));
end
