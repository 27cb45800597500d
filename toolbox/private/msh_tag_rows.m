function row = msh_tag_rows (tags, file)
% MSH_TAG_ROWS  The look-up from gmsh node tags to their rows.
%
%   row = msh_tag_rows (tags, file)
%
%   tags  the file's node tags, whole numbers from 1 (checked before)
%   row   max (tags) x 1: row(tag) is the tag's row of tags, 0 for a tag
%         that is not there; a full column where the tags fill their range
%         well (as gmsh numbers them), else a sparse one
%   A tag given twice makes the file malformed.
n = numel (tags);
top = max (tags);
if top <= 4 * n + 1e6
  row = zeros (top, 1);
  row(tags) = 1:n;
  if nnz (row) ~= n
    msh_malformed (file, 'Nodes');
  end
else
  if numel (unique (tags)) ~= n
    msh_malformed (file, 'Nodes');
  end
  row = sparse (tags, 1, (1:n).', top, 1);
end
end
