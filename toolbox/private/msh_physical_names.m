function names = msh_physical_names (txt, file)
% MSH_PHYSICAL_NAMES  The names of the physical groups of a mesh file.
%
%   names.key   n x 2 pairs (dimension, physical tag)
%   names.name  1 x n cell of the names, in the order of key
%
%   Lines of the form: dim tag "name", after the line with their count.
%   Without a $PhysicalNames section both are empty.  The names are taken
%   byte for byte, so a name in any encoding (or none) reads.
names = struct ('key', zeros (0, 2), 'name', {{}});
body = msh_section (txt, 'PhysicalNames', file, true);
ends = [0, find(body == char (10)), numel(body) + 1];
lines = arrayfun (@(a, b) body(a+1:b-1), ends(1:end-1), ends(2:end), 'UniformOutput', false);
lines = lines(~cellfun (@(s) all (isspace (s)), lines));
for k = 2:numel (lines)
  [key, count, ~, next] = sscanf (lines{k}, '%d %d', 2);
  rest = lines{k}(next:end);
  quotes = find (rest == '"', 2);
  if count < 2 || any (key < 0) || numel (quotes) < 2 || ~all (isspace (rest(1:quotes(1)-1)))
    msh_malformed (file, 'PhysicalNames');
  end
  names.key(end+1, :) = key(:).';
  names.name{end+1} = rest(quotes(1)+1:quotes(2)-1);
end
end
