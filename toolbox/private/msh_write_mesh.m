function out = msh_write_mesh (out, X, W, kind, nn, T)
% MSH_WRITE_MESH  The mesh of a gmsh file of format 4.1 (ASCII).
%
%   out = msh_write_mesh (out, X, W, kind, nn, T)
%
%   X      n_node x 3 coordinates (node tags 1..n_node)
%   W      n_elem x w element nodes in gmsh order, zero padded (element
%          tags 1..n_elem)
%   kind   row of T (export_cell_kinds) of every element, nn its nodes
%   One entity per dimension used (the nodes in the highest), one element
%   block per gmsh type; each block written at once (write_text on the
%   file out of write_open).
n_node = size (X, 1);
n_elem = size (W, 1);
used = unique (kind).';
dims = [T(used).dim];
top = max (dims);
lo = min (X, [], 1);
hi = max (X, [], 1);
out = write_text (out, '$MeshFormat\n4.1 0 8\n$EndMeshFormat\n');
count = arrayfun (@(d) any (dims == d), 0:3);
count(top + 1) = 1;
out = write_text (out, '$Entities\n%d %d %d %d\n', count);
for d = 0:3
  if count(d + 1)
    if d == 0
      out = write_text (out, '1 %.17g %.17g %.17g 0\n', lo);
    else
      out = write_text (out, '1 %.17g %.17g %.17g %.17g %.17g %.17g 0 0\n', lo, hi);
    end
  end
end
out = write_text (out, '$EndEntities\n');
out = write_text (out, '$Nodes\n1 %d 1 %d\n%d 1 0 %d\n', n_node, n_node, top, n_node);
out = write_text (out, '%d\n', 1:n_node);
out = write_text (out, '%.17g %.17g %.17g\n', X.');
out = write_text (out, '$EndNodes\n');
gtypes = [T(used).gmsh];
blocks = unique (gtypes);
out = write_text (out, '$Elements\n%d %d 1 %d\n', numel (blocks), n_elem, n_elem);
for g = blocks
  ks = used(gtypes == g);
  e = find (ismember (kind, ks));
  n = nn(e(1));
  out = write_text (out, '%d 1 %d %d\n', T(ks(1)).dim, g, numel (e));
  out = write_text (out, [repmat('%d ', 1, n) '%d\n'], [e, W(e, 1:n)].');
end
out = write_text (out, '$EndElements\n');
end

