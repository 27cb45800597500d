function S = export_states (u, n_node, n_dof, omega, caller)
% EXPORT_STATES  The states to write: one solution, or a series of load
% cases or mode shapes.
%
%   S = export_states (u, n_node, n_dof, omega, caller)
%
%   u       [] (the mesh only), a solution (node-major vector or n_node x
%           n_dof matrix), the struct r of mekolit_results or a struct
%           array of them (load cases), an n_node x n_dof x k array (the
%           shapes of mekolit_modes, or k load cases), or with n_dof given
%           a matrix whose k columns are node-major solutions
%   n_dof   DOFs per node of a vector u ([] : numel (u) / n_node)
%   omega   angular frequencies of the modes ([] : load cases)
%   S       struct array, one element per state, with the fields
%             U      n_node x n_dof displacements ([] for none)
%             r      the struct of mekolit_results, or []
%             step   1, 2, ... (the mode or the load case)
%             omega  the state's angular frequency (NaN for a load case)
S = struct ('U', {}, 'r', {}, 'step', {}, 'omega', {});
if isstruct (u)
  if ~isfield (u, 'displacements') || ~isfield (u, 'end_forces')
    error ('mekolit:exportResults', 'Die Struktur u von %s ist kein Ergebnis von mekolit_results.', caller);
  end
  for j = 1:numel (u)
    S(j).U = double (u(j).displacements);
    S(j).r = u(j);
  end
elseif isempty (u)
  S(1).U = [];
else
  if ~isnumeric (u) && ~islogical (u) || ~isreal (u)
    error ('mekolit:exportSolution', 'Die Loesung u von %s ist keine reelle Matrix.', caller);
  end
  u = double (u);
  if ~isempty (n_dof)
    if ~isscalar (n_dof) || n_dof < 1 || n_dof ~= fix (n_dof) || mod (numel (u), n_node * n_dof) ~= 0
      error ('mekolit:exportSolution', ...
             'Die Loesung u von %s passt nicht zu %d Knoten mit %g Freiheitsgraden.', caller, n_node, n_dof(1));
    end
    u = permute (reshape (u, n_dof, n_node, []), [2 1 3]);
  elseif ndims (u) < 3 && ~(size (u, 1) == n_node && ~isvector (u))
    if mod (numel (u), n_node) ~= 0
      error ('mekolit:exportSolution', 'Die Loesung u von %s passt nicht zu %d Knoten.', caller, n_node);
    end
    u = reshape (u, [], n_node).';
  end
  if size (u, 1) ~= n_node
    error ('mekolit:exportSolution', 'Die Loesung u von %s passt nicht zu %d Knoten.', caller, n_node);
  end
  for j = 1:size (u, 3)
    S(j).U = u(:, :, j);
  end
end
if ~isempty (omega) && numel (omega) < numel (S)
  error ('mekolit:exportModes', 'Die Option modes von %s braucht %d Eigenfrequenzen.', caller, numel (S));
end
for j = 1:numel (S)
  S(j).step = j;
  S(j).omega = NaN;
  if ~isempty (omega)
    S(j).omega = double (omega(j));
  end
end
end
