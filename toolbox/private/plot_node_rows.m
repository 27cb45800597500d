function U = plot_node_rows (u, n_node, n_dof)
% PLOT_NODE_ROWS  The solution as one row per node.
if isempty (u)
  U = zeros (n_node, 0);
  return;
end
u = double (u);
if size (u, 1) == n_node && ~isvector (u)
  U = u;
  return;
end
if isempty (n_dof)
  n_dof = numel (u) / n_node;
end
if n_dof ~= fix (n_dof) || numel (u) ~= n_dof * n_node
  error ('mekolit:plotSolution', ...
         'Der Loesungsvektor u passt nicht zu %d Knoten.', n_node);
end
U = reshape (u(:), n_dof, n_node).';
end
