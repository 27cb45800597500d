function [free, rep] = modes_free_dofs (kr, li, n_node, n_dof, pu, skew_flag, n_coord)
% MODES_FREE_DOFS  The DOFs that keep their equation, as mekolit reads kr, li, pu and the skew flags.
%
%   free  column of the node-major DOF numbers (1-based) that are neither
%         fixed by kr or given a nonzero value in pu (on the DOF that
%         carries a tied group), nor tied to another DOF, nor the DOF
%         across the skew direction of a skew node (plane models); ascending.
%   rep   n_eq x 1: the DOF that carries each DOF's motion (the highest
%         DOF of its li group, or the DOF itself).
%
% kr: a mark of exactly 1 fixes a DOF; a matrix is n_node x n_dof, a vector
% is read node by node.  li: a matrix is n_node x n_dof, a vector is read
% DOF by DOF; labels are rounded as fix (value + 0.1).  pu: a matrix is
% n_node x n_dof, a vector is read node by node.  pu and skew_flag may be
% empty (none); skew nodes count when n_coord is 2.
n_eq = n_node * n_dof;
if isvector (kr) && ~(n_node == 1 && size (kr, 2) == n_dof)
  marks = double (kr(1:n_eq));
  marks = marks(:);
else
  marks = reshape (double (kr).', [], 1);
end
rep = (1:n_eq).';
if ~isempty (li)
  lab = fix (reshape (double (li(:)), n_node, n_dof).' + 0.1);
  lab = lab(:);
  g = find (lab ~= 0);
  if ~isempty (g)
    [~, ~, grp] = unique (lab(g));
    top = accumarray (grp(:), g(:), [], @max);
    rep(g) = top(grp);
  end
end
known = false (n_eq, 1);
known(rep(marks == 1)) = true;
if nargin > 4 && ~isempty (pu)
  if isvector (pu) && ~(n_node == 1 && size (pu, 2) == n_dof)
    values = double (pu(:));
  else
    values = reshape (double (pu).', [], 1);
  end
  known(rep(values ~= 0)) = true;
end
known(rep ~= (1:n_eq).') = true;
if nargin > 5 && ~isempty (skew_flag) && n_coord == 2 && n_dof >= 2
  skew = find (fix (double (skew_flag(:)) + 0.1) == 1);
  known((skew - 1) * n_dof + 2) = true;
end
free = find (~known);
end
