function names = msh_physical_names (txt, file)
% MSH_PHYSICAL_NAMES  The names of the physical groups of a mesh file.
%
%   names.key   n x 2 pairs (dimension, physical tag)
%   names.name  1 x n cell of the names, in the order of key
%
%   Lines of the form: dim tag "name".  Without a $PhysicalNames section
%   both are empty.
names = struct ('key', zeros (0, 2), 'name', {{}});
body = msh_section (txt, 'PhysicalNames', file, true);
lines = regexp (body, '\r?\n', 'split');
lines = lines(~cellfun (@isempty, strtrim (lines)));
for k = 2:numel (lines)
  t = regexp (lines{k}, '^\s*(\d+)\s+(\d+)\s+"([^"]*)"', 'tokens', 'once');
  if isempty (t)
    msh_malformed (file, 'PhysicalNames');
  end
  names.key(end+1, :) = [str2double(t{1}), str2double(t{2})];
  names.name{end+1} = t{3};
end
end
