function solve_mechanism_check (mu, x, dofs, n_dof, n_coord)
% SOLVE_MECHANISM_CHECK  Ends with mekolit:mechanism when the stiffness leaves a motion free.
%
%   solve_mechanism_check (mu, x, dofs, n_dof, n_coord)
%
%   mu       the smallest eigenvalue of the stiffness scaled to a unit
%            diagonal, D^-1/2*K*D^-1/2, as solve_inverse_iteration or the
%            compiled solvers of mekolit_solve estimate it
%   x        its motion (one entry per equation of K)
%   dofs     the node-major DOF number (1-based) of each equation of K
%   n_dof    DOFs per node, 0 when not known (the equations are named then)
%   n_coord  coordinates per node (for the names of the DOFs), 0 when not
%            known
%
% The test: mu below 1e-15 is a motion without strain (a mechanism or a
% rigid-body motion).  The smallest eigenvalue of a sound structure's
% scaled stiffness is its stiffness against its softest motion, relative
% to the elements' own; it falls with refinement (about n^-4 for a
% cantilever of n beams: 3e-14 at 2000 beams), while a free motion leaves
% only the rounding of the matrix, about 1e-16.  The names are those of
% the largest components of the motion.
if mu >= 1e-15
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
