function groups = msh_groups (elems, sel, row, new, names, file)
% MSH_GROUPS  The physical groups of a mesh, in the numbering of the mesh.
%
%   groups = msh_groups (elems, sel, row, new, names, file)
%
%   elems   all element blocks (fields type, nodes, phys)
%   sel     the blocks that form the mesh (km), in file order
%   row     gmsh node tag -> row of the tags; new: row -> node of xy
%   names   the physical names (fields key, name)
%   groups  one element per physical group (see mekolit_read_msh): nodes,
%           edges and faces hold only nodes of the mesh; an edge or face
%           with a node outside it is left out, and a group with lines of
%           different orders keeps only their two end nodes; faces (the
%           surface elements of a solid mesh's groups) keep gmsh's order
[~, dims] = msh_element_type ([elems.type]);
keys = zeros (0, 2);
for b = 1:numel (elems)
  P = elems(b).phys;
  P = unique (P(P ~= 0));
  keys = [keys; repmat(dims(b), numel (P), 1), P(:)];
end
keys = unique (keys, 'rows');
first = cumsum ([0, arrayfun(@(b) size (b.nodes, 1), elems(sel))]);
groups = struct ('name', {}, 'dim', {}, 'tag', {}, 'nodes', {}, 'elements', {}, 'edges', {}, 'faces', {});
solid = ~isempty (sel) && dims(sel(1)) == 3;
for g = 1:size (keys, 1)
  nodes = false (numel (new), 1);       % the group's rows of tags
  rowsk = zeros (0, 1);
  edges = {};
  faces = {};
  for b = find (dims == keys(g, 1))
    hit = any (elems(b).phys == keys(g, 2), 2);
    if ~any (hit)
      continue;
    end
    T = elems(b).nodes(hit, :);
    if ~all (T(:) >= 1 & T(:) <= numel (row) & T(:) == fix (T(:)))
      msh_malformed (file, 'Elements');
    end
    r = full (row(T(:)));
    R = reshape (r, size (T));
    nodes(r(r > 0)) = true;
    if keys(g, 1) == 1 || (solid && keys(g, 1) == 2)
      E = zeros (size (R));
      E(R > 0) = new(R(R > 0));
      if keys(g, 1) == 1
        edges{end+1} = E(all (E > 0, 2), :);
      else
        faces{end+1} = E(all (E > 0, 2), :);
      end
    end
    s = find (sel == b, 1);
    if ~isempty (s)
      rowsk = [rowsk; first(s) + find(hit)];
    end
  end
  nodes = new(nodes);
  mesh_nodes = false (max ([new; 0]), 1);
  mesh_nodes(nodes(nodes > 0)) = true;
  k = find (names.key(:, 1) == keys(g, 1) & names.key(:, 2) == keys(g, 2), 1);
  name = '';
  if ~isempty (k)
    name = names.name{k};
  end
  groups(end+1) = struct ('name', name, 'dim', keys(g, 1), 'tag', keys(g, 2), ...
                          'nodes', find (mesh_nodes), 'elements', rowsk, ...
                          'edges', edge_rows (edges), 'faces', face_rows (faces));
end
end

function E = edge_rows (edges)
% The line elements of a group as rows; lines of several orders keep only
% their end nodes.
if isempty (edges)
  E = zeros (0, 2);
  return;
end
w = cellfun (@(x) size (x, 2), edges);
if any (w ~= w(1))
  edges = cellfun (@(x) x(:, 1:2), edges, 'UniformOutput', false);
end
E = vertcat (edges{:});
end

function F = face_rows (faces)
% The surface elements of a group of a solid mesh as rows; faces with
% fewer nodes than the widest are padded with zeros.
if isempty (faces)
  F = zeros (0, 3);
  return;
end
w = max (cellfun (@(x) size (x, 2), faces));
for i = 1:numel (faces)
  faces{i}(:, end+1:w) = 0;
end
F = vertcat (faces{:});
end
