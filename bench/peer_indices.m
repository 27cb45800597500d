function [I, J] = peer_indices (km, n_dof)
% PEER_INDICES  Row and column indices of every element matrix entry.
%   For element DOF order (node-major within the element, n_dof per node),
%   I and J are (m*m) x n_elem, entry (r, s) of element e at (r-1)*m... in
%   column-major order of the m x m matrix: I(r + (s-1)*m, e) is the global
%   row of element row r, J the global column of element column s.
  [n_elem, nn] = size (km);
  m = nn * n_dof;
  dofs = zeros (m, n_elem);
  for a = 1:n_dof
    dofs(a:n_dof:end, :) = ((km - 1) * n_dof + a).';
  end
  I = repmat (dofs, m, 1);
  J = reshape (repmat (reshape (dofs, 1, m, n_elem), m, 1, 1), m * m, n_elem);
end
