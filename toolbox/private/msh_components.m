function views = msh_components (name, V, kind)
% MSH_COMPONENTS  A field as gmsh views of 1, 3 or 9 components.
%
%   views = msh_components (name, V, kind)
%
%   V      values, one row per entity, kind as in export_result_fields
%   views  struct array (name, values): scalars as they are, vectors padded
%          to three components, stresses as the symmetric 3 x 3 tensor
%          (row by row), 9 columns as a tensor; other fields one scalar
%          view per column, named "name 1", "name 2", ...
n = size (V, 1);
c = size (V, 2);
z = zeros (n, 1);
if c == 1
  views = struct ('name', name, 'values', V);
elseif strcmp (kind, 'vector') && c <= 3
  views = struct ('name', name, 'values', [V, zeros(n, 3 - c)]);
elseif strcmp (kind, 'stress') && any (c == [3 4 6])
  if c == 6
    s = V;                                   % sx sy sz txy tyz tzx
  elseif c == 4
    s = [V(:, 1:2), V(:, 4), V(:, 3), z, z];
  else
    s = [V(:, 1:2), z, V(:, 3), z, z];
  end
  views = struct ('name', name, 'values', ...
                  [s(:, 1), s(:, 4), s(:, 6), s(:, 4), s(:, 2), s(:, 5), s(:, 6), s(:, 5), s(:, 3)]);
elseif c == 9
  views = struct ('name', name, 'values', V);
else
  views = struct ('name', {}, 'values', {});
  for j = 1:c
    views(j).name = sprintf ('%s %d', name, j);
    views(j).values = V(:, j);
  end
end
end
