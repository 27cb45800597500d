function v = msh_numbers (body, file, name)
% MSH_NUMBERS  All numbers of a mesh file section, in order, as a column.
%   Anything else than numbers and white space makes the file malformed.
[v, ~, msg] = sscanf (body, '%f');
if ~isempty (msg) && ~isempty (strtrim (msg))
  msh_malformed (file, name);
end
end
