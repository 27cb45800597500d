function solve_mechanism_check (mu, x, d, dofs, n_dof, n_coord)
% SOLVE_MECHANISM_CHECK  Ends with mekolit:mechanism when the stiffness leaves a motion free.
%
%   solve_mechanism_check (mu, x, d, dofs, n_dof, n_coord)
%
%   mu       the smallest eigenvalue of the stiffness scaled to a unit
%            diagonal, D^-1/2*K*D^-1/2, as solve_inverse_iteration or the
%            compiled solvers of mekolit_solve estimate it
%   x        its motion (one entry per equation of K)
%   d        the diagonal of K
%   dofs     the node-major DOF number (1-based) of each equation of K
%   n_dof    DOFs per node, 0 when not known (the equations are named then)
%   n_coord  coordinates per node (for the names of the DOFs), 0 when not
%            known
%
% The test: mu*sqrt(m) below 50*eps is a motion without strain (a mechanism
% or a rigid-body motion), m = |y|^2/max(y.^2) the number of DOFs the
% motion y = D^1/2*x spreads over.  A matrix that is singular keeps, after
% rounding, an eigenvalue of the rounding's sum over the motion: terms of
% random sign, about eps/sqrt(m) (measured 1.5 to 4 eps/sqrt(m) on
% trusses and plates).  A sound structure's mu is its stiffness against
% its softest motion; it falls with slenderness and refinement (a
% cantilever of 2000 beams: 3e-14, a plate strip 1000 times as long as
% deep: 3e-16, 600 eps/sqrt(m)), but not with the rounding.  The names are
% those of the largest components of the motion.
y = x(:);
root = ones (size (y));
root(d > 0) = sqrt (d(d > 0));
y = root .* y;
m = 1;
if any (y)
  m = sum (y .^ 2) / max (y .^ 2);
end
if mu * sqrt (m) >= 50 * eps
  return;
end
error ('mekolit:mechanism', ...
       ['Das Tragwerk ist kinematisch: es kann sich ohne Verformung bewegen ' ...
        '(Mechanismus oder Starrkoerperbewegung), am staerksten %s. Vermutlich fehlt ' ...
        'ein Auflager (kr), ein Stab oder eine Verbindung, oder ein Gelenk ist zu viel.'], ...
       motion_names (x, dofs, n_dof, n_coord));
end

function text = motion_names (x, dofs, n_dof, n_coord)
% The largest components (at least a tenth of the largest, at most ten),
% as nodes with their DOFs, or as equations when n_dof is not known.
[a, order] = sort (abs (x(:)), 'descend');
order = order(a >= 0.1 * a(1));
order = order(1:min (end, 10));
g = dofs(order);
if n_dof < 1
  text = sprintf ('in den Gleichungen %s', strjoin (arrayfun (@(k) sprintf ('%d', k), g(:).', ...
                                                             'UniformOutput', false), ', '));
  return;
end
names = dof_names (n_dof, n_coord);
node = floor ((g - 1) / n_dof) + 1;
dof = g - (node - 1) * n_dof;
[nodes, first] = unique (node, 'first');
[~, rank] = sort (first);
parts = cell (1, numel (nodes));
for k = 1:numel (nodes)
  j = nodes(rank(k));
  parts{k} = sprintf ('%d (%s)', j, strjoin (names(sort (dof(node == j))), ', '));
end
text = ['an den Knoten ' strjoin(parts, ', ')];
end

function names = dof_names (n_dof, n_coord)
switch sprintf ('%d,%d', n_coord, n_dof)
  case '1,2'
    names = {'w', 'phi'};
  case '2,2'
    names = {'u', 'v'};
  case '2,3'
    names = {'u', 'v', 'phi'};
  case '3,3'
    names = {'u', 'v', 'w'};
  case '3,6'
    names = {'u', 'v', 'w', 'phi_x', 'phi_y', 'phi_z'};
  otherwise
    names = arrayfun (@(k) sprintf ('Freiheitsgrad %d', k), 1:n_dof, 'UniformOutput', false);
end
end
