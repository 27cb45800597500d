function [P, C, E] = export_result_fields (s, n_coord, n_node, n_elem, surface)
% EXPORT_RESULT_FIELDS  The point and cell fields of one state.
%
%   [P, C, E] = export_result_fields (s, n_coord, n_node, n_elem, surface)
%
%   s       one element of export_states (displacements U, results r)
%   P, C    struct arrays of point and cell fields, with the fields name,
%           values (one row per node or element) and kind: 'scalar',
%           'vector' (three components), 'stress' (the stress components
%           of mekolit_results: sx sy txy, a fourth out of the plane, or
%           sx sy sz txy tyz tzx) or 'any'
%   E       the same for the values at each element's own nodes (values
%           n_elem x n_enode x components, in km's order): the stresses
%           and fluxes of r before they are averaged
%   surface   true where a plane model with three DOFs per node is a
%             plate (w, theta_x, theta_y), not a plane frame (default false)
%   Displacements become 3-vectors (a line beam's w along y), rotations
%   3-vectors apart (plane frames and beams about z); a model with one DOF
%   per node gives its scalar field.  From r: reactions (forces), nodal
%   stresses and von Mises, the field's flux at the nodes; per element the
%   axial force, the end forces (as many columns as any element fills) and
%   the mean of the element's own stresses and fluxes over its nodes;
%   plates and shells their forces per unit width at the nodes and per
%   element (nx ny nxy mx my mxy qx qy in each element's axes).
if nargin < 5
  surface = false;
end
P = struct ('name', {}, 'values', {}, 'kind', {});
C = P;
E = P;
U = s.U;
if ~isempty (U)
  [t, rot] = split_dofs (U, n_coord, surface);
  if size (U, 2) == 1
    P = add (P, 'field', U, 'scalar');
  else
    P = add (P, 'displacement', t, 'vector');
    if ~isempty (rot)
      P = add (P, 'rotation', rot, 'vector');
    end
  end
end
r = s.r;
if isempty (r)
  return;
end
if isfield (r, 'reactions') && size (r.reactions, 1) == n_node
  if size (r.reactions, 2) == 1
    P = add (P, 'reaction', r.reactions, 'scalar');
  else
    [t, rot] = split_dofs (r.reactions, n_coord, surface);
    P = add (P, 'reaction', t, 'vector');
    if ~isempty (rot)
      P = add (P, 'reaction_moment', rot, 'vector');
    end
  end
end
P = add_filled (P, r, 'nodal_stress', 'stress', n_node, 'stress');
P = add_filled (P, r, 'von_mises', 'von_mises', n_node, 'scalar');
if isfield (r, 'nodal_flux') && size (r.nodal_flux, 1) == n_node && any (~isnan (r.nodal_flux(:)))
  P = add (P, 'flux', pad3 (r.nodal_flux), 'vector');
end
C = add_filled (C, r, 'axial', 'axial', n_elem, 'scalar');
if isfield (r, 'end_forces') && size (r.end_forces, 1) == n_elem
  last = find (any (~isnan (r.end_forces), 1), 1, 'last');
  if ~isempty (last)
    C = add (C, 'end_forces', r.end_forces(:, 1:last), 'any');
  end
end
if isfield (r, 'stress') && size (r.stress, 1) == n_elem && any (~isnan (r.stress(:)))
  C = add (C, 'element_stress', node_mean (r.stress), 'stress');
  E = add (E, 'stress', r.stress, 'stress');
end
if isfield (r, 'flux') && size (r.flux, 1) == n_elem && any (~isnan (r.flux(:)))
  C = add (C, 'element_flux', pad3 (node_mean (r.flux)), 'vector');
  E = add (E, 'flux', r.flux, 'vector');
end
P = add_filled (P, r, 'nodal_shell_forces', 'shell_forces', n_node, 'any');
if isfield (r, 'shell_forces') && size (r.shell_forces, 1) == n_elem && any (~isnan (r.shell_forces(:)))
  C = add (C, 'element_shell_forces', node_mean (r.shell_forces), 'any');
end
end

function [t, rot] = split_dofs (U, n_coord, surface)
% Translations as 3-vectors and the rotations (3-vectors, or empty).
n = size (U, 1);
d = size (U, 2);
rot = [];
if surface && d == 3
  t = [zeros(n, 2), U(:, 1)];                          % plate: w along z
  rot = [U(:, 2:3), zeros(n, 1)];
elseif n_coord == 1
  t = [zeros(n, 1), U(:, 1), zeros(n, 1)];            % line beam: w along y
  if d >= 2
    rot = [zeros(n, 2), U(:, 2)];
  end
elseif n_coord == 2
  k = min (d, 2);
  t = pad3 (U(:, 1:k));
  if d == 3
    rot = [zeros(n, 2), U(:, 3)];
  end
else
  k = min (d, 3);
  t = pad3 (U(:, 1:k));
  if d == 6
    rot = U(:, 4:6);
  end
end
end

function V = pad3 (V)
V = [V, zeros(size (V, 1), 3 - size (V, 2))];
end

function L = add (L, name, values, kind)
L(end+1) = struct ('name', name, 'values', double (values), 'kind', kind);
end

function L = add_filled (L, r, field, name, rows_needed, kind)
% A field of r with one row per node or element and any value set.
if isfield (r, field) && size (r.(field), 1) == rows_needed && any (~isnan (r.(field)(:)))
  L = add (L, name, r.(field), kind);
end
end

function M = node_mean (A)
% The mean over the element's nodes (dimension 2) of the values given.
given = ~isnan (A);
A(~given) = 0;
M = squeeze_rows (sum (A, 2) ./ sum (given, 2));
end

function M = squeeze_rows (A)
% m x 1 x c -> m x c
M = reshape (A, size (A, 1), size (A, 3));
end
