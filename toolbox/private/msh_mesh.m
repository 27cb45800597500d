function [xy, km, row, new] = msh_mesh (tags, coords, blocks, want, file)
% MSH_MESH  Coordinates and incidences of the chosen element blocks.
%
%   [xy, km, row, new] = msh_mesh (tags, coords, blocks, want, file)
%
%   tags, coords  the file's node tags and coordinates
%   blocks        the element blocks of gmsh type want, in file order
%   xy, km        only the nodes the elements use, numbered 1..n in the
%                 order of their tags; km in mekolit's local node order;
%                 xy with x, y of a plane mesh, x, y, z of a solid one
%   row           column: gmsh node tag -> row of tags (0: none), sparse
%                 where the tags are few for their range (msh_tag_rows)
%   new           row of tags -> node number of xy (0: not in the mesh)
if isempty (tags) || ~all (tags >= 1 & tags <= flintmax & tags == fix (tags))
  msh_malformed (file, 'Nodes');
end
row = msh_tag_rows (tags, file);
G = vertcat (blocks.nodes);
if ~all (G(:) >= 1 & G(:) <= numel (row) & G(:) == fix (G(:)))
  msh_malformed (file, 'Elements');
end
G = reshape (full (row(G(:))), size (G));
if ~all (G(:))
  msh_malformed (file, 'Elements');
end

% Keep only the nodes of the elements, in the order of their tags.
mark = false (numel (tags), 1);
mark(G) = true;
used = find (mark);
[~, o] = sort (tags(used));
used = used(o);
new = zeros (numel (tags), 1);
new(used) = 1:numel (used);
km = reshape (new(G), size (G));
P = coords(used, :);
[~, dim] = msh_element_type (want);
if dim == 3
  % solids: gmsh's local node order is the elements' own, either sense
  xy = P;
  return;
end
size_model = max ([max(P, [], 1) - min(P, [], 1), 0]);
if any (abs (P(:, 3)) > 1e-9 * max (size_model, 1))
  if want == 2 || want == 3
    % a surface in space, for the shells: x, y, z, gmsh's sense kept (the
    % shells' normal), quadrilaterals with the corners 1, 2, 4, 3 around
    xy = P;
    if want == 3
      km = km(:, [1 4 2 3]);
    end
    return;
  end
  error ('mekolit:mshPlane', ['Das Netz der Datei %s liegt nicht in der x-y-Ebene; im Raum lesbar sind ' ...
                              'Dreiecke und Vierecke mit drei und vier Knoten (Schalen).'], file);
end
xy = P(:, 1:2);
km = msh_local_order (xy, km, want);
end
