function out = msh_write_views (out, section, L, time, step, kind, T)
% MSH_WRITE_VIEWS  Fields as gmsh post-processing data of one time step.
%
%   out = msh_write_views (out, section, L, time, step, kind, T)
%
%   section  'NodeData', 'ElementData' (values one row per node or
%            element) or 'ElementNodeData' (values n_elem x n_enode x c at
%            each element's nodes in mekolit's order; kind and T give the
%            shapes, whose gmsh_order the values are written in)
%   L        struct array of fields (name, values, kind; see
%            export_result_fields)
%   time     the time value, step the 0-based time step
%   Each field becomes one view of 1, 3 or 9 components (msh_components),
%   every section written at once (write_text on the file out of
%   write_open).
for k = 1:numel (L)
  if strcmp (section, 'ElementNodeData')
    V = L(k).values;
    [m, w, c] = size (V);
    views = msh_components (L(k).name, reshape (V, m * w, c), L(k).kind);
    for v = 1:numel (views)
      views(v).values = reshape (views(v).values, m, w, []);
    end
  else
    views = msh_components (L(k).name, L(k).values, L(k).kind);
  end
  for v = 1:numel (views)
    out = write_one (out, section, views(v), time, step, kind, T);
  end
end
end

function out = write_one (out, section, view, time, step, kind, T)
V = view.values;
if strcmp (section, 'ElementNodeData')
  c = size (V, 3);
else
  c = size (V, 2);
end
out = write_text (out, '$%s\n1\n"%s"\n1\n%.17g\n3\n%d\n%d\n', section, strrep (view.name, '"', ''''), time, step, c);
if ~strcmp (section, 'ElementNodeData')
  out = write_text (out, '%d\n', size (V, 1));
  out = write_text (out, ['%d' repmat(' %.17g', 1, c) '\n'], [(1:size (V, 1)).', V].');
else
  % elements whose values reach all their nodes
  ks = unique (kind).';
  ks = ks([T(ks).n_enode] <= size (V, 2));
  out = write_text (out, '%d\n', sum (ismember (kind, ks)));
  for k = ks
    e = find (kind == k);
    n = T(k).n_enode;
    % values node after node in gmsh order, the components of each node
    % together
    A = V(e, T(k).gmsh_order, :);
    A = reshape (permute (A, [1 3 2]), numel (e), c * n);
    out = write_text (out, ['%d %d' repmat(' %.17g', 1, c * n) '\n'], [e, n * ones(numel (e), 1), A].');
  end
end
out = write_text (out, '$End%s\n', section);
end
